#pragma once

#include <cstddef>
#include <cstdio>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Writing a run's journal as the run goes.

namespace velloran::cli {

// The journal's plain text, version 1: one record per line, fields
// separated by tabs, every name and path written with EscapeName.
//
//   velloran-journal  1                  the first line
//   command           rename|renumber|cache
//   index             PATH               cache: the absolute path of the index
//   folder            N  PATH            folder N, an absolute path ending in "/"
//   rename            N  FOLDER  FROM  TO   rename N, done on disk in that folder
//   removed           OFFSET  LINE       cache: a line the rewrite takes out of
//                                        the index, with its line break, and
//                                        where it stood in the index as read
//   index-written     SIZE  HASH         cache: the index as the rewrite leaves it
//   end               STATUS             the run's exit status
//   undone            N                  undo: rename N is reversed
//   index-restored                       undo: the removed lines are back
//
// A run writes the lines as it goes; undo appends its own.
namespace journal {

inline constexpr std::string_view kMagic = "velloran-journal";
inline constexpr std::string_view kVersion = "1";
inline constexpr std::string_view kCommand = "command";
inline constexpr std::string_view kIndex = "index";
inline constexpr std::string_view kFolder = "folder";
inline constexpr std::string_view kRename = "rename";
inline constexpr std::string_view kRemoved = "removed";
inline constexpr std::string_view kIndexWritten = "index-written";
inline constexpr std::string_view kEnd = "end";
inline constexpr std::string_view kUndone = "undone";
inline constexpr std::string_view kIndexRestored = "index-restored";

}  // namespace journal

// The journal on disk, written a line at a time: each line reaches the
// system in one write as soon as it is complete, so that whatever ends the
// program afterwards (Ctrl+C, a crash, kill) leaves it in the file.
class JournalFile {
public:
    enum class Mode { Create, Append };

    // Create makes a new file and refuses one that exists (it may be the
    // only record of an earlier run); Append goes on after the last line.
    // Raises RunError when the file cannot be opened so.
    JournalFile(const std::string& path, Mode mode);
    ~JournalFile();
    JournalFile(const JournalFile&) = delete;
    JournalFile& operator=(const JournalFile&) = delete;

    // One line of fields, joined by tabs. The fields must hold no tab and
    // no line break (EscapeName sees to it). False when it could not be
    // written in full; every later write is refused then, so that the file
    // never goes on after a gap.
    bool WriteLine(std::initializer_list<std::string_view> fields);
    // Puts what was written on the disk itself. False on failure.
    bool Sync();
    bool Failed() const { return failed_; }

private:
    std::FILE* file_;
    std::string line_;
    bool failed_ = false;
};

// The FNV-1a hash of the bytes as 16 hex digits: how a journal recognises
// the index text it left.
std::string TextHash(std::string_view bytes);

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
    bool Failed() const { return file_.Failed() || !unrecorded_.empty(); }
    // The renames done since, which the journal lacks, as "PATH -> NAME".
    const std::vector<std::string>& Unrecorded() const { return unrecorded_; }

private:
    // The folder's number in the journal, with its line written on first use.
    std::optional<std::string> NumberOf(std::string_view folder);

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
