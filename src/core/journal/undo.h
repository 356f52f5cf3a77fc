#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/journal/run_journal.h"
#include "core/journal/undo_plan.h"
#include "core/os/file_system.h"
#include "core/plan/rename_plan.h"
#include "core/run/executor.h"
#include "core/run/log.h"
#include "core/run/run_outcome.h"

// Taking a run back from its journal: the files that bear other names than
// before the run get their old names back, through the same plan and
// executor as any run (so chains and cycles go in a safe order, through a
// free temporary name of the undo's own), and a cache run's index gets back
// the lines of the files that bear their keys again.
namespace velloran {

// What an undo would do, for a preview: nothing on disk is changed.
struct UndoPreview {
    DecidedPlan plan;  // each file from the name it bears now back to its old one
    std::vector<std::string> missingFolders;
    std::vector<std::string> gone;
    std::vector<std::string> foreign;
    std::size_t linesBack = 0;  // cache: index lines that would go back
    std::string damaged;        // DamagedJournalNote, where the journal is damaged
    std::vector<std::string> otherVolumes;
};

struct UndoOutcome {
    DecidedPlan plan;
    RunResult result;
    std::vector<std::string> missingFolders;  // with renames to undo, not found here
    std::vector<std::string> gone;     // files the run renamed that are gone (UndoPlan::gone)
    std::vector<std::string> foreign;  // files under the run's names that are not its own
    std::string damaged;               // DamagedJournalNote, where the journal is damaged
    std::string unrecorded;            // where the journal could not take the undo's own lines
    std::size_t linesBack = 0;                // cache: index lines put back now
    int status = 0;                           // as an exit status (run_status.h)
    // Folders found on another file system than the run's (UndoPlan::otherVolumes).
    std::vector<std::string> otherVolumes;

    // Whether the journal held nothing that was still to undo.
    bool NothingToDo() const;
    // How many files bear their old names again now.
    std::size_t Restored() const;
    // How many of the plan's files do not: they kept the run's names, or
    // the undo did not reach them.
    std::size_t Left() const { return plan.Size() - Restored(); }
    // The undo's renames counted as a run's: why files kept the run's
    // names, how many it did not reach.
    RunCounts Counts() const { return CountRun(plan, result); }
};

// What an undo of a damaged journal says first: it takes back what stands
// before the damage. Its status is that of what it took back; a front end
// tells the damage besides.
std::string DamagedJournalNote(const std::string& path, const JournalDamage& damage);

// What an undo says of what it could not take back, one sentence each
// (without a full stop): a folder of the journal that is not here, a file
// the run renamed that is gone, a file under one of the run's names that is
// not the file the run moved, a folder on another file system than the
// run's; and a journal that could not take the undo's own lines.
std::vector<std::string> UndoNotes(const UndoOutcome& outcome);

// Raises what OpenJournalToAdd and PlanUndo raise.
UndoPreview PreviewUndo(const std::string& journalPath, FileSystem& fileSystem);

// Undoes the run of the journal at path: its file is locked for the undo,
// and the undo's own renames go into it ahead, as a run's do, so that an
// undo cut short (Ctrl+C, kill, a crash) can be finished by the next. The
// log gets each file's lines as a run's; the observer is told the progress
// and asked to cancel. Raises RunError when the journal cannot be read or
// written or none of its folders is here (nothing is renamed then), and
// the index's errors.
UndoOutcome UndoJournal(const std::string& journalPath, FileSystem& fileSystem, Log& log,
                        RunObserver& observer, std::string_view program);

// The same with the journal already open, as a run that takes itself back
// holds it (all or nothing).
UndoOutcome UndoJournal(RunJournal& journal, JournalRecord record, FileSystem& fileSystem, Log& log,
                        RunObserver& observer, std::string_view program);

}  // namespace velloran
