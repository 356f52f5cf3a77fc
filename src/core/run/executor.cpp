#include "core/run/executor.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "core/plan/name_index.h"
#include "core/run/no_replace_rename.h"
#include "core/text/path.h"

namespace velloran {

std::string RunResult::StrandedName(std::size_t entry) const {
    for (const auto& [index, name] : stranded) {
        if (index == entry) return name;
    }
    return {};
}

RunObserver& NoObserver() {
    static RunObserver none;
    return none;
}

namespace {

// How many temporary names a cycle tries before it gives up.
constexpr int kParkingTries = 100;

// Progress reports in a run: about this many, for a smooth progress bar.
constexpr std::size_t kProgressSteps = 1000;

class Execution {
public:
    Execution(const RenamePlan& plan, FileSystem& fileSystem, RunObserver& observer)
        : entries_(plan.entries),
          fileSystem_(fileSystem),
          observer_(observer),
          state_(entries_.size(), State::Pending),
          places_(entries_.size()),
          progressStep_(std::max<std::size_t>(1, entries_.size() / kProgressSteps)) {
        result_.outcomes.assign(entries_.size(), RenameOutcome::NotAttempted);
    }

    RunResult Run() {
        Prepare();
        for (std::size_t first = 0; first < entries_.size() && !cancelled_; ++first) {
            if (state_[first] == State::Pending) CarryOutChainFrom(first);
        }
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            if (state_[i] != State::Done) Settle(i, RenameOutcome::NotAttempted);
        }
        result_.cancelled = cancelled_;
        if (reported_ != done_ || done_ == 0) ReportProgress();
        return std::move(result_);
    }

private:
    enum class State : std::uint8_t { Pending, Walking, Done };

    void Prepare() {
        std::vector<std::size_t> alreadyNamed;
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            switch (entries_[i].verdict) {
                case PlanVerdict::Rename:
                    Locate(i);
                    break;
                case PlanVerdict::AlreadyNamed:
                    Locate(i);
                    alreadyNamed.push_back(i);
                    break;
                case PlanVerdict::NoNumber:
                    Settle(i, RenameOutcome::Skipped);
                    break;
                case PlanVerdict::Refused:
                case PlanVerdict::NotFound:
                    Settle(i, RenameOutcome::Failed);
                    break;
            }
        }
        for (const std::string_view folder : folderNumbers_.Folders()) {
            folders_.push_back(fileSystem_.OpenFolder(std::string(folder)));
        }
        // A name already as asked is so only for a file that is there.
        for (const std::size_t i : alreadyNamed) {
            const auto& folder = folders_[places_[i].folder];
            const bool there = folder && folder->HoldsFile(NameOf(i));
            Settle(i, there ? RenameOutcome::AlreadyNamed : RenameOutcome::Failed);
        }
    }

    // The folder of entry i and where its present name starts.
    void Locate(std::size_t i) {
        const std::string_view path = entries_[i].oldPath;
        const std::size_t start = NameStart(path);
        places_[i] = {folderNumbers_.NumberOf(path.substr(0, start)),
                      static_cast<std::uint32_t>(start)};
    }

    // Follows the entries that stand in each other's way from `first` on,
    // then renames them from the far end back, so that every name is free
    // when it is needed. A chain that runs back into itself ends in a cycle.
    void CarryOutChainFrom(std::size_t first) {
        std::vector<std::size_t>& chain = chain_;
        chain.clear();
        std::size_t cycleStart = kNoEntry;
        for (std::size_t i = first;;) {
            state_[i] = State::Walking;
            chain.push_back(i);
            const std::size_t next = entries_[i].waitsFor;
            if (next == kNoEntry || state_[next] == State::Done) break;
            if (state_[next] == State::Walking) {
                cycleStart = static_cast<std::size_t>(std::find(chain.begin(), chain.end(), next) -
                                                      chain.begin());
                break;
            }
            i = next;
        }
        std::size_t end = chain.size();
        if (cycleStart != kNoEntry) {
            if (CancelRequested()) return;
            CarryOutCycle({chain.begin() + static_cast<std::ptrdiff_t>(cycleStart), chain.end()});
            end = cycleStart;
        }
        while (end > 0 && !CancelRequested()) {
            const std::size_t i = chain[--end];
            Settle(i, Rename(i, NameOf(i), entries_[i].newName) ? RenameOutcome::Renamed
                                                                : RenameOutcome::Failed);
        }
    }

