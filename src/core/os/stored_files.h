#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/errors.h"
#include "core/os/file_system.h"

// The files the program keeps besides the ones it renames: the cache's
// index, read whole and replaced whole, and the journals of the runs.
namespace velloran::os {

// ---- The cache index: read whole, and only ever replaced whole, so that a
// rewrite that fails leaves it as it was.

// How the name of the temporary file of an index rewrite begins.
inline constexpr std::string_view kIndexTemporaryPrefix = ".velloran-index-";

// The largest index that is read. A game's index holds a few hundred KB
// (a line of some 60 bytes per cached file), so 64 MiB would list a million
// files; a larger file is no index, and reading it would only exhaust the
// memory (the index is held whole, and the plan holds its lines again).
inline constexpr std::uint64_t kLargestIndex = std::uint64_t{64} << 20;

// The error for a file larger than kLargestIndex.
inline TooLargeError IndexTooLarge(const std::string& path) {
    return {CoreText::IndexTooLarge, path, "64 MiB"};
}

// The whole file and its stamp. Raises CannotOpenFileError(path) when the file
// cannot be opened or read, or is no regular file; it is opened without
// waiting, so a pipe in its place cannot block. Raises IndexTooLarge(path)
// for a file larger than kLargestIndex, judged by its size before a byte
// is read, and never reads more than that.
IndexFile ReadIndexFile(const std::string& path);

// Where the bytes of a new index go: the open temporary file, or a stand-in
// that a test wraps around it.
class IndexOutput {
public:
    virtual ~IndexOutput() = default;
    // Stores the bytes and returns how many it stored; fewer than handed
    // means the device is full or the write failed.
    virtual std::size_t Write(std::string_view bytes) = 0;
};

// Turns the output onto the temporary file into the one the rewrite uses.
// Empty means the file's own output, as in every real run.
using IndexOutputWrapper = std::function<std::unique_ptr<IndexOutput>(IndexOutput& file)>;

// Replaces the file at path with content, atomically: the content goes into a
// fresh temporary file in the same folder, is flushed to disk, takes over the
// index's permissions and is then renamed over the index (over the file that
// a link names, when path is a link). Raises CannotCreateFileError(path) when the
// index may not be written (by anyone, as a read-only attribute would say,
// or by this user), when it no longer bears the stamp it was read with, or
// when the temporary file cannot be made or renamed; ShortWriteError when the
// content cannot be written or flushed in full. On any failure the temporary
// file is removed and the index is untouched.
//
// The temporary file's name starts with kIndexTemporaryPrefix. A kill before
// the rename leaves it behind; undo removes it (core/journal/undo.h).
// Whether ReplaceIndexFile may replace the index: the checks it makes
// before it writes anything, and whether a new file may be made beside the
// index. Nothing is created.
bool MayReplaceIndexFile(const std::string& path);

void ReplaceIndexFile(const std::string& path, std::string_view content,
                      const std::optional<IndexStamp>& asRead = std::nullopt,
                      const IndexOutputWrapper& wrap = {});

// A key or a file name, as an entry of the cache index gives it, made a name
// of the program. On Windows the programs that write the index write it in
// the system's ANSI code page, and the program's names are WTF-8 there, so
// the bytes are converted; elsewhere they are the name as they stand. Only
// the entries' fields are converted: the index itself stays as it was read,
// so that its rewrite keeps every other byte.
std::string NameFromIndex(std::string_view bytes);

// ---- The journals: made exclusively, appended to, put on the disk itself,
// and held by one writer at a time. A journal is obeyed, so only a regular
// file that nobody but the user (or the system's administrator) could have
// written is read or written: it belongs to the user or root, and neither
// its group nor others may write it (on Windows: its owner is the user, the
// administrators or the system).

// The largest journal that is read. A rename's line takes some 60 to 300
// bytes and an undo adds about as much again, so a run of a million files
// with long names stays far below; a larger file is no journal of a run,
// and reading it whole would only exhaust the memory.
inline constexpr std::uint64_t kLargestJournal = std::uint64_t{512} << 20;
inline constexpr std::string_view kLargestJournalText = "512 MiB";

// Opens the journal and takes its lock: one writer at a time (a run, or
// the undo of a run). Null, with the failure set, when it cannot.
// CreateNew makes the file with the system's exclusive call (O_EXCL;
// CREATE_NEW on Windows), so that an earlier journal, perhaps the only
// record of a run, is never overwritten. Never waits: a pipe in a journal's
// place is not opened for writing. Raises as CheckJournalFile for a file
// that is no journal to trust (a new one is removed again).
std::unique_ptr<JournalFile> OpenJournalFile(const std::string& path, JournalOpening how,
                                             JournalOpenFailure& failure);

// The whole file; false when it cannot be opened or read. Raises as
// CheckJournalFile, judging the file it opened itself, before it reads a
// byte; it reads no more than kLargestJournal.
bool ReadJournalFile(const std::string& path, std::string& text);

// Raises NotAJournalError for what is no regular file (a folder, a pipe, a
// device; a pipe is not waited for), UntrustedJournalError for a file that
// someone else could have written, and TooLargeError for one larger than
// kLargestJournal. Nothing for a file that is not there or cannot be opened:
// reading it says so.
void CheckJournalFile(const std::string& path);

// Whether a program holds the journal's lock now.
bool JournalFileInUse(const std::string& path);

// Removes a journal that its run did not need (it renamed nothing); false
// when it cannot.
bool RemoveJournalFile(const std::string& path);

}  // namespace velloran::os
