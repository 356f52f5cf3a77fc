/*
 * Turns the bytes of a list into UTF-8 text, however they are cut into pieces. Add holds the first
 * bytes back until Begin can tell the encoding by the mark; from then on Decode copies the bytes
 * or hands them to FromUtf16. What a cut splits stays in the object for the next piece, so Finish
 * must follow the last Add, or that rest is lost.
 */
#include "cli/list_text.h"

#include <utility>

#include "cli/cli_texts.h"
#include "core/velloran_core.h"

namespace velloran::cli {

namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LittleMark = "\xFF\xFE";
constexpr std::string_view kUtf16BigMark = "\xFE\xFF";

// Takes a lone surrogate without a check: 0xD800 falls in the three-byte range and gives ED A0 80,
// its WTF-8 form.
void AppendUtf8(std::string& text, char32_t point) {
    if (point < 0x80) {
        text += static_cast<char>(point);
    } else if (point < 0x800) {
        text += static_cast<char>(0xC0 | (point >> 6));
        text += static_cast<char>(0x80 | (point & 0x3F));
    } else if (point < 0x10000) {
        text += static_cast<char>(0xE0 | (point >> 12));
        text += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (point & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | (point >> 18));
        text += static_cast<char>(0x80 | ((point >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (point & 0x3F));
    }
}

bool IsHighSurrogate(char32_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool IsLowSurrogate(char32_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

}  // namespace

std::string ListText::Add(std::string_view bytes) {
    if (kind_ != Kind::Unknown) return Decode(bytes);
    // The longest mark has three bytes: until then the start waits.
    start_.append(bytes);
    if (start_.size() < kUtf8Mark.size()) return {};
    return Begin();
}

std::string ListText::Finish() {
    // A list of fewer than three bytes is still undecided here: FF FE alone is a UTF-16 list with
    // no text, a single "a" comes out as it is.
    std::string text = kind_ == Kind::Unknown ? Begin() : std::string();
    if (!oddByte_.empty()) throw RunError(ListCutText(list_));
    if (highSurrogate_ != 0) AppendUtf8(text, std::exchange(highSurrogate_, 0));
    return text;
}

// The kind of list by its first bytes, and the text of those after the mark.
std::string ListText::Begin() {
    // The view below needs an owner that lasts until Decode has copied the bytes.
    const std::string start = std::exchange(start_, {});
    std::string_view rest(start);
    if (rest.starts_with(kUtf8Mark)) {
        kind_ = Kind::Bytes;
        rest.remove_prefix(kUtf8Mark.size());
    } else if (rest.starts_with(kUtf16LittleMark) || rest.starts_with(kUtf16BigMark)) {
        kind_ = rest.starts_with(kUtf16LittleMark) ? Kind::Utf16Little : Kind::Utf16Big;
        rest.remove_prefix(kUtf16LittleMark.size());
    } else {
        kind_ = Kind::Bytes;
    }
    return Decode(rest);
}

std::string ListText::Decode(std::string_view bytes) {
    if (kind_ == Kind::Bytes) return std::string(bytes);
    if (oddByte_.empty()) return FromUtf16(bytes);
    // The held byte goes in front: in a little endian list 3D, then D8 00 DE, gives the units D83D
    // and DE00.
    std::string joined = std::exchange(oddByte_, {});
    joined.append(bytes);
    return FromUtf16(joined);
}

// Whole code units; a byte left over waits for the next piece, and a high
// surrogate for the unit after it.
std::string ListText::FromUtf16(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size());
    const bool big = kind_ == Kind::Utf16Big;
    std::size_t at = 0;
    // An empty piece runs no round; size() - 1 as the bound would wrap there.
    for (; at + 1 < bytes.size(); at += 2) {
        const auto first = static_cast<unsigned char>(bytes[at]);
        const auto second = static_cast<unsigned char>(bytes[at + 1]);
        const char32_t unit = big ? (first << 8) | second : (second << 8) | first;
        if (highSurrogate_ != 0 && IsLowSurrogate(unit)) {
            // D83D and DE00 give 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
            AppendUtf8(text, 0x10000 + ((highSurrogate_ - 0xD800) << 10) + (unit - 0xDC00));
            highSurrogate_ = 0;
            continue;
        }
        // An unpaired surrogate as WTF-8 has it.
        if (highSurrogate_ != 0) AppendUtf8(text, std::exchange(highSurrogate_, 0));
        // Of two high surrogates in a row the first has just gone out alone, and the second waits
        // in its place.
        if (IsHighSurrogate(unit)) {
            highSurrogate_ = unit;
        } else {
            AppendUtf8(text, unit);
        }
    }
    // One byte after an odd count, otherwise empty.
    oddByte_ = bytes.substr(at);
    return text;
}

std::string TextOfList(std::string_view bytes, const std::string& list) {
    ListText text(list);
    std::string whole = text.Add(bytes);
    whole += text.Finish();
    return whole;
}

}  // namespace velloran::cli
