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
    // Standard output was closed (the reader of a pipe went, as with
    // "| head") or could not be written: the run stopped at its next safe
    // point. The status a shell reports for a program that SIGPIPE ended.
    kOutputClosed = 141,
};

// A run's status: a file with no digit was asked nothing, and a later
// choice of a file goes with its first, so both count as done; one that
// kept its name, bears another, is missing or was not reached does not.
ExitStatus StatusOf(const RunResult& result);

// A plan's status (a dry run's): whether it refuses any file or misses one.
// It is the status of the real run, unless the disk changes in between.
ExitStatus StatusOf(const DecidedPlan& plan);

// Whether the entry keeps "all or nothing" from starting: the plan refuses
// its file, or the file is missing. A cache's missing files do not: its
// index lists files that were never downloaded.
bool StopsAllOrNothing(const DecidedPlan& plan, std::size_t entry);

// How many files the run renamed (a cycle's files count once each).
std::size_t RenamedCount(const RunResult& result);

}  // namespace velloran
