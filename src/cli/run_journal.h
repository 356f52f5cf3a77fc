#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "journal_file.h"

namespace velloran::cli {

// The journal of a run (--journal): what was really done, line by line as
// it happens, in the format of journal_format.h.
class RunJournal {
public:
    // Creates the journal and writes its head. indexPath: the cache's index.
    // Raises RunError when the journal cannot be created.
    RunJournal(const std::string& path, std::string_view command,
               const std::optional<std::string>& indexPath);

    // A rename done on disk (the observer's Moved): `from` of the folder, as
    // the plan names it, bears the name `to` now.
    void Renamed(std::string_view folder, std::string_view from, std::string_view to);
    // Cache: a line that the rewrite takes out, and the index it leaves.
    void Removed(std::size_t offset, std::string_view line);
    void IndexWritten(std::string_view content);
    void End(int status);

    // Whether a line could not be written: the journal is no longer whole,
    // and the run has to stop.
    bool failed() const { return file_.failed() || !unrecorded_.empty(); }
    // The renames done since, which the journal lacks, as "PATH -> NAME".
    const std::vector<std::string>& unrecorded() const { return unrecorded_; }

private:
    // The folder's number in the journal, with its line written on first use.
    std::optional<std::string> numberOf(std::string_view folder);

    JournalFile file_;
    std::vector<std::string> folderTexts_;  // as the plan names them, by number - 1
    std::size_t lastFolder_ = 0;
    std::size_t renames_ = 0;
    std::vector<std::string> unrecorded_;
};

// The absolute path of a folder as a plan names it (empty: the current
// folder), ending in the separator; nullopt when it cannot be found.
std::optional<std::string> AbsoluteFolder(const std::string& folder);

}  // namespace velloran::cli
