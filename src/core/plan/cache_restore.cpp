#include "core/plan/cache_restore.h"

#include <memory>
#include <string_view>
#include <utility>

#include "core/plan/name_index.h"
#include "core/text/index_lines.h"
#include "core/text/path.h"

namespace velloran {

namespace {

// The index comes from outside: a key or name with a folder separator of any
// system, or a drive colon, could reach beyond the cache folder.
bool IsBare(std::string_view text) {
    return text.find_first_of("\\/:") == std::string_view::npos;
}

// An entry before its cached file is looked for: a key that is not a bare
// name names no file of the cache.
PlannedRename EntryOf(const std::string& folder, std::string_view line) {
    const IndexEntry entry = CutIndexEntry(line);
    std::string cachedPath = folder + CachedFileName(entry.cacheKey);
    PlannedRename planned{std::move(cachedPath), std::string(entry.restoredName)};
    if (!IsBare(entry.cacheKey)) planned.verdict = PlanVerdict::NotFound;
    return planned;
}

// From this many entries on, one listing of the cache folder is cheaper than
// asking for each cached file.
constexpr std::size_t kListingPays = 64;

// The cached file's name of an entry.
struct CachedNameOf {
    const std::vector<PlannedRename>* entries;
    std::size_t folderLength;
    NameKey operator()(std::size_t entry) const {
        return {0, std::string_view((*entries)[entry].oldPath).substr(folderLength)};
    }
};

// Which of the entries' cached files are in the folder, by entry.
std::vector<bool> FindCachedFiles(const std::vector<PlannedRename>& entries,
                                  std::size_t folderLength, FolderHandle& folder) {
    const CachedNameOf nameOf{&entries, folderLength};
    std::vector<bool> present(entries.size(), false);
    const auto looked = [&](std::size_t i) { return entries[i].verdict != PlanVerdict::NotFound; };
    if (entries.size() >= kListingPays) {
        NameIndex<CachedNameOf> wanted(entries.size(), nameOf);
        std::vector<std::size_t> first(entries.size(), kNoEntry);
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if (looked(i)) first[i] = wanted.Insert(nameOf(i), i);
        }
        const bool listed = folder.ListFiles([&](std::string_view name) {
            const std::size_t i = wanted.Find({0, name});
            if (i != kNoEntry) present[i] = true;
        });
        if (listed) {
            // A name that the listing does not show byte for byte is asked
            // for all the same: a file system that ignores letter case holds
            // it under other letters.
            for (std::size_t i = 0; i < entries.size(); ++i) {
                if (!looked(i)) continue;
                if (first[i] != i) {
                    present[i] = present[first[i]];
                } else if (!present[i]) {
                    present[i] = folder.HoldsFile(std::string(nameOf(i).name));
                }
            }
            return present;
        }
    }
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (looked(i)) present[i] = folder.HoldsFile(std::string(nameOf(i).name));
    }
    return present;
}

// Settles each entry by whether its cached file is there and what name it
// would take.
void LookForCachedFiles(std::vector<PlannedRename>& entries, const std::string& cacheFolder,
                        FolderHandle* folder) {
    const std::vector<bool> present = folder != nullptr
                                          ? FindCachedFiles(entries, cacheFolder.size(), *folder)
                                          : std::vector<bool>(entries.size(), false);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        PlannedRename& entry = entries[i];
        if (!present[i]) {
            entry.verdict = PlanVerdict::NotFound;
        } else if (entry.newName.empty() || !IsBare(entry.newName)) {
            entry.verdict = PlanVerdict::Refused;
            entry.refusal = Refusal::NotABareName;
        }
    }
}

IndexLineSpan SpanOf(std::string_view text, std::string_view line) {
    const auto offset = static_cast<std::size_t>(line.data() - text.data());
    return {offset, line.size(), LineBreakLengthAt(text, offset + line.size())};
}

}  // namespace

ModePlan PlanCacheRestore(const std::string& indexPath, IndexFile index, FileSystem& fileSystem) {
    CacheIndex cacheIndex{indexPath, std::move(index), {}};
    const std::string_view text = cacheIndex.file.text;
    const std::string cacheFolder = StripFolder(indexPath).folder;
    const std::unique_ptr<FolderHandle> folder = fileSystem.OpenFolder(cacheFolder);
    RenamePlan plan{PlanKind::CacheRestore, {}};
    const std::vector<std::string_view> indexLines = SplitIndexLines(text);
    for (std::size_t i = 1; i < indexLines.size(); ++i) {
        const std::string_view line = indexLines[i];
        if (line.empty()) continue;
        plan.entries.push_back(EntryOf(cacheFolder, line));
        cacheIndex.lineOf.push_back(SpanOf(text, line));
    }
    LookForCachedFiles(plan.entries, cacheFolder, folder.get());
    return {DecideConflicts(std::move(plan)), std::move(cacheIndex)};
}

}  // namespace velloran
