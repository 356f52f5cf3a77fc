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
    std::optional<EntryIdentity> identity;  // of the file, where a cycle moves it twice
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

struct JournalRecord {
    std::string version;
    std::string started;  // UTC text; empty in version 1
    std::string program;
    PlanKind mode = PlanKind::RenameByNumber;
    std::optional<std::string> indexPath;
    std::vector<std::string> folders;    // absolute, ending in the separator
    std::vector<JournalRename> renames;  // the run's and its undos', in the journal's order
    std::size_t runRenames = 0;          // how many of them are the run's own
    std::vector<RemovedIndexLine> removed;
    std::vector<IndexWrite> indexWrites;  // the run's, then the undos'
    std::vector<std::size_t> linesBack;   // indexes into removed, in the order they went back
    std::optional<int> endStatus;         // none: the run did not end
    std::size_t renamed = 0;              // as the end line says
    std::vector<UndoRecord> undos;
    bool kept = false;
    // The last line was cut off (a crash, a full disk) and is left out;
    // wholeLength bytes of the file are whole lines.
    bool cutOff = false;
    std::size_t wholeLength = 0;
    // The number the next announced rename takes.
    std::size_t nextNumber = 1;
};

// A file's identity as a rename line writes it, and back.
std::string IdentityText(const EntryIdentity& identity);
std::optional<EntryIdentity> ParseIdentity(std::string_view text);

// Reads a journal of either version. A last line without its line break is
// left out (cutOff). Raises RunError naming the journal, the line and what
// is wrong with it for anything else that is not a journal of ours.
JournalRecord ParseJournal(std::string_view text, const std::string& path);

// Raises EFOpenError when the file cannot be read, and as ParseJournal.
JournalRecord ReadJournal(const std::string& path);

}  // namespace velloran
