#pragma once

#include <cstdint>
#include <string>

namespace velloran {

// The settings of a number mode, as its controls give them.
struct NumberSettings {
    std::string NewPrefix;       // replaces each file's prefix; empty keeps it
    std::int32_t MinLength = 4;  // leading zeros up to this many characters
    bool UseLastNumber = false;  // the last digit run instead of the first
};

}  // namespace velloran
