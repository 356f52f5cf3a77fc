#pragma once

#include <cstddef>
#include <cstdint>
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

// What a front end learns while a run goes on, and how it stops one. The
// calls come from the thread that runs the plan.
class RunObserver {
public:
    virtual ~RunObserver() = default;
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

// Renames what the decided plan asks for, with the no-replace rename,
// relative to each folder opened once. Where one entry's new name is
// another's present name, the other moves first; a cycle goes through a
// temporary name in the same folder and is carried out or undone whole.
// Nothing is ever replaced.
RunResult CarryOutPlan(const DecidedPlan& plan, FileSystem& fileSystem, RunObserver& observer);

}  // namespace velloran
