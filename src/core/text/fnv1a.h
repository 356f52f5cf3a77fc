#pragma once

#include <cstdint>
#include <string_view>

namespace velloran {

inline constexpr std::uint64_t kFnv1aStart = 0xCBF29CE484222325ull;

// The 64-bit FNV-1a hash of the bytes, continued from `hash`: cheap on short
// names, and stable, so that a journal can recognise a text it hashed.
inline std::uint64_t Fnv1a(std::string_view bytes, std::uint64_t hash = kFnv1aStart) {
    for (const char c : bytes) hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001B3ull;
    return hash;
}

}  // namespace velloran
