/*
 * Records a run as it happens: RunJournal turns folders, renames and index changes into records,
 * and JournalFile writes and flushes them one by one. A folder gets its line and number on first
 * use, ahead of the rename that refers to it. Write failures are not thrown but stay set in
 * JournalFile, so callers have to ask Failed(). Renames that could not be recorded are collected
 * in unrecorded_, which also counts as failure.
 */
#include "cli/journal_writer.h"

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <system_error>

#include "core/os/file_errors.h"
#include "core/os/file_sync.h"
#include "core/os/folder_separator.h"
#include "core/text/fnv1a.h"
#include "core/text/name_escape.h"

namespace velloran::cli {

namespace {

std::FILE* Open(const std::string& path, JournalFile::Mode mode) {
    const bool create = mode == JournalFile::Mode::Create;
    std::FILE* file = std::fopen(path.c_str(), create ? "wbx" : "ab");
    if (file == nullptr) {
        // errno is read before any other call can change it. Only Create can meet this case,
        // because "ab" opens an existing file.
        if (create && errno == EEXIST) throw RunError("Das Journal " + path + " gibt es schon");
        if (create) throw EFCreateError(path);
        throw RunError("Das Journal " + path + " kann nicht fortgeschrieben werden");
    }
    // A whole line goes out at once when it is flushed.
    std::setvbuf(file, nullptr, _IOFBF, 1 << 16);
    return file;
}

}  // namespace

JournalFile::JournalFile(const std::string& path, Mode mode) : file_(Open(path, mode)) {}

JournalFile::~JournalFile() {
    std::fclose(file_);
}

bool JournalFile::WriteLine(std::initializer_list<std::string_view> fields) {
    if (failed_) return false;
    line_.clear();
    for (const std::string_view field : fields) {
        // As the tab hangs on line_ being non-empty, the first field must be a non-empty keyword.
        if (!line_.empty()) line_ += '\t';
        line_ += field;
    }
    line_ += '\n';
    failed_ = std::fwrite(line_.data(), 1, line_.size(), file_) != line_.size() ||
              std::fflush(file_) != 0;
    return !failed_;
}

bool JournalFile::Sync() {
    if (failed_) return false;
    failed_ = std::fflush(file_) != 0 || !os::SyncFile(file_);
    return !failed_;
}

std::string TextHash(std::string_view bytes) {
    std::uint64_t hash = Fnv1a(bytes);
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text(16, '0');
    // Filled from the last digit back, so leading zeros stay: a hash of 0xAB gives fourteen zeros
    // and "ab".
    for (int i = 15; i >= 0; --i, hash >>= 4)
        text[static_cast<std::size_t>(i)] = kDigits[hash & 0xF];
    return text;
}

std::optional<std::string> AbsoluteFolder(const std::string& folder) {
    std::error_code error;
    // canonical needs the folder to exist and resolves symbolic links and "..", so the result no
    // longer depends on the current folder.
    const std::filesystem::path found =
        std::filesystem::canonical(folder.empty() ? std::string(".") : folder, error);
    if (error) return std::nullopt;
    std::string path = found.string();
    // A root such as "/" already ends in the separator and must not get a second one.
    if (path.empty() || path.back() != velloran::os::FolderSeparator()) {
        path += velloran::os::FolderSeparator();
    }
    return path;
}

RunJournal::RunJournal(const std::string& path, std::string_view command,
                       const std::optional<std::string>& indexPath)
    : file_(path, JournalFile::Mode::Create) {
    // The results can be ignored here: after a failed write the later ones are refused, and
    // Failed() reports it.
    file_.WriteLine({journal::kMagic, journal::kVersion});
    file_.WriteLine({journal::kCommand, command});
    if (indexPath) file_.WriteLine({journal::kIndex, EscapeName(*indexPath)});
}

std::optional<std::string> RunJournal::NumberOf(std::string_view folder) {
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
    // Folders are told apart by the plan's text, so two spellings of one folder get two numbers
    // with the same absolute path. A folder that cannot be found takes no number, which keeps the
    // numbering free of gaps.
    const std::optional<std::string> absolute = AbsoluteFolder(std::string(folder));
    if (!absolute) return std::nullopt;
    folderTexts_.emplace_back(folder);
    lastFolder_ = folderTexts_.size();
    const std::string number = std::to_string(lastFolder_);
    if (!file_.WriteLine({journal::kFolder, number, EscapeName(*absolute)})) return std::nullopt;
    return number;
}

void RunJournal::Renamed(std::string_view folder, std::string_view from, std::string_view to) {
    // Once the journal has failed, nothing more is tried and every further rename goes to
    // unrecorded_.
    const std::optional<std::string> number = Failed() ? std::nullopt : NumberOf(folder);
    const bool written = number && file_.WriteLine({journal::kRename, std::to_string(renames_ + 1),
                                                    *number, EscapeName(from), EscapeName(to)});
    if (written) {
        // Counted only when written, so the numbers in the file run on from 1 without gaps.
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
    // The other records are only flushed to the system; this one call asks for the whole journal
    // to reach the disk.
    file_.Sync();
}

}  // namespace velloran::cli
