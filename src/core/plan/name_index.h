#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/text/fnv1a.h"
#include "core/text/letter_case.h"

// Names within folders, for the plan to find which chosen file stands in
// which other one's way. A selection can hold 100,000 files, so the index is
// one flat table, without an allocation per name.
namespace velloran {

// No entry: a name nobody bears, an entry that waits for nobody.
inline constexpr std::size_t kNoEntry = static_cast<std::size_t>(-1);

struct NameKey {
    std::uint32_t folder;   // numbered by the plan's FolderSurvey
    std::string_view name;  // a bare name; the text must outlive the index
    // The folder's file system matches names whatever their letter case.
    bool ignoresCase = false;

    bool operator==(const NameKey& other) const {
        return folder == other.folder &&
               (ignoresCase ? SameNameAnyCase(name, other.name) : name == other.name);
    }
};

// Where a path's file lies, kept small for the many files of a selection:
// the folder's number and where the bare name starts in the path.
struct NamePlace {
    std::uint32_t folder = 0;
    std::uint32_t nameStart = 0;
    bool ignoresCase = false;  // as the folder's file system matches names

    NameKey KeyIn(std::string_view path) const {
        return {folder, path.substr(nameStart), ignoresCase};
    }
};

// Maps names to entry numbers; the first entry stored under a name stays.
// A slot holds only an entry number and part of its hash, so that the table
// of a large selection stays small in the processor's caches; the name
// itself is asked of keyOf(entry) when the hash parts agree. Sized for the
// entries expected, it grows when more come.
template <typename KeyOf>
class NameIndex {
public:
    NameIndex(std::size_t expected, KeyOf keyOf) : keyOf_(keyOf) {
        std::size_t size = 16;
        while (size < 2 * expected) size *= 2;
        slots_.assign(size, Slot{});
    }

    // The entry stored under key, or kNoEntry.
    std::size_t Find(const NameKey& key) const {
        const std::uint64_t hash = HashOf(key);
        for (std::size_t i = hash & Mask();; i = (i + 1) & Mask()) {
            const Slot& slot = slots_[i];
            if (slot.entry == kEmpty) return kNoEntry;
            if (slot.hash == static_cast<std::uint32_t>(hash >> 32) && keyOf_(slot.entry) == key) {
                return slot.entry;
            }
        }
    }

    // Stores entry under key, unless an entry is stored there already.
    // Returns the entry stored under key afterwards.
    // Makes room for this many entries in all, so that inserting them
    // costs no growth on the way.
    void Reserve(std::size_t entries) {
        std::size_t size = slots_.size();
        while (size < 2 * entries) size *= 2;
        if (size != slots_.size()) Rehash(size);
    }

    std::size_t Insert(const NameKey& key, std::size_t entry) {
        if (2 * (stored_ + 1) > slots_.size()) Rehash(2 * slots_.size());
        const std::uint64_t hash = HashOf(key);
        for (std::size_t i = hash & Mask();; i = (i + 1) & Mask()) {
            Slot& slot = slots_[i];
            if (slot.entry == kEmpty) {
                slot = {static_cast<std::uint32_t>(entry), static_cast<std::uint32_t>(hash >> 32)};
                ++stored_;
                return entry;
            }
            if (slot.hash == static_cast<std::uint32_t>(hash >> 32) && keyOf_(slot.entry) == key) {
                return slot.entry;
            }
        }
    }

private:
    void Rehash(std::size_t size) {
        const std::vector<Slot> old = std::move(slots_);
        slots_.assign(size, Slot{});
        for (const Slot& moved : old) {
            if (moved.entry == kEmpty) continue;
            std::size_t i = HashOf(keyOf_(moved.entry)) & Mask();
            while (slots_[i].entry != kEmpty) i = (i + 1) & Mask();
            slots_[i] = moved;
        }
    }

    static constexpr std::uint32_t kEmpty = static_cast<std::uint32_t>(-1);

    struct Slot {
        std::uint32_t entry = kEmpty;
        std::uint32_t hash = 0;  // the upper half of the name's hash
    };

    static std::uint64_t HashOf(const NameKey& key) {
        const std::uint64_t start = kFnv1aStart ^ key.folder;
        const std::uint64_t hash =
            key.ignoresCase ? Fnv1aAnyCase(key.name, start) : Fnv1a(key.name, start);
        return hash ^ (hash >> 29);
    }
    std::size_t Mask() const { return slots_.size() - 1; }

    KeyOf keyOf_;
    std::vector<Slot> slots_;  // half empty at most, so every probe ends
    std::size_t stored_ = 0;
};

}  // namespace velloran
