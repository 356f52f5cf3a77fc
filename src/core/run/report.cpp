#include "core/run/report.h"

#include <string>

namespace velloran {

namespace {

void ArrowLine(Log& log, const std::string& name) {
    log.AddLogLine("===> " + name);
}

void NotRenamedLines(Log& log, const PlannedRename& entry) {
    log.AddLogLine(entry.oldPath);
    log.AddLogLine("couldnt be renamed to");
    log.AddLogLine(entry.newName);
}

void ReportNumberEntry(const PlannedRename& entry, RenameOutcome outcome,
                       const std::string& stranded, Log& log) {
    switch (outcome) {
        case RenameOutcome::NotAttempted:
            return;
        case RenameOutcome::Skipped:
            log.AddLogLine(entry.oldPath);
            return;
        case RenameOutcome::Renamed:
        case RenameOutcome::AlreadyNamed:
            log.AddLogLine(entry.oldPath);
            ArrowLine(log, entry.newName);
            return;
        case RenameOutcome::Stranded:
            log.AddLogLine(entry.oldPath);
            ArrowLine(log, stranded);
            return;
        case RenameOutcome::Failed:
            NotRenamedLines(log, entry);
            return;
    }
}

// A key listed twice names one file: once an earlier entry restored it, the
// cache holds no file under the key any more.
bool RestoredByAnEarlierEntry(const PlannedRename& entry, const RunResult& result) {
    return entry.refusal == Refusal::ChosenTwice &&
           result.outcomes[entry.sameAs] == RenameOutcome::Renamed;
}

void ReportCacheEntry(const PlannedRename& entry, RenameOutcome outcome,
                      const std::string& stranded, const RunResult& result, Log& log) {
    if (entry.verdict == PlanVerdict::NotFound || RestoredByAnEarlierEntry(entry, result)) {
        log.AddLogLine(entry.oldPath + " Not found");
        return;
    }
    // A restored file, like one the run did not reach, goes unmentioned; one
    // that keeps its key, or bears another name, is told as the number modes
    // tell it.
    if (outcome == RenameOutcome::Failed || outcome == RenameOutcome::Stranded) {
        ReportNumberEntry(entry, outcome, stranded, log);
    }
}

}  // namespace

void ReportEntries(const RenamePlan& plan, const RunResult& result, std::size_t begin,
                   std::size_t end, Log& log) {
    for (std::size_t i = begin; i < end; ++i) {
        const RenameOutcome outcome = result.outcomes[i];
        const std::string stranded =
            outcome == RenameOutcome::Stranded ? result.StrandedName(i) : std::string();
        if (plan.kind == PlanKind::CacheRestore) {
            ReportCacheEntry(plan.entries[i], outcome, stranded, result, log);
        } else {
            ReportNumberEntry(plan.entries[i], outcome, stranded, log);
        }
    }
}

void ReportRun(const RenamePlan& plan, const RunResult& result, Log& log) {
    ReportEntries(plan, result, 0, plan.entries.size(), log);
}

}  // namespace velloran
