#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>
#include <unordered_map>
#include <vector>

// A name within a folder, for the plan and the executor to find which file
// stands in which other file's way. Folders are numbered once, so that a
// lookup hashes the bare name alone.
namespace velloran {

struct NameKey {
    std::uint32_t folder;
    std::string_view name;

    bool operator==(const NameKey&) const = default;
};

struct NameKeyHash {
    std::size_t operator()(const NameKey& key) const {
        return std::hash<std::string_view>()(key.name) ^
               (static_cast<std::size_t>(key.folder) * 0x9E3779B97F4A7C15ull);
    }
};

// Gives each distinct folder text a number, in the order first seen. The
// texts are views: they must outlive the numbering.
class FolderNumbers {
public:
    std::uint32_t NumberOf(std::string_view folder) {
        // A selection mostly comes from one folder: compare with the last one first.
        if (!folders_.empty() && folders_[last_] == folder) return last_;
        const auto [found, added] =
            numbers_.try_emplace(folder, static_cast<std::uint32_t>(folders_.size()));
        if (added) folders_.push_back(folder);
        return last_ = found->second;
    }
    const std::vector<std::string_view>& folders() const { return folders_; }

private:
    std::vector<std::string_view> folders_;
    std::unordered_map<std::string_view, std::uint32_t> numbers_;
    std::uint32_t last_ = 0;
};

}  // namespace velloran
