/*
 * Converts between WTF-8 byte strings and the UTF-16 of Windows calls. DecodeAt and AppendUtf8
 * handle one code point each and let lone surrogates through, which the strict system converters
 * would not. WideFromWtf8 and Wtf8FromWide build on them and deal with surrogate pairs themselves.
 * Text in the ANSI code page goes through UTF-16 first, and text for display falls back to a
 * lenient conversion when the strict one fails.
 */
#include <windows.h>

#include <cstdint>

#include "core/os/windows/wide_text.h"

namespace velloran::os {

namespace {

bool IsHighSurrogate(std::uint32_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool IsLowSurrogate(std::uint32_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// The code point that starts at text[at], and its length in bytes; a
// length of 0 for bytes that are no UTF-8 of a code point. Surrogates are
// code points here, as WTF-8 has them.
std::uint32_t DecodeAt(std::string_view text, std::size_t at, std::size_t& length) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
    const unsigned char lead = byte(0);
    length = 0;
    std::size_t size = 0;
    std::uint32_t code = 0;
    // The smallest code point that needs this many bytes. E0 80 80 decodes to 0, below 0x800, and
    // is refused, so that no code point has two spellings.
    std::uint32_t least = 0;
    if (lead < 0x80) {
        length = 1;
        return lead;
    }
    // Leads C0 and C1 could only begin overlong forms of ASCII, so they fall through to the
    // refusal.
    if (lead >= 0xC2 && lead <= 0xDF) {
        size = 2, code = lead & 0x1F, least = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        size = 3, code = lead & 0x0F, least = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        size = 4, code = lead & 0x07, least = 0x10000;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text is refused before its missing bytes are read.
    if (at + size > text.size()) return 0;
    for (std::size_t i = 1; i < size; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return 0;
        code = (code << 6) | (byte(i) & 0x3F);
    }
    if (code < least || code > 0x10FFFF) return 0;  // too long a form, or beyond Unicode
    length = size;
    return code;
}

void AppendUtf8(std::string& text, std::uint32_t code) {
    if (code < 0x80) {
        text += static_cast<char>(code);
        return;
    }
    const std::size_t size = code < 0x800 ? 2 : code < 0x10000 ? 3 : 4;
    static constexpr unsigned char kLead[] = {0, 0, 0xC0, 0xE0, 0xF0};
    char bytes[4];
    // Fills the bytes from the last to the first, six bits at a time. For 0x20AC, size is 3: AC,
    // then 82, and the remaining 2 joins the lead E0 to give E2.
    for (std::size_t i = size - 1; i > 0; --i) {
        bytes[i] = static_cast<char>(0x80 | (code & 0x3F));
        code >>= 6;
    }
    bytes[0] = static_cast<char>(kLead[size] | code);
    text.append(bytes, size);
}

}  // namespace

std::optional<std::wstring> WideFromWtf8(std::string_view text) {
    std::wstring wide;
    // Enough for any input: one to three bytes give one unit, four bytes give two.
    wide.reserve(text.size());
    bool afterHighSurrogate = false;
    for (std::size_t at = 0; at < text.size();) {
        std::size_t length = 0;
        const std::uint32_t code = DecodeAt(text, at, length);
        if (length == 0) return std::nullopt;
        // A pair of surrogates is one code point of four bytes in WTF-8.
        if (afterHighSurrogate && IsLowSurrogate(code)) return std::nullopt;
        afterHighSurrogate = IsHighSurrogate(code);
        if (code >= 0x10000) {
            // 0x1F600 less 0x10000 is 0xF600; its upper bits 0x3D give D83D, its lower ten bits
            // 0x200 give DE00.
            wide += static_cast<wchar_t>(0xD800 + ((code - 0x10000) >> 10));
            wide += static_cast<wchar_t>(0xDC00 + ((code - 0x10000) & 0x3FF));
        } else {
            wide += static_cast<wchar_t>(code);
        }
        at += length;
    }
    return wide;
}

std::string Wtf8FromWide(std::wstring_view text) {
    std::string bytes;
    bytes.reserve(text.size());
    for (std::size_t at = 0; at < text.size(); ++at) {
        const std::uint32_t unit = static_cast<std::uint16_t>(text[at]);
        // Only a high unit directly followed by a low one is joined, and ++at then skips the low
        // one. A lone surrogate takes the other branch: D800 becomes ED A0 80.
        if (IsHighSurrogate(unit) && at + 1 < text.size() &&
            IsLowSurrogate(static_cast<std::uint16_t>(text[at + 1]))) {
            const std::uint32_t low = static_cast<std::uint16_t>(text[++at]);
            AppendUtf8(bytes, 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
        } else {
            AppendUtf8(bytes, unit);
        }
    }
    return bytes;
}

std::string Wtf8FromAnsi(std::string_view text) {
    if (text.empty()) return {};
    const int size = static_cast<int>(text.size());
    const int length = MultiByteToWideChar(CP_ACP, 0, text.data(), size, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_ACP, 0, text.data(), size, wide.data(), length);
    return Wtf8FromWide(wide);
}

std::wstring WideForDisplay(std::string_view text) {
    if (std::optional<std::wstring> wide = WideFromWtf8(text)) return *std::move(wide);
    // Reached only with invalid text, so never with an empty one. Without MB_ERR_INVALID_CHARS the
    // system puts U+FFFD in place of bad bytes instead of failing.
    const int size = static_cast<int>(text.size());
    const int length = MultiByteToWideChar(CP_UTF8, 0, text.data(), size, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), size, wide.data(), length);
    return wide;
}

}  // namespace velloran::os
