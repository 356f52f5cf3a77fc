#include "cache_restore.h"

#include <string>
#include <string_view>
#include <vector>

#include "index_lines.h"
#include "number_locator.h"
#include "platform/file_system.h"
#include "platform/index_file.h"
#include "rename_plan.h"

namespace velloran {

namespace {

enum class EntryFate {
    Restored,     // the cached file bears its name now
    NotFound,     // no cached file under the key, or a key that names none
    LeftInCache,  // the cached file is there but could not be given its name
};

// The index comes from outside: a key or name with a folder separator of any
// system, or a drive colon, could reach beyond the cache folder.
bool IsBare(std::string_view text) {
    return text.find_first_of("\\/:") == std::string_view::npos;
}

std::string CachedPathOf(const std::string& Folder, std::string_view CacheKey) {
    std::string path = Folder;
    path.append(CacheKey).append(".uxx");
    return path;
}

EntryFate RestoreEntry(const std::string& Folder, std::string_view line, Log& log) {
    const IndexEntry entry = CutIndexEntry(line);
    const std::string CachedPath = CachedPathOf(Folder, entry.CacheKey);
    if (!IsBare(entry.CacheKey) || !platform::FilePresent(CachedPath)) {
        log.AddLogLine(CachedPath + " Not found");
        return EntryFate::NotFound;
    }
    const std::string RestoredName(entry.RestoredName);
    if (!RestoredName.empty() && IsBare(RestoredName) &&
        platform::RenameOnDisk(CachedPath, RestoredName)) {
        return EntryFate::Restored;
    }
    log.AddLogLine(CachedPath);
    LogRenameOutcome(log, RestoredName, RenameOutcome::Failed);
    return EntryFate::LeftInCache;
}

// "[Cache]" and then, each as it stood, the entries whose cached file still
// bears its key: they are the only record of those files' names. A later
// entry may have renamed such a file after all, so each is looked at again.
std::string RemainingIndex(const std::string& Folder, const std::vector<std::string_view>& left) {
    std::string index = "[Cache]\r\n";
    for (const std::string_view line : left) {
        if (platform::FilePresent(CachedPathOf(Folder, CutIndexEntry(line).CacheKey))) {
            index.append(line).append("\r\n");
        }
    }
    return index;
}

}  // namespace

void RestoreCacheNames(const std::string& IndexPath, Log& log) {
    const std::string Folder = StripFolder(IndexPath).Folder;
    const std::string text = platform::ReadIndexFile(IndexPath);
    const std::vector<std::string_view> IndexLines = SplitIndexLines(text);

    // Line 0 is the section header. An empty line is no entry at all.
    std::vector<std::string_view> left;
    for (std::size_t i = 1; i < IndexLines.size(); ++i) {
        if (IndexLines[i].empty()) continue;
        if (RestoreEntry(Folder, IndexLines[i], log) == EntryFate::LeftInCache) {
            left.push_back(IndexLines[i]);
        }
    }
    platform::ReplaceIndexFile(IndexPath, RemainingIndex(Folder, left));
}

}  // namespace velloran
