#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "cli/journal_reader.h"
#include "cli/journal_writer.h"
#include "core/os/file_system.h"
#include "core/run/executor.h"
#include "core/run/log.h"

namespace velloran::cli {

// The index with the lines that a cache run took out put back. When the
// index is still exactly as the run left it, each line goes back where it
// stood, so the index is again byte for byte as the run read it. When
// another program changed it since, the lines it lacks are added at the end
// of its text (before a zero byte, which ends the text for the game), each
// with its own line break; every byte that is there stays.
std::string RestoredIndex(std::string_view current, const Journal& journal);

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
