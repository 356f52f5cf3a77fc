#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/os/file_system.h"
#include "core/plan/folder_survey.h"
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
    NotFound,      // no file bears the path (the cache: no cached file bears the key)
    SameFile,      // a later choice of the file chosen at sameAs: it fares as that one
};

enum class Refusal : std::uint8_t {
    None,
    ChosenTwice,     // cache: the key came earlier, and the entry at sameAs has its file
    NameClaimed,     // an earlier file is offered the same name in the same folder
    NameKept,        // a chosen file already bears the name and keeps it
    NameStaysTaken,  // a chosen file that bears the name is not renamed itself
    NameTaken,       // a file, folder or link that is not to be renamed bears the name
    NotABareName,    // empty, ".", "..", a separator, or a character the system forbids
                     // (the cache: also any "\", "/" or ":")
    NameTooLong,     // more than 255 characters: no file system allows it
    OtherVolume,     // its new folder lies on another file system: no rename gets it there
};

// The longest name, in characters, that any file system lets a file bear.
inline constexpr std::size_t kLongestName = 255;

struct PlannedRename {
    std::string oldPath;  // full path as chosen (cache: the cached file's path)
    // Bare new name within the file's own folder; empty where the mode offers
    // none (a name without a digit).
    std::string newName;
    PlanVerdict verdict = PlanVerdict::Rename;
    Refusal refusal = Refusal::None;
    // The entry that has this entry's file: SameFile and ChosenTwice name
    // the earlier one; in the cache, an entry of a key listed again whose
    // own name was refused names the later entry that then got the file.
    std::size_t sameAs = kNoEntry;
    // Rename: the entry whose file bears newName now and is renamed in the
    // same run, so it has to move first.
    std::size_t waitsFor = kNoEntry;
    // Where the file goes under its new name when that is not its own
    // folder (the cache's restored files sorted into the game's folders):
    // a folder's path ending in the separator. Empty: its own folder.
    std::string newFolder;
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

class LocatedPlan;
class DecidedPlan;

// The first step of deciding a plan: finds each entry's file as the run will
// (FolderSurvey): a file missing from its folder is NotFound (the cache: also
// one that is no regular file), and a later choice of a file chosen before,
// under any spelling, is SameFile (the cache: one key group, decided with
// the names). New names may still change: renumbering gives no number to a
// SameFile entry.
LocatedPlan LocateFiles(RenamePlan plan, FileSystem& fileSystem);

// Settles what the chosen files ask of each other and of their folders, so
// that the outcome does not depend on the order in which the renames are
// carried out (a new name counts in the folder it goes to):
//  - a SameFile entry goes with its first choice and is offered its name;
//  - a name the system does not allow, or longer than any file system
//    allows, is refused (NotABareName, NameTooLong), and so is a new folder
//    on another volume (OtherVolume);
//  - a file that already bears its new name keeps it, and no other file is
//    given that name (NameKept); a new name that differs from the present
//    one only in letter case, where the folder ignores case, is a rename;
//  - a name borne by a file, folder or link that is not renamed itself is
//    refused (NameTaken, or NameStaysTaken where that one was chosen);
//  - of the others offered one name in one folder, the earliest gets it
//    (NameClaimed), and a file offered the present name of a chosen file
//    that stays is refused in turn, and so on along the chain;
//  - in the cache, the entries of a key listed again are taken one after
//    another, as the lines of an index are read: while the plan refuses the
//    earlier ones' names, a later one gets its turn; once one has the file,
//    the later ones are refused (ChosenTwice).
// Names match as each folder's file system matches them. Entries that are
// not Rename on entry are left as they are; those of them that bear a file
// (Refused) hold their name. Last, each entry that is still to be renamed
// learns which one it waitsFor.
DecidedPlan DecideConflicts(LocatedPlan plan);

// Both steps.
DecidedPlan DecideConflicts(RenamePlan plan, FileSystem& fileSystem);

// A plan whose files are found, not yet decided.
class LocatedPlan {
public:
    LocatedPlan(LocatedPlan&&) noexcept;
    LocatedPlan& operator=(LocatedPlan&&) noexcept;
    ~LocatedPlan();

    std::vector<PlannedRename>& Entries() { return entries_; }

private:
    friend LocatedPlan LocateFiles(RenamePlan plan, FileSystem& fileSystem);
    friend DecidedPlan DecideConflicts(LocatedPlan plan);
    explicit LocatedPlan(FileSystem& fileSystem);

    PlanKind kind_ = PlanKind::RenameByNumber;
    std::vector<PlannedRename> entries_;
    std::vector<NamePlace> places_;  // by entry; for entries that bear a file
    std::vector<NamePlace> targets_;  // by entry: where its new name goes
    // By entry: the name its file bears, as the survey knows it.
    std::vector<FolderSurvey::NameId> present_;
    std::unique_ptr<FolderSurvey> survey_;
};

// A plan whose conflicts are decided: the only kind the executor carries
// out. It also knows where each file lies, so that nobody splits its paths
// again: the folders of the files, numbered in the order first seen, each
// under the spelling a path first gave it, and where each bare name starts.
class DecidedPlan {
public:
    PlanKind Kind() const { return kind_; }
    const std::vector<PlannedRename>& Entries() const { return entries_; }
    const PlannedRename& operator[](std::size_t entry) const { return entries_[entry]; }
    std::size_t Size() const { return entries_.size(); }

    // The folders of the entries that bear a file (ending in the separator,
    // or empty for the current folder).
    std::size_t FolderCount() const { return folders_.size(); }
    std::string_view Folder(std::size_t folder) const { return folders_[folder]; }
    // The folder number of an entry that bears a file.
    std::uint32_t FolderOf(std::size_t entry) const { return places_[entry].folder; }
    // The folder number in which its new name goes: its own, or its newFolder.
    std::uint32_t TargetFolderOf(std::size_t entry) const { return targets_[entry].folder; }
    // The bare name an entry's file bears now, as its path spells it.
    std::string_view PresentName(std::size_t entry) const;

private:
    friend DecidedPlan DecideConflicts(LocatedPlan plan);
    DecidedPlan() = default;

    PlanKind kind_ = PlanKind::RenameByNumber;
    std::vector<PlannedRename> entries_;
    std::vector<NamePlace> places_;     // by entry
    std::vector<NamePlace> targets_;    // by entry
    std::vector<std::string> folders_;  // by folder number
};

}  // namespace velloran
