#include "core/run/report.h"

#include "core/run/cache_rewrite.h"

namespace velloran {

namespace {

// The outcome an entry's lines tell: a later choice of a file tells its
// first choice's.
std::size_t FateOf(const DecidedPlan& plan, std::size_t i, const RunResult& result) {
    return result.outcomes[i].kind == RenameOutcome::SameFile ? plan[i].sameAs : i;
}

void ReportNumberEntry(const PlannedRename& entry, RenameOutcome outcome,
                       const std::string& stranded, Log& log) {
    switch (outcome) {
        case RenameOutcome::NotAttempted:
        case RenameOutcome::SameFile:
            return;
        case RenameOutcome::Skipped:
            log.AddLogLine(entry.oldPath);
            return;
        case RenameOutcome::Renamed:
        case RenameOutcome::AlreadyNamed:
            ReportRenamed(log, entry.oldPath, entry.newName);
            return;
        case RenameOutcome::Stranded:
            ReportRenamed(log, entry.oldPath, stranded);
            return;
        case RenameOutcome::Failed:
            // A missing file whose name holds no digit was offered no name:
            // its path is all there is to tell.
            if (entry.verdict == PlanVerdict::NotFound && entry.newName.empty()) {
                log.AddLogLine(entry.oldPath);
            } else {
                ReportNotRenamed(log, entry.oldPath, entry.newName);
            }
            return;
    }
}

void ReportCacheEntry(const DecidedPlan& plan, std::size_t i, const RunResult& result,
                      const std::string& stranded, Log& log) {
    const PlannedRename& entry = plan[i];
    const RenameOutcome outcome = result.outcomes[i].kind;
    if (ReportedNotFound(plan, result, i)) {
        log.AddLogLine(entry.oldPath + std::string(kNotFound));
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

// A key listed twice names one file: once an earlier entry restored it, the
// cache holds no file under the key any more.
bool ReportedNotFound(const DecidedPlan& plan, const RunResult& result, std::size_t entry) {
    return plan[entry].verdict == PlanVerdict::NotFound ||
           (plan.Kind() == PlanKind::CacheRestore && plan[entry].refusal == Refusal::ChosenTwice &&
            KeyNoLongerBorne(plan, result, entry));
}

void ReportRenamed(Log& log, const std::string& path, const std::string& newName) {
    log.AddLogLine(path);
    log.AddLogLine(std::string(kArrow) + newName);
}

void ReportNotRenamed(Log& log, const std::string& path, const std::string& newName) {
    log.AddLogLine(path);
    log.AddLogLine(std::string(kNotRenamed));
    log.AddLogLine(newName);
}

void ReportEntries(const DecidedPlan& plan, const RunResult& result, std::size_t begin,
                   std::size_t end, Log& log) {
    for (std::size_t i = begin; i < end; ++i) {
        const std::size_t fate = FateOf(plan, i, result);
        const RenameOutcome outcome = result.outcomes[fate].kind;
        const std::string stranded =
            outcome == RenameOutcome::Stranded ? result.StrandedName(fate) : std::string();
        if (plan.Kind() == PlanKind::CacheRestore) {
            ReportCacheEntry(plan, i, result, stranded, log);
        } else {
            ReportNumberEntry(plan[i], outcome, stranded, log);
        }
    }
}

void ReportRun(const DecidedPlan& plan, const RunResult& result, Log& log) {
    ReportEntries(plan, result, 0, plan.Size(), log);
}

}  // namespace velloran
