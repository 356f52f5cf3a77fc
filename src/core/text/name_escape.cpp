/*
 * Turns a name's bytes into one printable field and back. EscapeName walks the bytes once, copying
 * printable ASCII and whole UTF-8 sequences and writing the rest as escapes; UnescapeName reverses
 * them. A backslash in a name is doubled, so in escaped text a single one can only start a hex
 * escape, and the round trip gives the same bytes.
 */
#include "core/text/name_escape.h"

#include <cstddef>

#include "core/text/hex.h"

namespace velloran {

namespace {

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// The length of the valid UTF-8 sequence that starts at `at`, or 0: no
// overlong forms, no surrogates, nothing beyond U+10FFFF.
std::size_t Utf8SequenceLength(std::string_view bytes, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[at + i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;  // the range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // The second byte alone settles overlong forms, surrogates and the upper limit: E0 9F BF
        // would be U+07FF in three bytes, so after E0 it must be at least A0.
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    // The size is tested first, so no byte beyond the name is read.
    if (at + length > bytes.size() || byte(1) < low || byte(1) > high) return 0;
    for (std::size_t i = 2; i < length; ++i) {
        if (!IsContinuation(byte(i))) return 0;
    }
    return length;
}

// U+0080 to U+009F: control characters that some terminals obey.
bool IsC1Control(std::string_view bytes, std::size_t at) {
    // Reads a second byte unchecked: call it only where Utf8SequenceLength has found a sequence.
    return static_cast<unsigned char>(bytes[at]) == 0xC2 &&
           static_cast<unsigned char>(bytes[at + 1]) <= 0x9F;
}

void AppendHex(std::string& out, unsigned char byte) {
    out += "\\x";
    out += HexText(byte, 2, true);
}

}  // namespace

std::string EscapeName(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size();) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (byte == '\\') {
            out += "\\\\";
            ++i;
        } else if (byte >= 0x20 && byte < 0x7F) {
            out += static_cast<char>(byte);
            ++i;
        } else if (const std::size_t length = Utf8SequenceLength(bytes, i);
                   length > 0 && !IsC1Control(bytes, i)) {
            out.append(bytes, i, length);
            i += length;
        } else {
            // Only this byte is escaped and reading resumes at the next: E2 82 41 becomes
            // \xE2\x82A, and as an escape takes exactly two digits, the A stays a letter.
            AppendHex(out, byte);
            ++i;
        }
    }
    return out;
}

std::optional<std::string> UnescapeName(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
        } else if (i + 1 < text.size() && text[i + 1] == '\\') {
            out += '\\';
            ++i;
        } else if (i + 3 < text.size() && text[i + 1] == 'x' && HexDigitValue(text[i + 2]) >= 0 &&
                   HexDigitValue(text[i + 3]) >= 0) {
            out += static_cast<char>(HexDigitValue(text[i + 2]) * 16 + HexDigitValue(text[i + 3]));
            i += 3;
        } else {
            return std::nullopt;
        }
    }
    return out;
}

}  // namespace velloran
