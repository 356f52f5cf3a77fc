#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/velloran_core.h"
#include "window_logic/window_view.h"

// The runs the journals record, as the window lists them and asks about
// them: the history dialog's table, and the question after a run that was
// cut off.
namespace velloran {

struct RunServices;

// The journals of the window's runs (RunServices::journalFolder, else the
// user's state folder); nullopt when there is no such folder.
std::optional<JournalStore> JournalsOf(const RunServices& services);

// Columns: number, when it began (the user's time), the mode (and whether
// the command line ran it), the folder (a cache run: its index), the files
// it renamed, and its state (interrupted, undone). Counts grouped by
// `separator`.
HistoryTable HistoryTableOf(const std::vector<PastRun>& runs, std::string_view separator);

// The question after a start that found an interrupted run, and its two
// answers: take its renames back, or keep them.
Question InterruptedRunQuestion(const PastRun& run, std::string_view separator);

// Why "Letzten Lauf rückgängig machen" stops at a run whose journal is
// damaged, and where the user takes back what stands before the damage.
std::string DamagedLatestRunText(const PastRun& run);

}  // namespace velloran
