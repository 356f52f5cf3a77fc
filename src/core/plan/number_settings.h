#pragma once

#include <cstdint>
#include <string>

namespace velloran {

// The settings of a number mode, as its controls give them.
struct NumberSettings {
    std::string newPrefix;       // replaces each file's prefix; empty keeps it
    std::int32_t minLength = 4;  // leading zeros up to this many characters
    bool useLastNumber = false;  // the last digit run instead of the first
};

}  // namespace velloran
