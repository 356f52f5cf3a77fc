#include "core/text/number_locator.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>

#include "core/errors.h"
#include "core/text/hex.h"

namespace velloran {

bool HoldsDigit(std::string_view name) {
    return std::any_of(name.begin(), name.end(), IsDigit);
}

NumberParts FindNumber(std::string_view name, bool useLastNumber) {
    std::size_t start = 0;
    std::size_t end = 0;  // one past the run
    if (useLastNumber) {
        end = name.size();
        while (end > 0 && !IsDigit(name[end - 1])) --end;
        start = end;
        while (start > 0 && IsDigit(name[start - 1])) --start;
    } else {
        start = 0;
        while (start < name.size() && !IsDigit(name[start])) ++start;
        end = start;
        while (end < name.size() && IsDigit(name[end])) ++end;
    }
    return {name.substr(0, start), name.substr(start, end - start), name.substr(end)};
}

double DigitsValue(std::string_view digits) {
    // Up to 15 digits the value is a whole number below 2^53: exact as it is
    // summed, and far cheaper than the general reading.
    if (digits.size() <= 15) {
        std::uint64_t whole = 0;
        for (const char c : digits) whole = whole * 10 + static_cast<std::uint64_t>(c - '0');
        return static_cast<double>(whole);
    }
    double value = 0;
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (result.ec == std::errc::result_out_of_range) return std::numeric_limits<double>::infinity();
    return value;
}

namespace {

// Whole numbers below 10^15 are written exactly in plain digits.
constexpr double kPlainLimit = 1e15;

// Room for the plain digits of any number below kPlainLimit.
using PlainBuffer = char[24];

std::string_view PlainDigits(double number, PlainBuffer& buffer) {
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, static_cast<uint64_t>(number));
    return {buffer, static_cast<std::size_t>(result.ptr - buffer)};
}

// The significant digits and decimal exponent of a number of 16 digits or
// more: rounded to 18 significant digits first (to nearest, ties to even, as
// printf does), then to 15 with the sixteenth digit rounding half up.
struct ShortForm {
    std::string digits;  // without trailing zeros, at least one
    int exponent;        // number of digits of the whole number, minus one
};

ShortForm RoundToFifteen(double number) {
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%.17e", number);  // d.ddddddddddddddddde+XX
    std::string digits = std::string(1, buffer[0]) + std::string(buffer + 2, 17);
    int exponent = std::atoi(std::strchr(buffer, 'e') + 1);

    const bool roundUp = digits[15] >= '5';
    digits.resize(15);
    if (roundUp) {
        int i = 14;
        while (i >= 0 && digits[i] == '9') digits[i--] = '0';
        if (i >= 0) {
            ++digits[i];
        } else {
            digits.insert(digits.begin(), '1');
            digits.pop_back();
            ++exponent;
        }
    }
    digits.erase(digits.find_last_not_of('0') + 1);
    return {digits, exponent};
}

}  // namespace

std::string NumberText(double number, std::string_view decimalSeparator) {
    if (std::isinf(number)) return "INF";
    PlainBuffer buffer;
    if (number < kPlainLimit) return std::string(PlainDigits(number, buffer));
    const ShortForm form = RoundToFifteen(number);
    std::string text(1, form.digits[0]);
    if (form.digits.size() > 1) {
        text += decimalSeparator;
        text.append(form.digits, 1);
    }
    return text + "E" + std::to_string(form.exponent);
}

std::string BuildNewName(std::string_view prefix, double number, int32_t minLength,
                         std::string_view suffix, std::string_view decimalSeparator) {
    // Every file of a run comes through here: plain numbers, by far the most
    // common, are written without a string of their own.
    PlainBuffer buffer;
    std::string exponentForm;
    std::string_view text;
    if (number < kPlainLimit) {
        text = PlainDigits(number, buffer);
    } else {
        exponentForm = NumberText(number, decimalSeparator);
        text = exponentForm;
    }
    const auto wanted = static_cast<std::size_t>(std::clamp(minLength, 0, kMaxPaddedLength));
    const std::size_t zeros = wanted > text.size() ? wanted - text.size() : 0;
    std::string name(prefix.size() + zeros + text.size() + suffix.size(), '0');
    char* out = name.data();
    out = std::copy(prefix.begin(), prefix.end(), out) + zeros;
    out = std::copy(text.begin(), text.end(), out);
    std::copy(suffix.begin(), suffix.end(), out);
    return name;
}

namespace {

// Hexadecimal digits up to the end of the text, at most FFFFFFFF; the top
// half stands for the negative numbers with the same 32 bits.
std::optional<int32_t> ParseHex(std::string_view digits) {
    if (digits.empty()) return std::nullopt;
    uint64_t value = 0;
    for (const char c : digits) {
        const int digit = HexDigitValue(c);
        if (digit < 0) return std::nullopt;
        value = value * 16 + static_cast<uint64_t>(digit);
        if (value > 0xFFFFFFFFu) return std::nullopt;
    }
    return static_cast<int32_t>(static_cast<uint32_t>(value));
}

std::optional<int32_t> ParseDecimal(std::string_view text) {
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return std::nullopt;
    const int64_t limit = negative ? int64_t{2147483648} : int64_t{2147483647};
    int64_t value = 0;
    for (const char c : text) {
        if (!IsDigit(c)) return std::nullopt;
        value = value * 10 + (c - '0');
        if (value > limit) return std::nullopt;
    }
    return static_cast<int32_t>(negative ? -value : value);
}

std::optional<int32_t> ParseInteger(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    if (text.starts_with('$') || text.starts_with('x') || text.starts_with('X')) {
        return ParseHex(text.substr(1));
    }
    if (text.starts_with("0x") || text.starts_with("0X")) return ParseHex(text.substr(2));
    return ParseDecimal(text);
}

}  // namespace

int32_t ParseMinLength(const std::string& text) {
    const auto value = ParseInteger(text);
    if (!value) throw NotAWholeNumberError(text);
    return *value;
}

}  // namespace velloran
