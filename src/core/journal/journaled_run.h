#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/journal/journal_format.h"
#include "core/journal/undo.h"
#include "core/os/file_system.h"
#include "core/plan/mode_plan.h"
#include "core/run/executor.h"
#include "core/run/log.h"
#include "core/run/run_outcome.h"

// A mode's run with its journal, as every front end carries one out.
namespace velloran {

struct JournalChoice {
    enum class Where : std::uint8_t {
        UserStore,  // a new journal in the user's state folder (the default)
        File,       // a new journal at `file`, which must not exist yet
        Nowhere,    // no journal: the run cannot be undone
    };
    Where where = Where::UserStore;
    std::string file;
    // UserStore: the store in this folder (ending in the separator) in place
    // of the user's state folder; empty: the user's.
    std::string storeFolder;
    std::string_view program = journal::kFromCommandLine;
    // All or nothing: when the plan refuses any file, nothing is renamed;
    // when a rename fails during the run, the renames done are taken back.
    // Needs a journal.
    bool allOrNothing = false;
};

struct JournaledRun {
    RunResult result;
    std::string journalPath;     // empty: no journal
    bool journalFailed = false;  // it could not be written: the run stopped there
    // All or nothing: the plan refused files (these), and nothing was
    // renamed.
    std::optional<AllOrNothingCheck> refusedWhole;
    // All or nothing: a rename failed during the run, and what was done
    // was taken back.
    std::optional<UndoOutcome> takenBack;
};

// What "all or nothing" decides before a run: nullopt when the run may
// start, else the files that keep it from starting. CarryOutJournaled
// decides so; a front end may ask before, to word the refusal its own way.
std::optional<AllOrNothingCheck> RefusedWhole(const DecidedPlan& plan, const JournalChoice& choice);

// How a run that returned ended: stopped where its journal could not be
// written, stopped at a failed rename and taken back, cancelled, or as
// planned. A run that raised an error after its renames ended Failed too.
RunEnding EndingOf(const JournaledRun& run);

// Carries the plan out (CarryOutMode) with its journal written ahead of
// every rename. The journal's end says how the run ended; a run whose index
// cannot be rewritten ends its journal with status 2 and raises the
// index's error, as CarryOutMode does. Raises RunError when the journal
// cannot be made (nothing is renamed then).
JournaledRun CarryOutJournaled(const ModePlan& plan, FileSystem& fileSystem, Log& log,
                               RunObserver& observer, const JournalChoice& choice);

}  // namespace velloran
