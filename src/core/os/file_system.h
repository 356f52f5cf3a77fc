#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

// What a run needs of the file system, as an object: the system's own
// (SystemFileSystem, one implementation per operating system, picked by
// CMake), or a stand-in that tests can make fail at will.
namespace velloran {

// Why a call of the system failed: its own error code (errno on Linux,
// GetLastError() on Windows), kept so that a front end can say why.
using SystemError = int;
inline constexpr SystemError kNoError = 0;

// How the system answered one way of renaming.
enum class RenameStatus {
    Done,     // the file bears the new name now (Link: bears both names)
    Refused,  // the name is taken, the file is gone, the name is not allowed...
    // The file system does not offer this way; nothing changed. From the
    // no-replace rename this answer may also stand for a name that the file
    // system forbids: Linux says EINVAL to both.
    Unsupported,
};

struct RenameAnswer {
    RenameStatus status = RenameStatus::Refused;
    SystemError error = kNoError;  // why it was refused or is unsupported
};

// What a folder or file is, whatever path leads to it: its volume and its
// number there (device and inode; on Windows the volume's serial number and
// the file index).
struct EntryIdentity {
    std::uint64_t volume = 0;
    std::uint64_t file = 0;

    auto operator<=>(const EntryIdentity&) const = default;
};

// Which file a name leads to, as far as the file system tells, and
// whether it is an empty regular file (a claim of a name is one); its size
// and the time its content last changed (in the system's units).
struct FileIdentity : EntryIdentity {
    bool emptyFile = false;
    std::uint64_t size = 0;
    std::int64_t modified = 0;

    bool SameFileAs(const FileIdentity& other) const {
        return volume == other.volume && file == other.file;
    }
};

// How a journal knows a file that a run renames: its identity, its size and
// the time its content last changed. A rename keeps all of them; a new file
// under the same name has another number, and mostly another size and time.
struct FileFingerprint {
    EntryIdentity identity;
    std::uint64_t size = 0;
    std::int64_t modified = 0;
    bool stamped = false;  // size and time known (journals of version 3)
};

// Whether a folder's file system offers a way of renaming, as far as the
// renames of a run have found out.
enum class Offered : std::uint8_t { Unknown, Yes, No };

struct RenameWays {
    Offered noReplace = Offered::Unknown;  // the no-replace rename
    Offered links = Offered::Unknown;      // hard links
};

// What bears a name in a folder, links not followed.
enum class EntryKind : std::uint8_t { File, Folder, Link, Other };

// A folder held open for the renames of a run: names are resolved in it
// without walking its path again, so a run is not misled when a parent
// folder is renamed meanwhile. Every name is a bare name of this folder; a
// name that is not bare (empty, ".", "..", holding a separator or a zero
// byte) is refused by every call. How the calls below make up a rename that
// never replaces anything is RenameWithoutReplacing's business
// (core/run/no_replace_rename.h).
//
// A rename moves the file `from` of this folder to the name `to` in the
// folder `into`: this folder itself, or another one that the same file
// system opened (on the same volume; the system refuses anything else).
class FolderHandle {
public:
    virtual ~FolderHandle() = default;

    // Gives the file `from` the name `to` with the system's rename that
    // never replaces a file, folder or link, not even under a race.
    virtual RenameAnswer Rename(std::string_view from, FolderHandle& into,
                                std::string_view to) = 0;
    // A second name `to` for the file `from`; refused when `to` exists.
    virtual RenameAnswer Link(std::string_view from, FolderHandle& into, std::string_view to) = 0;
    // Takes the name `to` of this folder with a new empty file, created only
    // if nothing bears the name (letter case aside, where the file system
    // ignores it), and tells that file's identity.
    virtual RenameAnswer Claim(std::string_view to, FileIdentity& claim) = 0;
    // Renames `from` to `to`, replacing what bears `to`: only ever called
    // on a name this program claimed and found unchanged. kNoError when done.
    virtual SystemError RenameOverClaim(std::string_view from, FolderHandle& into,
                                        std::string_view to) = 0;
    // Removes the name (a file's, not a folder's); kNoError when done.
    virtual SystemError Remove(std::string_view name) = 0;
    // The identity of what bears the name (a link itself, not where it
    // leads); false when nothing does. Some file systems number each name
    // on its own (FUSE ones without inode numbers): there, two names of one
    // file show two numbers.
    virtual bool Identify(std::string_view name, FileIdentity& identity) = 0;
    // True when a regular file bears the name (links followed): a folder,
    // anything else or nothing gives false.
    virtual bool HoldsFile(std::string_view name) = 0;
    // Calls visit with the name of each regular file of the folder (links
    // followed, as HoldsFile does), read in one pass: far cheaper than
    // asking HoldsFile for each of many names. False when the folder cannot
    // be read.
    bool ListFiles(const std::function<void(std::string_view)>& visit);
    // Identify's answer as a value: nullopt when nothing bears the name.
    std::optional<EntryIdentity> IdentityOf(std::string_view name);
    // The same with the file's size and time.
    std::optional<FileFingerprint> FingerprintOf(std::string_view name);