    // Each member's new name is the next member's present name, the last
    // one's is the first one's. The first steps aside under a temporary name,
    // the others follow from the end, and the first takes its new name last.
    // A failure undoes what was done; a file that another program keeps from
    // going back is reported under the name it bears.
    void CarryOutCycle(const std::vector<std::size_t>& members) {
        const std::size_t parked = members.front();
        std::optional<std::string> parkedAt;
        for (int attempt = 1; attempt <= kParkingTries && !parkedAt; ++attempt) {
            std::string name = ".velloran-cycle-" + std::to_string(attempt) + ".tmp";
            if (Rename(parked, NameOf(parked), name)) parkedAt = std::move(name);
        }
        if (!parkedAt) {
            for (const std::size_t i : members) Settle(i, RenameOutcome::Failed);
            return;
        }

        std::size_t done = members.size();
        while (done > 1 && Rename(members[done - 1], NameOf(members[done - 1]),
                                  entries_[members[done - 1]].newName)) {
            --done;
        }
        if (done == 1 && Rename(parked, *parkedAt, entries_[parked].newName)) {
            for (const std::size_t i : members) Settle(i, RenameOutcome::Renamed);
            return;
        }
        for (std::size_t k = 1; k < done; ++k) Settle(members[k], RenameOutcome::Failed);
        for (std::size_t k = done; k < members.size(); ++k) {
            const std::size_t i = members[k];
            Settle(i, Rename(i, entries_[i].newName, NameOf(i)) ? RenameOutcome::Failed
                                                                : RenameOutcome::Renamed);
        }
        if (Rename(parked, *parkedAt, NameOf(parked))) {
            Settle(parked, RenameOutcome::Failed);
        } else {
            result_.stranded.emplace_back(parked, *parkedAt);
            Settle(parked, RenameOutcome::Stranded);
        }
    }

    // One rename on disk in entry i's folder.
    bool Rename(std::size_t i, std::string_view from, std::string_view to) {
        const std::uint32_t folder = places_[i].folder;
        if (!folders_[folder] || !RenameWithoutReplacing(*folders_[folder], from, to)) return false;
        observer_.Moved(folderNumbers_.Folders()[folder], from, to);
        return true;
    }

    // Entry i's present bare name, a view into its path in the plan.
    std::string_view NameOf(std::size_t i) const {
        return std::string_view(entries_[i].oldPath).substr(places_[i].nameStart);
    }

    bool CancelRequested() {
        if (!cancelled_ && observer_.CancelRequested()) cancelled_ = true;
        return cancelled_;
    }

    void Settle(std::size_t i, RenameOutcome outcome) {
        result_.outcomes[i] = outcome;
        state_[i] = State::Done;
        ++done_;
        while (settled_ < entries_.size() && state_[settled_] == State::Done) ++settled_;
        if (done_ >= nextProgress_) ReportProgress();
    }

    void ReportProgress() {
        observer_.Progress({done_, settled_, entries_.size()}, result_);
        reported_ = done_;
        nextProgress_ = done_ + progressStep_;
    }

    const std::vector<PlannedRename>& entries_;
    FileSystem& fileSystem_;
    RunObserver& observer_;
    std::vector<State> state_;
    std::vector<NamePlace> places_;  // of the entries to rename or to find
    FolderNumbers folderNumbers_;
    std::vector<std::unique_ptr<FolderHandle>> folders_;  // by folder number
    std::vector<std::size_t> chain_;                      // the chain at hand
    RunResult result_;
    bool cancelled_ = false;
    std::size_t done_ = 0;
    std::size_t settled_ = 0;
    std::size_t progressStep_;
    std::size_t nextProgress_ = 0;
    std::size_t reported_ = 0;
};

}  // namespace

RunResult CarryOutPlan(const RenamePlan& plan, FileSystem& fileSystem, RunObserver& observer) {
    return Execution(plan, fileSystem, observer).Run();
}

}  // namespace velloran
