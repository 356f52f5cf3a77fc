#pragma once

#include "core/os/file_system.h"
#include "core/plan/mode_plan.h"
#include "core/run/executor.h"
#include "core/run/log.h"

namespace velloran {

// Carries a mode's plan out, as every front end does: the executor renames,
// the report writes each entry's log lines as soon as it and all before it
// are settled (so that a front end can show them while the run goes on),
// and the cache mode's index is rewritten at the end. Raises the index's
// CannotCreateFileError or ShortWriteError after the renames; they and their log lines
// stay, and the index stays as it was.
RunResult CarryOutMode(const ModePlan& plan, FileSystem& fileSystem, Log& log,
                       RunObserver& observer = NoObserver());

// The last part of a mode's run: the cache mode's index loses the lines of
// the files the run restored (the observer hears of it first); one that
// loses none is left alone. Other modes have nothing to do here.
void RewriteCacheIndex(const ModePlan& plan, const RunResult& result, FileSystem& fileSystem,
                       RunObserver& observer);

}  // namespace velloran
