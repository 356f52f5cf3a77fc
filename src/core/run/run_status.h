#pragma once

#include "core/plan/rename_plan.h"
#include "core/run/executor.h"

// How a run ended, in one number: the command line's exit status, and what
// a journal records of a run and of its undo.
namespace velloran {

enum ExitStatus : int {
    kEveryFileAsAsked = 0,
    kSomeNotRenamed = 1,  // taken, refused, missing
    kRunFailed = 2,       // wrong use, or an error that ends the run
    kCancelled = 130,     // Ctrl+C, as a shell reports a program it interrupted
};

// A run's status: a file with no digit was asked nothing, so it counts as
// done; one that kept its name, bears another or was not reached does not.
ExitStatus StatusOf(const RunResult& result);

// A plan's status: whether it refuses any file or misses one.
ExitStatus StatusOf(const DecidedPlan& plan);

// How many files the run renamed (a cycle's files count once each).
std::size_t RenamedCount(const RunResult& result);

}  // namespace velloran
