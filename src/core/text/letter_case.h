#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/text/fnv1a.h"

// Names as a file system that ignores letter case compares them, and how
// long a name is in characters. Names are read as UTF-8: the letters of
// ASCII and of the common European alphabets (Latin-1, Latin Extended-A,
// Greek, Cyrillic) fold to one case; every other character, and every byte
// that is no UTF-8, compares as it is. A file system that folds more (all of
// Unicode) only ever finds a name taken that the plan thought free, and the
// rename is then refused: never a file lost.
namespace velloran {

// Whether the two names are one name where letter case does not count.
bool SameNameAnyCase(std::string_view a, std::string_view b);

// The FNV-1a hash of the name with its letters folded: names that
// SameNameAnyCase takes for one have one hash.
std::uint64_t Fnv1aAnyCase(std::string_view name, std::uint64_t hash = kFnv1aStart);

// Whether any file system could take the two names for one: whatever it
// folds or normalizes, it leaves the characters of ASCII that are no letters
// (digits, dots, dashes...) as they are, so names that differ in those are
// two names everywhere. True where it cannot tell.
bool MayBeOneName(std::string_view a, std::string_view b);

// The characters of a name: its UTF-8 code points, each byte that is no
// UTF-8 counting as one.
std::size_t CharacterCount(std::string_view name);

}  // namespace velloran
