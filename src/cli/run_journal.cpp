/*
 * Records a run's effects on disk while they happen, one journal line per event. Folders are
 * numbered from 1 in order of first use, and a rename line refers to its folder by number, so
 * numberOf writes the folder's line before the first rename that needs it. A rename whose line
 * cannot be written goes to unrecorded_ instead; from then on failed() holds and later renames go
 * straight there too.
 */
#include "run_journal.h"

#include <filesystem>
#include <system_error>

#include "journal_format.h"
#include "name_escape.h"
#include "platform/folder_separator.h"

namespace velloran::cli {

std::optional<std::string> AbsoluteFolder(const std::string& folder) {
    std::error_code error;
    const std::filesystem::path found =
        std::filesystem::canonical(folder.empty() ? std::string(".") : folder, error);
    if (error) return std::nullopt;
    std::string path = found.string();
    // canonical leaves no separator at the end except for a root such as "/", which must not get a
    // second one. With it, folder plus name is a whole path.
    if (path.empty() || path.back() != velloran::platform::FolderSeparator()) {
        path += velloran::platform::FolderSeparator();
    }
    return path;
}

RunJournal::RunJournal(const std::string& path, std::string_view command,
                       const std::optional<std::string>& indexPath)
    : file_(path, JournalFile::Mode::Create) {
    file_.WriteLine({journal::kMagic, journal::kVersion});
    file_.WriteLine({journal::kCommand, command});
    if (indexPath) file_.WriteLine({journal::kIndex, EscapeName(*indexPath)});
}

// Folders are compared by the plan's text, not by absolute path: two spellings of one folder get
// two numbers.
std::optional<std::string> RunJournal::numberOf(std::string_view folder) {
    // A run's renames mostly stay in one folder.
    if (lastFolder_ > 0 && folderTexts_[lastFolder_ - 1] == folder) {
        return std::to_string(lastFolder_);
    }
    for (std::size_t i = 0; i < folderTexts_.size(); ++i) {
        if (folderTexts_[i] == folder) {
            lastFolder_ = i + 1;
            return std::to_string(lastFolder_);
        }
    }
    const std::optional<std::string> absolute = AbsoluteFolder(std::string(folder));
    if (!absolute) return std::nullopt;
    // Entered before its line is written. Should that write fail, Renamed fills unrecorded_, and
    // numberOf is not asked again.
    folderTexts_.emplace_back(folder);
    lastFolder_ = folderTexts_.size();
    const std::string number = std::to_string(lastFolder_);
    if (!file_.WriteLine({journal::kFolder, number, EscapeName(*absolute)})) return std::nullopt;
    return number;
}

void RunJournal::Renamed(std::string_view folder, std::string_view from, std::string_view to) {
    const std::optional<std::string> number = failed() ? std::nullopt : numberOf(folder);
    // The count goes up only once the line is written, so the numbers run from 1 without a gap.
    const bool written = number && file_.WriteLine({journal::kRename, std::to_string(renames_ + 1),
                                                    *number, EscapeName(from), EscapeName(to)});
    if (written) {
        ++renames_;
    } else {
        unrecorded_.push_back(std::string(folder) + std::string(from) + " -> " + std::string(to));
    }
}

void RunJournal::Removed(std::size_t offset, std::string_view line) {
    file_.WriteLine({journal::kRemoved, std::to_string(offset), EscapeName(line)});
}

void RunJournal::IndexWritten(std::string_view content) {
    file_.WriteLine({journal::kIndexWritten, std::to_string(content.size()), TextHash(content)});
}

void RunJournal::End(int status) {
    file_.WriteLine({journal::kEnd, std::to_string(status)});
    file_.Sync();
}

}  // namespace velloran::cli
