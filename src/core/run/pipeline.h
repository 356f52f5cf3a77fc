#pragma once

#include "core/os/file_system.h"
#include "core/plan/rename_plan.h"
#include "core/run/executor.h"
#include "core/run/log.h"

namespace velloran {

// The run every mode goes through once its plan is made: the executor
// carries the plan out, and the report writes each entry's log lines as
// soon as it and all before it are settled, so that a front end can show
// them while the run goes on. Returns the outcomes.
RunResult RunPlan(const DecidedPlan& plan, FileSystem& fileSystem, Log& log,
                  RunObserver& observer = NoObserver());

}  // namespace velloran
