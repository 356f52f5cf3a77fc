#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/journal/run_journal.h"
#include "core/os/file_system.h"
#include "core/plan/rename_plan.h"

// The journals of a user's runs, in Velloran's state folder: one file per
// run, whichever front end ran it, named by the moment it began
// ("2026-12-15T14-54-00Z-001.journal", UTC), so that the names sort as the
// runs came.
namespace velloran {

enum class RunEnd : std::uint8_t {
    Finished,     // it wrote its end
    Interrupted,  // it did not, and nothing holds its journal: killed, crashed, the power went
    Running,      // a program holds its journal now: the run, or an undo of it, goes on
};

enum class Undone : std::uint8_t { No, Partly, Wholly };

// A run as the history lists it.
struct PastRun {
    std::size_t number = 0;  // 1 for the newest run
    std::string path;
    std::optional<std::int64_t> started;  // seconds since 1970, UTC
    std::string program;                  // journal::kFromCommandLine or kFromWindow
    PlanKind mode = PlanKind::RenameByNumber;
    std::string place;        // the index (cache), else the first folder
    std::size_t folders = 0;  // how many folders it renamed in
    std::size_t renamed = 0;  // files; an interrupted run: the renames it began,
                              // InterruptedRun: those still standing on disk
    RunEnd end = RunEnd::Finished;
    Undone undone = Undone::No;
    bool kept = false;          // interrupted, and to stay so
    bool undoCutShort = false;  // its last undo did not end (killed)
    // Its journal cannot be read whole: the run is known only as far as the
    // damage; undo of the latest run stops at it.
    std::optional<JournalDamage> damage;
};

// What the journal says of its run; nullopt when it is no journal of ours.
std::optional<PastRun> SummarizeJournal(const std::string& path, FileSystem& fileSystem);

// A run cut off that still waits to be taken back: interrupted, not kept,
// and not undone, or undone in part by an undo that was itself cut short.
bool AwaitsTakingBack(const PastRun& run);

// How far the journal's run is undone, by its last undo.
Undone UndoneOf(const JournalRecord& journal);

class JournalStore {
public:
    // Kept: at least the newest 50 runs, and every run of the last 30 days.
    static constexpr std::size_t kKeptRuns = 50;
    static constexpr std::int64_t kKeptSeconds = 30 * 24 * 60 * 60;

    // folder ends in the separator.
    JournalStore(std::string folder, FileSystem& fileSystem);

    // The store in the user's state folder. Raises what os::UserStateFolder
    // raises when there is none, it cannot be made or is not to be trusted.
    static JournalStore OfUser(FileSystem& fileSystem);

    const std::string& Folder() const { return folder_; }

    // A new journal for a run that begins now, under a name no other file
    // bears. Old journals beyond those kept go first. Raises RunError when
    // none can be made.
    std::unique_ptr<RunJournal> Create(const JournalHead& head) const;

    // The paths of the journals, the newest first.
    std::vector<std::string> Journals() const;

    // Every run, the newest first, numbered from 1.
    std::vector<PastRun> History() const;
    // The newest run not yet wholly undone: what undo with no run named
    // takes back (one that still goes on cannot be undone yet). A damaged
    // journal is returned as it is, unless an undo of its readable part took
    // all of that back: what lies behind the damage cannot be told, so undo
    // stops there and says so.
    std::optional<PastRun> LatestNotUndone() const;
    // The newest run, when it was interrupted and neither undone nor kept:
    // what a front end offers to take back when it starts. It counts the
    // files that bear the names the run gave them, as the disk shows.
    std::optional<PastRun> InterruptedRun() const;

    // Removes the journals beyond the newest kKeptRuns that began more than
    // kKeptSeconds before `now`; never one that a program holds, nor one of
    // an interrupted run that was neither undone nor kept (it may be the
    // only way back for its files).
    void Prune(std::int64_t now) const;

private:
    std::string folder_;
    FileSystem& fileSystem_;
};

// Marks an interrupted run as kept: nobody is asked about it again. Raises
// RunError when its journal cannot be written.
void KeepRun(const std::string& path, FileSystem& fileSystem);

}  // namespace velloran
