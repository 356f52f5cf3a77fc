/*
 * Gives cached files the names that an index holds for them, then cuts the index down to the
 * entries still needed. PlanCacheRestore turns each index line into a planned rename and notes
 * where the line stands, RunPlan carries the plan out, and RemainingIndex combines the outcomes
 * with the noted places to copy the lines that stay. The plan therefore has to keep the index text
 * until the rewrite.
 */
#include "cache_restore.h"

#include <memory>
#include <string_view>
#include <utility>

#include "index_lines.h"
#include "path.h"
#include "pipeline.h"

namespace velloran {

namespace {

// The index comes from outside: a key or name with a folder separator of any
// system, or a drive colon, could reach beyond the cache folder.
bool IsBare(std::string_view text) {
    return text.find_first_of("\\/:") == std::string_view::npos;
}

// The key is checked before the folder is asked, so a key with a separator never gets as far as
// HoldsFile. A missing file takes precedence over a bad name: such an entry is NotFound, not
// Refused.
PlannedRename EntryOf(const std::string& Folder, std::string_view line, FolderHandle* folder) {
    const IndexEntry entry = CutIndexEntry(line);
    std::string cachedName(entry.CacheKey);
    cachedName += ".uxx";
    PlannedRename planned{Folder + cachedName, std::string(entry.RestoredName)};
    if (!IsBare(entry.CacheKey) || folder == nullptr || !folder->HoldsFile(cachedName)) {
        planned.verdict = PlanVerdict::NotFound;
    } else if (planned.NewName.empty() || !IsBare(planned.NewName)) {
        planned.verdict = PlanVerdict::Refused;
        planned.refusal = Refusal::NotABareName;
    }
    return planned;
}

// Whether the entry's cached file bears its key once the run is through.
bool StillCached(const CachePlan& plan, const RunResult& result, std::size_t i) {
    const PlannedRename& entry = plan.entries[i];
    if (entry.verdict == PlanVerdict::NotFound) return false;
    // A second line for the same file has its fate decided by the entry in sameAs: if that one was
    // renamed, both lines go.
    const std::size_t first = entry.refusal == Refusal::ChosenTwice ? entry.sameAs : i;
    const RenameOutcome outcome = result.outcomes[first];
    return outcome != RenameOutcome::Renamed && outcome != RenameOutcome::Stranded;
}

}  // namespace

CachePlan PlanCacheRestore(const std::string& IndexPath, std::string IndexText,
                           FileSystem& fileSystem) {
    CachePlan plan;
    plan.kind = PlanKind::CacheRestore;
    plan.IndexPath = IndexPath;
    plan.IndexText = std::move(IndexText);
    const std::string Folder = StripFolder(IndexPath).Folder;
    const std::unique_ptr<FolderHandle> folder = fileSystem.OpenFolder(Folder);
    // Split only after the text has moved into the plan, since the lines point into it. What is
    // kept are offsets, which stay right when the plan itself is moved: in "[Cache]\r\nabc\r\n"
    // the line abc has offset 9 and length 3.
    const std::vector<std::string_view> IndexLines = SplitIndexLines(plan.IndexText);
    for (std::size_t i = 1; i < IndexLines.size(); ++i) {
        const std::string_view line = IndexLines[i];
        if (line.empty()) continue;
        plan.entries.push_back(EntryOf(Folder, line, folder.get()));
        plan.lineOf.push_back(
            {static_cast<std::size_t>(line.data() - plan.IndexText.data()), line.size()});
    }
    // Needs the full list, as conflicts arise between entries.
    DecideConflicts(plan);
    return plan;
}

std::string RemainingIndex(const CachePlan& plan, const RunResult& result) {
    // The header and the line breaks are written anew, whatever the old index had; with no entry
    // left, the header stands alone.
    std::string index = "[Cache]\r\n";
    for (std::size_t i = 0; i < plan.entries.size(); ++i) {
        if (!StillCached(plan, result, i)) continue;
        index.append(plan.IndexText, plan.lineOf[i].offset, plan.lineOf[i].length).append("\r\n");
    }
    return index;
}

RunResult RestoreCacheNames(const std::string& IndexPath, Log& log, FileSystem& fileSystem,
                            RunObserver& observer) {
    const CachePlan plan =
        PlanCacheRestore(IndexPath, fileSystem.ReadIndexFile(IndexPath), fileSystem);
    RunResult result = RunPlan(plan, fileSystem, log, observer);
    // Comes after the run because the outcomes decide which lines stay.
    fileSystem.ReplaceIndexFile(IndexPath, RemainingIndex(plan, result));
    return result;
}

void RestoreCacheNames(const std::string& IndexPath, Log& log) {
    RestoreCacheNames(IndexPath, log, SystemFileSystem());
}

}  // namespace velloran
