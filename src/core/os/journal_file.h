#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

// The files of the journals: made exclusively, appended to, put on the disk
// itself, and held by one writer at a time.
namespace velloran::os {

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
};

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
// record of a run, is never overwritten.
std::unique_ptr<JournalFile> OpenJournalFile(const std::string& path, JournalOpening how,
                                             JournalOpenFailure& failure);

// The whole file; false when it cannot be read.
bool ReadJournalFile(const std::string& path, std::string& text);

// Whether a program holds the journal's lock now.
bool JournalFileInUse(const std::string& path);

}  // namespace velloran::os
