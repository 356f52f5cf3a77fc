#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/os/file_system.h"
#include "core/plan/rename_plan.h"

// A journal as it was read (journal_format.h): what a run and its undos
// announced, and what they said of it.
namespace velloran {

enum class RenameKnown : std::uint8_t {
    Maybe,    // announced: whether it happened is for the disk to tell
    Done,     // it happened (version 1 wrote a rename only once it was done)
    NotDone,  // it did not happen (not-done, or its batch was never whole)
};

struct JournalRename {
    std::size_t number = 0;  // as in the journal; 0 for the reversal of a version-1 undone mark
    std::size_t folder = 0;  // index into JournalRecord::folders
    std::string from;        // bare names
    std::string to;
    std::size_t into = 0;  // the folder `to` is in: `folder`, but for a move
    RenameKnown known = RenameKnown::Maybe;
    // The file's fingerprint before the run moved it: version 3 writes it for
    // every rename, version 2 only where a cycle moves a file twice.
    std::optional<FileFingerprint> identity;
    // It takes its new name through a claim: an empty file of ours may bear
    // that name, where the rename was cut short after the claim.
    bool claim = false;
};

// A cache run's line that its rewrite took out of the index.
struct RemovedIndexLine {
    std::size_t offset = 0;  // in the index as the run read it
    std::string bytes;       // with its line break
};

// The index as a rewrite left it, and how many lines had gone back by then
// (the first ones of JournalRecord::linesBack).
struct IndexWrite {
    std::size_t size = 0;
    std::string hash;
    std::size_t linesBack = 0;
};

struct UndoRecord {
    std::string started;  // empty for the undone marks of version 1
    std::string program;
    std::optional<int> status;  // none: it did not end (killed, or still going)
    std::size_t restored = 0;
    std::size_t firstRename = 0;  // its renames start here in JournalRecord::renames
};

// Where a journal could not be read on: the line (counted from 1), what is
// wrong with it, and where it starts in the file. A damaged journal counts
// up to the line before: what it says from there on is not obeyed.
struct JournalDamage {
    std::size_t line = 0;
    std::string what;
    std::size_t offset = 0;
    // An undo of its readable part cut the damaged rest off and wrote a
    // mark of it: the file goes on whole after the mark.
    bool cut = false;
};

struct JournalRecord {
    std::string version;
    std::string started;  // UTC text; empty in version 1
    std::string program;
    PlanKind mode = PlanKind::RenameByNumber;
    std::optional<std::string> indexPath;
    std::vector<std::string> folders;    // absolute, ending in the separator
    // By folder: the identity of its file system at the run, where the
    // journal holds one.
    std::vector<std::optional<std::uint64_t>> volumes;
    std::vector<JournalRename> renames;  // the run's and its undos', in the journal's order
    std::size_t runRenames = 0;          // how many of them are the run's own
    std::vector<RemovedIndexLine> removed;
    std::vector<IndexWrite> indexWrites;  // the run's, then the undos'
    std::vector<std::size_t> linesBack;   // indexes into removed, in the order they went back
    std::optional<int> endStatus;         // none: the run did not end
    std::size_t renamed = 0;              // as the end line says
    std::vector<UndoRecord> undos;
    bool kept = false;
    // The last lines were cut off (a crash, a full disk, a power failure
    // that wrote part of them) and are left out; the first wholeLength bytes
    // of the file are whole lines that can be read.
    bool cutOff = false;
    std::size_t wholeLength = 0;
    std::optional<JournalDamage> damage;
    // Whether any line of the run was read: false for a file that is no
    // journal of ours at all.
    bool readable = false;
    // The number the next announced rename takes.
    std::size_t nextNumber = 1;
};

// A file's fingerprint as a rename line writes it (VOLUME-NUMBER-SIZE-TIME
// in hex; version 2 wrote VOLUME-NUMBER), and back.
std::string IdentityText(const FileFingerprint& identity);
std::optional<FileFingerprint> ParseIdentity(std::string_view text);
// A file system's identity as a folder line writes it ("fs:" and hex), and back.
std::string VolumeText(std::uint64_t volume);
std::optional<std::uint64_t> ParseVolume(std::string_view text);

// Reads a journal of any version. Its tail as a crash left it (a last line
// without its line break; in version 3, lines that fail their checksum up
// to the end) is left out (cutOff). Any other line that is not as a journal
// of ours writes it (a checksum that fails before lines that pass, a record
// it does not know, a name outside its folder) ends what is read: the
// record holds what stands before it, and says where and why (damage).
JournalRecord ParseJournal(std::string_view text, const std::string& path);

// Reads the journal through the file system's journals. Raises
// CannotOpenFileError when the file cannot be read; what ParseJournal finds
// it returns.
JournalRecord ReadJournal(const std::string& path, FileSystem& fileSystem);

// The words for a damaged journal: "Das Journal PATH ist ab Zeile N
// beschädigt (WHAT)".
std::string DamageText(const std::string& path, const JournalDamage& damage);

// The checksum that version 3 writes at the end of each line ("#" and 8
// hex digits, after a tab), of the line's bytes before that tab.
std::string LineChecksum(std::string_view line);

}  // namespace velloran
