#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/journal/journal_record.h"

namespace velloran {

// The index with the cache run's removed lines whose `returning` is true
// (by line of journal.removed) put back. When the index is still exactly as
// the run, or an undo since, left it, each line goes back where it stood, so
// that once all are back the index is again byte for byte as the run read
// it. When another program changed it since, the returning lines it lacks
// are added at the end of its text (before a zero byte, which ends the text
// for the game), each with its own line break; every byte that is there
// stays.
std::string RestoredIndex(std::string_view current, const JournalRecord& journal,
                          const std::vector<bool>& returning);

// Which of the run's removed lines the index lacks now (by line of
// journal.removed), as the index itself tells, whatever the journal's marks
// say: where it is exactly as a rewrite of the run or of an undo left it,
// the lines that that rewrite had not put back; else each line it does not
// hold.
std::vector<bool> LinesMissing(std::string_view current, const JournalRecord& journal);

}  // namespace velloran
