#pragma once

#include <string>
#include <string_view>

namespace velloran {

// '...' around a word of a message: an option, a command, a journal's field.
inline std::string Quoted(std::string_view text) {
    std::string quoted(1, '\'');
    quoted.append(text);
    quoted += '\'';
    return quoted;
}

}  // namespace velloran
