#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/plan/rename_plan.h"
#include "core/run/executor.h"

// What became of a run, as data that every front end words its own way:
// the files counted by how they fared, why those that kept their names kept
// them, and what "all or nothing" found in a plan.
namespace velloran {

// Why a file kept its name (or bears another than asked): the system's
// code for a call that failed, else the plan's refusal. A file the plan let
// through that was gone when the run came to it has the code of a missing
// file.
struct KeptReason {
    SystemError error = kNoError;
    Refusal refusal = Refusal::None;
};

KeptReason KeptReasonOf(const PlannedRename& entry, const FileOutcome& outcome);
// The reason in words (core_texts.h): the system's, else the plan's.
std::string ReasonText(const KeptReason& reason);

struct ReasonCount {
    KeptReason reason;
    std::size_t count = 0;
};

// How it ended: as planned, by a cancel, by an error after its renames, or
// stopped at a failed rename ("all or nothing") and taken back.
enum class RunEnding : std::uint8_t { Finished, Cancelled, Failed, Stopped };

struct RunCounts {
    std::size_t total = 0;  // every entry but the later choices of a file
    std::size_t renamed = 0;
    std::size_t notRenamed = 0;    // kept or lost their name, refused by the plan or the disk
    std::size_t notFound = 0;      // the cache: its log line says " Not found"
    std::size_t alreadyNamed = 0;  // bore their new name already
    std::size_t noNumber = 0;      // no digit in the name: nothing asked
    std::size_t untouched = 0;     // a cancel came before their turn
    bool cancelled = false;
    // Why files were not renamed, with how many, in the order first met.
    // Files count under one reason where its words are the same: a name the
    // plan found taken and one taken only when the run came to it.
    std::vector<ReasonCount> reasons;
};

// The outcomes counted by kind alone; without the plan, a file not found
// counts as not renamed, and no reasons are gathered.
RunCounts CountOutcomes(const RunResult& result);
// The outcomes with what the plan tells of them: the cache's files not
// found apart, and the reasons.
RunCounts CountRun(const DecidedPlan& plan, const RunResult& result);

// What "all or nothing" finds in a plan before the run: the entries that
// keep it from starting (StopsAllOrNothing), in plan order, and how many
// files the plan holds (the later choices of a file not counted).
struct AllOrNothingCheck {
    std::vector<std::size_t> stopping;
    std::size_t files = 0;

    bool Stops() const { return !stopping.empty(); }
};

AllOrNothingCheck CheckAllOrNothing(const DecidedPlan& plan);

}  // namespace velloran
