/*
 * Runs a whole mode in one call: each entry point ends in one shared helper that plans the request
 * and hands the plan straight on to be carried out.
 */
#include "support/mode_runs.h"

#include "core/os/user_settings.h"
#include "core/plan/mode_plan.h"
#include "core/run/mode_run.h"

namespace velloran::test {

namespace {

RunResult RunMode(const ModeRequest& request, Log& log, FileSystem& fileSystem,
                  RunObserver& observer) {
    // The plan is made with the same file system that then carries it out, so a test's replacement
    // is in use from planning on.
    return CarryOutMode(PlanMode(request, fileSystem, os::DecimalSeparator()), fileSystem, log,
                        observer);
}

}  // namespace

void RenameByNumber(const std::vector<std::string>& paths, const std::string& newPrefix,
                    std::int32_t minLength, bool useLastNumber, Log& log) {
    RunMode({PlanKind::RenameByNumber, paths, {newPrefix, minLength, useLastNumber}}, log,
            SystemFileSystem(), NoObserver());
}

void RenumberFiles(const std::vector<std::string>& paths, const std::string& newPrefix,
                   std::int32_t minLength, bool useLastNumber, Log& log) {
    RunMode({PlanKind::Renumber, paths, {newPrefix, minLength, useLastNumber}}, log,
            SystemFileSystem(), NoObserver());
}

void RestoreCacheNames(const std::string& indexPath, Log& log) {
    // The third argument selects the overload below, whose observer defaults to NoObserver(); its
    // RunResult is dropped here, so the caller has only the log to go by.
    RestoreCacheNames(indexPath, log, SystemFileSystem());
}

RunResult RestoreCacheNames(const std::string& indexPath, Log& log, FileSystem& fileSystem,
                            RunObserver& observer) {
    return RunMode({PlanKind::CacheRestore, {indexPath}, {}}, log, fileSystem, observer);
}

}  // namespace velloran::test
