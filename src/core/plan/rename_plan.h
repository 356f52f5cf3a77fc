#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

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

inline constexpr std::size_t kNoEntry = static_cast<std::size_t>(-1);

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

struct RenamePlan {
    PlanKind kind = PlanKind::RenameByNumber;
    std::vector<PlannedRename> entries;
};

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
// to be renamed learns which one it waitsFor. The executor relies on this:
// every plan goes through here before it is carried out.
void DecideConflicts(RenamePlan& plan);

}  // namespace velloran
