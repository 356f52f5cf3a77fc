#pragma once

#include <cstdint>
#include <string>

namespace velloran {

// The value of a hexadecimal digit ("0" to "9", "a" to "f", "A" to "F"), or
// -1 for any other character.
inline int HexDigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The value's last `digits` hexadecimal digits, with leading zeros.
inline std::string HexText(std::uint64_t value, int digits, bool upperCase = false) {
    const char* const kDigits = upperCase ? "0123456789ABCDEF" : "0123456789abcdef";
    std::string text(static_cast<std::size_t>(digits), '0');
    for (int i = digits - 1; i >= 0; --i, value >>= 4) {
        text[static_cast<std::size_t>(i)] = kDigits[value & 0xF];
    }
    return text;
}

}  // namespace velloran
