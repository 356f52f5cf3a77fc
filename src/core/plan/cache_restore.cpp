#include "core/plan/cache_restore.h"

#include <string_view>
#include <utility>

#include "core/os/index_encoding.h"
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
    const std::string cacheKey = os::NameFromIndex(entry.cacheKey);
    PlannedRename planned{folder + CachedFileName(cacheKey), os::NameFromIndex(entry.restoredName)};
    if (!IsBare(cacheKey)) planned.verdict = PlanVerdict::NotFound;
    return planned;
}

// A cached file that is there is offered the name its entry gives, when
// that is a bare name.
void RefuseNamesThatAreNotBare(std::vector<PlannedRename>& entries) {
    for (PlannedRename& entry : entries) {
        if (entry.verdict == PlanVerdict::Rename &&
            (entry.newName.empty() || !IsBare(entry.newName))) {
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
    CacheIndex cacheIndex{indexPath, std::move(index), {},
                          fileSystem.MayReplaceIndexFile(indexPath)};
    const std::string_view text = cacheIndex.file.text;
    const std::string cacheFolder = StripFolder(indexPath).folder;
    RenamePlan plan{PlanKind::CacheRestore, {}};
    const std::vector<std::string_view> indexLines = SplitIndexLines(text);
    for (std::size_t i = 1; i < indexLines.size(); ++i) {
        const std::string_view line = indexLines[i];
        if (line.empty()) continue;
        plan.entries.push_back(EntryOf(cacheFolder, line));
        cacheIndex.lineOf.push_back(SpanOf(text, line));
    }
    LocatedPlan located = LocateFiles(std::move(plan), fileSystem);
    RefuseNamesThatAreNotBare(located.Entries());
    return {DecideConflicts(std::move(located)), std::move(cacheIndex)};
}

}  // namespace velloran
