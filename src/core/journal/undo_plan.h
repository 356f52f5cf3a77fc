#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "core/journal/journal_record.h"
#include "core/os/file_system.h"
#include "core/plan/rename_plan.h"

// What it takes to undo a journal's run, found on disk: which file bears
// which name now, and which name it bore before the run.
namespace velloran {

// A cache run's removed line, and when it goes back into the index.
struct UndoLine {
    // Where the index lacks the line (undo asks the index itself):
    enum class Fate : std::uint8_t {
        WithEntry,  // it goes back when the plan's entry `entry` gives its file the old name back
        NowBack,    // its file bears its key again, or it belongs to no file the run
                    // renamed: it goes back now
        Stays,      // its file is gone: the line stays out
    };
    Fate fate = Fate::NowBack;
    std::size_t entry = kNoEntry;
};

struct UndoPlan {
    // Each file that bears another name than before the run: its path now,
    // and its old name; the last renamed first.
    RenamePlan plan;
    // Where each folder of the plan is now (as its entries' paths spell it),
    // with its number in the journal, counted from 1.
    std::map<std::string, std::size_t> journalFolders;
    // The journal's folders with renames, and those of them that are not
    // there, as it names them.
    std::size_t foldersWithRenames = 0;
    std::vector<std::string> missingFolders;
    // The journal's folders with renames that are found at their paths, but
    // on another file system than the run's (another card in its place):
    // their files stay.
    std::vector<std::string> otherVolumes;
    // The new names (as paths) of renames known done whose file is gone:
    // renames of a version-1 journal, and of a run or undo that ended.
    std::vector<std::string> gone;
    // The paths of files that bear a name the run gave, but are not the
    // file it moved (another program put them there): they stay.
    std::vector<std::string> foreign;
    // The empty files of claims that a crash left: a rename cut short after
    // it claimed its new name. Each as its folder's present path and name;
    // undo removes them first, each while it is still empty.
    std::vector<std::pair<std::string, std::string>> placeholders;
    // By line of JournalRecord::removed.
    std::vector<UndoLine> lines;
};

// Walks the journal's renames, the last first, against what is on disk:
// a rename whose new name is borne (as far as the walk has come) was done,
// and its file bore the old name before; one whose new name nobody bears
// was not done, or its file is gone. Renames known not done are passed
// over. Nothing is changed on disk.
UndoPlan PlanUndo(const JournalRecord& journal, FileSystem& fileSystem);

}  // namespace velloran
