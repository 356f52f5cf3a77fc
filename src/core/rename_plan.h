#pragma once

#include <string>
#include <vector>

#include "log.h"

// Carries out a list of planned renames for every mode: first the whole plan
// is known, then it is acted on disk, so that a name that another planned
// rename gives up is free for whoever is offered it.
namespace velloran {

struct PlannedRename {
    std::string OldPath;  // full path of the file as chosen
    std::string NewName;  // bare new name, within the file's own folder
};

enum class RenameOutcome {
    Renamed,       // the file now bears its new name
    AlreadyNamed,  // the new name is its present name; nothing was touched
    Failed,        // the file keeps its name (taken, refused, gone...)
};

// Applies the plan with the no-replace rename and returns one outcome per
// pair, in plan order. Where one pair's new name is another pair's present
// name, the other moves first; a cycle goes through a temporary name in the
// same folder and is undone whole if any of its renames fails. Nothing is
// ever replaced, and no file is left under a temporary name.
std::vector<RenameOutcome> CarryOutRenames(const std::vector<PlannedRename>& plan);

// The log lines of one outcome: "===> " + new name for a file that bears its
// new name, or "couldnt be renamed to" and the new name for one that does not.
void LogRenameOutcome(Log& log, const std::string& newName, RenameOutcome outcome);

}  // namespace velloran
