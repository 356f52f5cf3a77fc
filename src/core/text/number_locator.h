#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/run/run_error.h"
#include "core/text/core_texts.h"

// The text functions that both number modes share: find the number in a
// bare file name, read and write it, and build the new name. They touch no
// file and ask the system nothing: the decimal separator is an argument.
namespace velloran {

// The pieces of a bare name, as views into it.
struct NumberParts {
    std::string_view prefix;  // text before the chosen digit run
    std::string_view digits;  // the run itself, at least one digit
    std::string_view suffix;  // text after the run, extension included
};

// A digit is one of the ten characters '0' to '9' and nothing else.
inline bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool HoldsDigit(std::string_view name);

// Cuts a name that holds a digit around its first digit run, or its last one
// when useLastNumber is set. The parts are views into name.
NumberParts FindNumber(std::string_view name, bool useLastNumber);

// The run read as a decimal whole number, rounded to a double. A run beyond
// the double's range gives +infinity.
double DigitsValue(std::string_view digits);

// The number as text: plain digits up to 15 digits, else the short exponent
// form "d<sep>ddd...E<exp>" with 15 significant digits. Infinity gives "INF".
std::string NumberText(double number, std::string_view decimalSeparator);

// Longest number text that BuildNewName pads to. A longer minimum length is
// cut to this: a name of that many characters is already beyond what any
// file system accepts (255), so the plan refuses it either way, and a
// minimum length of 2147483647 over 200,000 files costs no more than 256.
inline constexpr int32_t kMaxPaddedLength = 256;

// prefix + leading zeros up to minLength characters + number text + suffix.
std::string BuildNewName(std::string_view prefix, double number, int32_t minLength,
                         std::string_view suffix, std::string_view decimalSeparator);

// A text that is no whole number.
class EConvertError : public RunError {
public:
    explicit EConvertError(const std::string& text)
        : RunError(TextOf(CoreText::NotAnInteger, {text})) {}
};

// The text of a minimum-length box as a 32-bit integer: leading blanks, then
// decimal with an optional sign, or hexadecimal after "$", "x", "X", "0x" or
// "0X". Anything else raises EConvertError.
int32_t ParseMinLength(const std::string& text);

}  // namespace velloran