    // What the folder is, whatever path led to it; nullopt when the system
    // does not say.
    virtual std::optional<EntryIdentity> Identity() = 0;
    // Calls visit with the name and kind of every entry of the folder ("."
    // and ".." aside), read in one pass. False when the folder cannot be read.
    virtual bool ListEntries(const std::function<void(std::string_view, EntryKind)>& visit) = 0;
    // What bears the bare name, matched as the file system matches names;
    // nullopt when nothing does, or the name is not bare.
    virtual std::optional<EntryKind> KindOf(std::string_view name) = 0;
    // Whether the folder's file system matches names regardless of letter
    // case (always on Windows; on Linux FAT, exFAT, a case-folded folder).
    // When it cannot be told, false: the plan then only misses a conflict
    // that the no-replace rename refuses at its turn.
    virtual bool IgnoresCase() = 0;
    // Whether the folder's file system keeps each file's number for as long
    // as the file lives, across renames and mounts (ext4, tmpfs, NTFS...):
    // not FAT, exFAT or FUSE ones, which number the files anew when they are
    // mounted again (or, on Windows, when FAT moves a name). When it cannot
    // be told, false.
    virtual bool KeepsFileNumbers() = 0;
    // The identity of the folder's file system that stays when it comes back
    // as another device (a card plugged in again): on Linux its f_fsid where
    // that is drawn from its UUID (ext4, btrfs...) and FAT's volume serial;
    // on Windows the volume serial. nullopt where the system gives none
    // (FUSE), or only one drawn from the device number.
    virtual std::optional<std::uint64_t> VolumeIdentity() = 0;

    // What the renames in this folder have found out about its file system,
    // so that a run asks for a missing way once, not for every file.
    RenameWays learned;
};

// What an index file was when it was read. A rewrite does not replace a
// file that another program changed, or put in its place, meanwhile.
struct IndexStamp {
    std::uint64_t volume = 0;
    std::uint64_t file = 0;
    std::uint64_t size = 0;
    std::int64_t changed = 0;  // the time of its last change, in the system's units

    bool operator==(const IndexStamp&) const = default;
};

struct IndexFile {
    std::string text;  // every byte as it stands
    IndexStamp stamp;
};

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

// The files of the journals, as a file system gives them (FileSystem::
// Journals): the system's own in os/stored_files.h, which makes, locks,
// syncs and judges them as that header says.
class JournalFiles {
public:
    virtual ~JournalFiles() = default;

    // os::OpenJournalFile: the journal opened and locked, or null with the
    // failure set.
    virtual std::unique_ptr<JournalFile> Open(const std::string& path, JournalOpening how,
                                              JournalOpenFailure& failure) = 0;
    // os::ReadJournalFile: the whole file; false when it cannot be read.
    virtual bool Read(const std::string& path, std::string& text) = 0;
    // os::CheckJournalFile: raises for a file that is no journal to trust.
    virtual void Check(const std::string& path) = 0;
    // os::JournalFileInUse: whether a program holds the journal's lock now.
    virtual bool InUse(const std::string& path) = 0;
    // os::RemoveJournalFile: removes a journal its run did not need.
    virtual bool Remove(const std::string& path) = 0;
    // The folder of the journals opened, to list and prune them; null when
    // it cannot be opened.
    virtual std::unique_ptr<FolderHandle> OpenFolder(const std::string& folder) = 0;
};

class FileSystem {
public:
    virtual ~FileSystem() = default;

    // Opens the folder (a path ending in the separator, or empty for the
    // current folder); null when it cannot be opened.
    virtual std::unique_ptr<FolderHandle> OpenFolder(const std::string& folder) = 0;

    // The whole index file. Raises CannotOpenFileError(path) when it cannot be
    // opened or read, or is no regular file (a link to one is fine): a pipe
    // would block the run, a device would never end.
    virtual IndexFile ReadIndexFile(const std::string& path) = 0;
    // Replaces the index file with content, whole or not at all. Raises
    // CannotCreateFileError(path) when the index may not be replaced (no one may
    // write it, this user may not, or it is no longer as it was read) and
    // ShortWriteError when the content cannot be written in full; the index is
    // then as it was.
    virtual void ReplaceIndexFile(const std::string& path, std::string_view content,
                                  const IndexStamp& asRead) = 0;
    // Whether ReplaceIndexFile would be let replace the index at all (its
    // permissions, the read-only attribute, the folder's): what a plan tells
    // before the run. Nothing is created or changed.
    virtual bool MayReplaceIndexFile(const std::string& path) = 0;

    // The journals of the runs, which go through the same seam as the
    // renames and the index.
    virtual JournalFiles& Journals() = 0;
};

// The operating system's file system.
FileSystem& SystemFileSystem();

}  // namespace velloran
