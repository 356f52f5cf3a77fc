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
    // All or nothing: the plan refused a file, and nothing was renamed.
    bool refusedWhole = false;
    // All or nothing: a rename failed during the run, and what was done
    // was taken back.
    std::optional<UndoOutcome> takenBack;
};

// Carries the plan out (CarryOutMode) with its journal written ahead of
// every rename. The journal's end says how the run ended; a run whose index
// cannot be rewritten ends its journal with status 2 and raises the
// index's error, as CarryOutMode does. Raises RunError when the journal
// cannot be made (nothing is renamed then).
JournaledRun CarryOutJournaled(const ModePlan& plan, FileSystem& fileSystem, Log& log,
                               RunObserver& observer, const JournalChoice& choice);

}  // namespace velloran
