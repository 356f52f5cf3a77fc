#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "core/os/file_system.h"

// The files of the journals: made exclusively, appended to, put on the disk
// itself, and held by one writer at a time. A journal is obeyed, so only a
// regular file that nobody but the user (or the system's administrator)
// could have written is read or written: it belongs to the user or root,
// and neither its group nor others may write it (on Windows: its owner is
// the user, the administrators or the system).
namespace velloran::os {

// The largest journal that is read. A rename's line takes some 60 to 300
// bytes and an undo adds about as much again, so a run of a million files
// with long names stays far below; a larger file is no journal of a run,
// and reading it whole would only exhaust the memory.
inline constexpr std::uint64_t kLargestJournal = std::uint64_t{512} << 20;
inline constexpr std::string_view kLargestJournalText = "512 MiB";

// A journal open for appending, with its lock held until it is closed.
class JournalFile {
public:
    virtual ~JournalFile() = default;
    // Hands the bytes to the system in one piece, after what the file holds.
    // False when they could not all be written.
    virtual bool Append(std::string_view bytes) = 0;
    // Puts what was appended on the disk itself. False on failure.
    virtual bool Sync() = 0;
    // Cuts the file to its first `length` bytes. False on failure.
    virtual bool CutTo(std::uint64_t length) = 0;
    // Sets aside room on the disk for `bytes` more bytes after the file's
    // end, without making it longer: appends up to there cannot find the
    // disk full. kNoError when done; the system's reason otherwise (a full
    // disk, or a file system that cannot set room aside).
    virtual SystemError Reserve(std::uint64_t bytes) = 0;
};

// Whether Reserve's answer says the disk has no room (rather than that its
// file system cannot set room aside).
bool IsDiskFull(SystemError error);

enum class JournalOpening : std::uint8_t {
    CreateNew,  // a new file; an existing one is never touched
    Existing,   // a journal that is there, to go on after its last byte
};

enum class JournalOpenFailure : std::uint8_t {
    None,
    Exists,      // CreateNew: a file, folder or link bears the name
    InUse,       // another program holds the journal: a run or an undo goes on
    CannotOpen,  // anything else (no such file, no permission, a full disk...)
};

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
