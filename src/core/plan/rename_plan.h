#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/plan/name_index.h"

// A plan is what a mode asks for, as data, before anything on disk: the
// chosen files in the mode's order (which is also the order of the log),
// each with the bare new name it is offered in its own folder and what the
// plan already decided about it. Every mode builds one; one executor carries
// any of them out, and one report writes their log lines.
namespace velloran {

enum class PlanVerdict : std::uint8_t {
    Rename,        // to be given newName
    AlreadyNamed,  // newName is its present name: nothing to do
    Refused,       // gets no new name; `refusal` says why
    NoNumber,      // rename in place: the name holds no digit, so only its path is logged
    NotFound,      // cache: no cached file bears the key
};

enum class Refusal : std::uint8_t {
    None,
    ChosenTwice,     // the same path came earlier (at `sameAs`); that choice counts
    NameClaimed,     // an earlier file is offered the same name in the same folder
    NameKept,        // a chosen file already bears the name and keeps it
    NameStaysTaken,  // a chosen file that bears the name is not renamed itself
    NotABareName,    // cache: the restored name is empty or holds a separator or ":"
};

struct PlannedRename {
    std::string oldPath;  // full path as chosen (cache: the cached file's path)
    std::string newName;  // bare new name within the file's own folder
    PlanVerdict verdict = PlanVerdict::Rename;
    Refusal refusal = Refusal::None;
    std::size_t sameAs = kNoEntry;  // ChosenTwice: the entry of the first choice
    // Rename: the entry whose file bears newName now and is renamed in the
    // same run, so it has to move first.
    std::size_t waitsFor = kNoEntry;
};

enum class PlanKind : std::uint8_t { RenameByNumber, Renumber, CacheRestore };

// The mode's name where it is written down (journals, the command line):
// "rename", "renumber", "cache".
std::string_view ModeName(PlanKind kind);
std::optional<PlanKind> ModeNamed(std::string_view name);

// A plan as a mode builds it, before its conflicts are decided.
struct RenamePlan {
    PlanKind kind = PlanKind::RenameByNumber;
    std::vector<PlannedRename> entries;
};

class DecidedPlan;

// Settles what the chosen files ask of each other, so that the outcome does
// not depend on the order in which the renames are carried out:
//  - a path chosen again is the same file: its first entry counts, the
//    later ones are refused (ChosenTwice);
//  - a file that already bears its new name keeps it, and no other file is
//    given that name (NameKept);
//  - of the others offered one name in one folder, the earliest gets it
//    (NameClaimed);
//  - a file offered the present name of a chosen file that stays where it
//    is gets nothing either (NameStaysTaken), and so on along the chain.
// Entries that are not Rename on entry are left as they are; those of them
// that bear a file (Refused) hold their name. Last, each entry that is still
// to be renamed learns which one it waitsFor.
DecidedPlan DecideConflicts(RenamePlan plan);

// A plan whose conflicts are decided: the only kind the executor carries
// out. It also knows where each file lies, so that nobody splits its paths
// again: the folders of the files, numbered in the order first seen, and
// where each bare name starts.
class DecidedPlan {
public:
    PlanKind Kind() const { return kind_; }
    const std::vector<PlannedRename>& Entries() const { return entries_; }
    const PlannedRename& operator[](std::size_t entry) const { return entries_[entry]; }
    std::size_t Size() const { return entries_.size(); }

    // The folders of the entries that bear a file, as their paths spell
    // them (ending in the separator, or empty for the current folder).
    std::size_t FolderCount() const { return folders_.size(); }
    std::string_view Folder(std::size_t folder) const;
    // The folder number of an entry that bears a file.
    std::uint32_t FolderOf(std::size_t entry) const { return places_[entry].folder; }
    // The bare name an entry's file bears now.
    std::string_view PresentName(std::size_t entry) const;

private:
    friend DecidedPlan DecideConflicts(RenamePlan plan);
    DecidedPlan() = default;

    struct FolderText {
        std::size_t entry;   // an entry whose path starts with the folder
        std::size_t length;  // the folder's part of that path
    };

    PlanKind kind_ = PlanKind::RenameByNumber;
    std::vector<PlannedRename> entries_;
    std::vector<NamePlace> places_;    // by entry
    std::vector<FolderText> folders_;  // by folder number
};

}  // namespace velloran
