#include "core/text/letter_case.h"

namespace velloran {

namespace {

// A byte that is no UTF-8 stands for itself, above every code point.
constexpr char32_t kRawByte = 0x110000;

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// The character at the start of text (not empty) and its length in bytes:
// a well-formed UTF-8 sequence (no overlong form, no surrogate, nothing
// beyond U+10FFFF), or else the first byte alone.
struct Decoded {
    char32_t character;
    std::size_t length;
};

Decoded DecodeFirst(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    if (lead < 0x80) return {lead, 1};
    std::size_t length = 0;
    char32_t character = 0;
    char32_t least = 0;  // below this the sequence is overlong
    if ((lead & 0xE0) == 0xC0) {
        length = 2, character = lead & 0x1F, least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, character = lead & 0x0F, least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, character = lead & 0x07, least = 0x10000;
    } else {
        return {kRawByte + lead, 1};
    }
    if (text.size() < length) return {kRawByte + lead, 1};
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[i]);
        if (!IsContinuation(next)) return {kRawByte + lead, 1};
        character = (character << 6) | (next & 0x3F);
    }
    if (character < least || character > 0x10FFFF || (character >= 0xD800 && character <= 0xDFFF)) {
        return {kRawByte + lead, 1};
    }
    return {character, length};
}

// Of a pair of neighbouring code points, capital and small letter: the
// small one.
char32_t SmallOfPair(char32_t c, bool capitalIsEven) {
    return (c % 2 == 0) == capitalIsEven ? c + 1 : c;
}

char32_t FoldLatinExtendedA(char32_t c) {
    switch (c) {
        case 0x130:  // capital I with dot: its small form is two characters
        case 0x131:  // dotless i
        case 0x138:  // kra
        case 0x149:  // n preceded by apostrophe
        case 0x17F:  // long s
            return c;
        case 0x178:  // capital Y with diaeresis
            return 0xFF;
        default:
            break;
    }
    const bool capitalIsOdd = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
    return SmallOfPair(c, !capitalIsOdd);
}

char32_t FoldGreek(char32_t c) {
    if (c == 0x386) return 0x3AC;
    if (c >= 0x388 && c <= 0x38A) return c + 37;
    if (c == 0x38C) return 0x3CC;
    if (c == 0x38E || c == 0x38F) return c + 63;
    if ((c >= 0x391 && c <= 0x3A1) || (c >= 0x3A3 && c <= 0x3AB)) return c + 32;
    if (c == 0x3C2) return 0x3C3;  // final sigma
    return c;
}

char32_t FoldCyrillic(char32_t c) {
    if (c <= 0x40F) return c + 80;
    if (c <= 0x42F) return c + 32;
    if ((c >= 0x460 && c <= 0x481) || (c >= 0x48A && c <= 0x4BF) || c >= 0x4D0) {
        return SmallOfPair(c, true);
    }
    if (c == 0x4C0) return 0x4CF;
    if (c >= 0x4C1 && c <= 0x4CE) return SmallOfPair(c, false);
    return c;
}

// The small letter of a capital among the folded alphabets; any other
// character as it is.
char32_t Folded(char32_t c) {
    if (c < 0x80) return c >= 'A' && c <= 'Z' ? c + 32 : c;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
    if (c >= 0x100 && c <= 0x17F) return FoldLatinExtendedA(c);
    if (c >= 0x370 && c <= 0x3FF) return FoldGreek(c);
    if (c >= 0x400 && c <= 0x52F) return FoldCyrillic(c);
    return c;
}

// Reads a name character by character.
class Characters {
public:
    explicit Characters(std::string_view text) : text_(text) {}
    bool Done() const { return text_.empty(); }
    char32_t Next() {
        const Decoded decoded = DecodeFirst(text_);
        text_.remove_prefix(decoded.length);
        return decoded.character;
    }

private:
    std::string_view text_;
};

}  // namespace

bool SameNameAnyCase(std::string_view a, std::string_view b) {
    if (a == b) return true;
    Characters left(a);
    Characters right(b);
    while (!left.Done() && !right.Done()) {
        if (Folded(left.Next()) != Folded(right.Next())) return false;
    }
    return left.Done() && right.Done();
}

std::uint64_t Fnv1aAnyCase(std::string_view name, std::uint64_t hash) {
    for (Characters characters(name); !characters.Done();) {
        hash = (hash ^ Folded(characters.Next())) * 0x100000001B3ull;
    }
    return hash;
}

namespace {

bool IsAsciiButNoLetter(unsigned char c) {
    return c < 0x80 && !((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'));
}

// The next byte of the name at or after `at` that is ASCII but no letter,
// or the name's end.
std::size_t NextFixed(std::string_view name, std::size_t at) {
    while (at < name.size() && !IsAsciiButNoLetter(static_cast<unsigned char>(name[at]))) ++at;
    return at;
}

}  // namespace

bool MayBeOneName(std::string_view a, std::string_view b) {
    std::size_t i = NextFixed(a, 0);
    std::size_t j = NextFixed(b, 0);
    for (; i < a.size() && j < b.size(); i = NextFixed(a, i + 1), j = NextFixed(b, j + 1)) {
        if (a[i] != b[j]) return false;
    }
    return i == a.size() && j == b.size();
}

std::size_t CharacterCount(std::string_view name) {
    std::size_t count = 0;
    for (Characters characters(name); !characters.Done(); characters.Next()) ++count;
    return count;
}

}  // namespace velloran
