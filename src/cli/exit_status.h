#pragma once

#include "executor.h"
#include "rename_plan.h"

namespace velloran::cli {

enum ExitStatus : int {
    kEveryFileAsAsked = 0,
    kSomeNotRenamed = 1,  // taken, refused, missing
    kRunFailed = 2,       // wrong use, or an error that ends the run
    kCancelled = 130,     // Ctrl+C, as a shell reports a program it interrupted
};

// A run's status: a file with no digit was asked nothing, so it counts as
// done; one that kept its name, bears another or was not reached does not.
ExitStatus StatusOf(const RunResult& result);

// A dry run's status: whether the plan refuses any file or misses one.
ExitStatus StatusOf(const RenamePlan& plan);

}  // namespace velloran::cli
