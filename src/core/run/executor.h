#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/os/file_system.h"
#include "core/plan/cache_index.h"
#include "core/plan/rename_plan.h"

// Carries out any mode's plan on disk: the one place where files are renamed.
namespace velloran {

enum class RenameOutcome : std::uint8_t {
    Renamed,       // the file bears its new name now
    AlreadyNamed,  // it bore its new name already; nothing was touched
    Failed,        // it keeps its name: refused by the plan, the name taken, the file gone...
    Stranded,      // under a race it could not be put back and bears another name
    NotAttempted,  // the run was cancelled before its turn; it keeps its name
    Skipped,       // nothing was asked of it (a name without a digit)
    SameFile,      // a later choice of a file: it fares as its first choice (its sameAs)
};

struct RunProgress {
    std::size_t done = 0;     // entries that have their outcome
    std::size_t settled = 0;  // every entry before this one has its outcome
    std::size_t total = 0;
};

// What became of one entry, and why it failed where the system said why.
struct FileOutcome {
    RenameOutcome kind = RenameOutcome::NotAttempted;
    // Failed or Stranded on disk: the system's error code of the rename
    // that failed (kNoError when the plan refused the file before any call).
    SystemError error = kNoError;
};

struct RunResult {
    std::vector<FileOutcome> outcomes;  // one per plan entry
    // The Stranded entries with the bare name each bears now.
    std::vector<std::pair<std::size_t, std::string>> stranded;
    bool cancelled = false;

    // The name a Stranded entry bears; empty for any other.
    std::string StrandedName(std::size_t entry) const;
};

// One rename on disk: the file `from` of the plan's folder number `folder`
// is to bear the name `to` in the folder `into` (mostly the same one). The
// names are views into the plan, or into the executor's temporary names,
// valid while the run lasts.
struct RenameStep {
    std::uint32_t folder = 0;
    std::string_view from;
    std::string_view to;
    // The file's fingerprint, as it was before the run moved it: undo moves
    // only the file it names, and where a cycle moves a file twice, only
    // where that file is tells whether the cycle went round (once it is
    // through, the names are as before it). None where the system does not
    // tell (the file is gone).
    std::optional<FileFingerprint> identity;
    std::uint32_t into = 0;
    // Announced as a rename through a claim of the new name: the folder's
    // file system offers neither the no-replace rename nor links, so an
    // empty file takes the name just before the file is renamed over it.
    bool claim = false;
};

// What a front end learns while a run goes on, and how it stops one. The
// calls come from the thread that runs the plan.
class RunObserver {
public:
    virtual ~RunObserver() = default;
    // Every rename is announced before it is done: a journal written ahead
    // of the renames. The upcoming renames go out in groups, whole chains
    // and cycles at a time, so that a journal puts each group on the disk
    // with one sync: `steps` are numbered on from `first` (a run's renames
    // count from 0 in the order announced). A rename outside any group (a
    // cycle's file put back, another temporary name after a race) comes
    // alone, before it is done. False: none of them is done and the run ends
    // there, as cancelled.
    virtual bool Announce(std::size_t /*first*/, const std::vector<RenameStep>& /*steps*/) {
        return true;
    }
    // How many renames the next group should hold at least (a chain or a
    // cycle is never split); asked before each group.
    virtual std::size_t AnnounceAhead() { return 1024; }
    // The announced rename `number` is about to take its new name with a
    // claim (an empty file), which its announcement did not foresee: the
    // folder's ways were not known yet. Its claim, and those of the `count`
    // - 1 announced renames after it into the same folder, are announced
    // before the first is made. False: it is not made, and the run ends
    // there, as cancelled.
    virtual bool AnnounceClaims(std::size_t /*number*/, std::size_t /*count*/) { return true; }
    // Announced renames that did not happen, `count` of them from `first`
    // on: the system refused the one (error), or the run gave them up before
    // their turn (kNoError) when it was cancelled or their cycle broke.
    virtual void NotDone(std::size_t /*first*/, std::size_t /*count*/, SystemError /*error*/) {}
    // How far the run is: now and then (about a thousand times in a long
    // run, never more often than once per entry) and once at the end. The
    // outcomes of the settled entries are final.
    virtual void Progress(const RunProgress& /*progress*/, const RunResult& /*soFar*/) {}
    // Asked between renames, never inside a cycle: true ends the run there,
    // and the entries not yet carried out become NotAttempted.
    virtual bool CancelRequested() { return false; }
    // Every rename that was done on disk, as it happens, temporary names of
    // a cycle included: the file `from` of the folder bears the name `to`.
    virtual void Moved(std::string_view /*folder*/, std::string_view /*from*/,
                       std::string_view /*to*/) {}
    // The cache mode, after its renames: the index is about to become
    // newText, losing these lines of the text it was read with.
    virtual void IndexRewriting(const CacheIndex& /*index*/,
                                const std::vector<IndexLineSpan>& /*removed*/,
                                std::string_view /*newText*/) {}
};

// An observer that wants nothing.
RunObserver& NoObserver();

// A layer between the executor and a front end's observer: it passes every
// call on, and overrides what it adds.
class ObserverLayer : public RunObserver {
public:
    explicit ObserverLayer(RunObserver& next) : next_(next) {}

    bool Announce(std::size_t first, const std::vector<RenameStep>& steps) override {
        return next_.Announce(first, steps);
    }
    std::size_t AnnounceAhead() override { return next_.AnnounceAhead(); }
    bool AnnounceClaims(std::size_t number, std::size_t count) override {
        return next_.AnnounceClaims(number, count);
    }
    void NotDone(std::size_t first, std::size_t count, SystemError error) override {
        next_.NotDone(first, count, error);
    }
    void Progress(const RunProgress& progress, const RunResult& soFar) override {
        next_.Progress(progress, soFar);
    }
    bool CancelRequested() override { return next_.CancelRequested(); }
    void Moved(std::string_view folder, std::string_view from, std::string_view to) override {
        next_.Moved(folder, from, to);
    }
    void IndexRewriting(const CacheIndex& index, const std::vector<IndexLineSpan>& removed,
                        std::string_view newText) override {
        next_.IndexRewriting(index, removed, newText);
    }

protected:
    RunObserver& next_;
};

// Renames what the decided plan asks for, with the no-replace rename,
// relative to each folder opened once. Where one entry's new name is
// another's present name, the other moves first; a cycle goes through a
// temporary name in the same folder (one that nothing bears when it is
// announced) and is carried out or undone whole. Nothing is ever replaced.
RunResult CarryOutPlan(const DecidedPlan& plan, FileSystem& fileSystem, RunObserver& observer);

}  // namespace velloran
