#pragma once

#include <cstddef>
#include <string>

#include "executor.h"
#include "journal.h"
#include "journal_file.h"
#include "log.h"
#include "platform/file_system.h"

namespace velloran::cli {

struct UndoSummary {
    std::size_t reversed = 0;    // renames reversed now
    std::size_t leftAlone = 0;   // renames that could not be reversed
    std::size_t notReached = 0;  // left when the undo was cancelled
    bool cancelled = false;
    bool indexRestored = false;  // cache: the removed lines went back now
};

// Reverses a journal's renames, last first, with the no-replace rename:
// each file that still bears its new name goes back where its old name is
// free; any other is reported (the log line of a name not given, and a
// note why) and left alone. The renames of an earlier undo are passed over,
// and each one reversed now is marked in the journal at once, so that a
// second undo changes nothing. A cache run's lines then go back into its
// index (RestoredIndex). The observer is asked to cancel between renames
// and told the progress.
// Raises RunError when a folder of the journal is gone (nothing renamed
// then), when a mark cannot be written, and the index's errors.
UndoSummary UndoJournal(const Journal& journal, JournalFile& marks, FileSystem& fileSystem,
                        Log& log, Log& notes, RunObserver& observer);

}  // namespace velloran::cli
