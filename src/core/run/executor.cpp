#include "core/run/executor.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <unordered_set>

#include "core/os/system_errors.h"
#include "core/run/no_replace_rename.h"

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
    Execution(const DecidedPlan& plan, FileSystem& fileSystem, RunObserver& observer)
        : plan_(plan),
          entries_(plan.Entries()),
          fileSystem_(fileSystem),
          observer_(observer),
          state_(entries_.size(), State::Pending),
          progressStep_(std::max<std::size_t>(1, entries_.size() / kProgressSteps)) {
        result_.outcomes.assign(entries_.size(), FileOutcome{});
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
                    break;
                case PlanVerdict::AlreadyNamed:
                    alreadyNamed.push_back(i);
                    break;
                case PlanVerdict::NoNumber:
                    Settle(i, RenameOutcome::Skipped);
                    break;
                case PlanVerdict::SameFile:
                    Settle(i, RenameOutcome::SameFile);
                    break;
                case PlanVerdict::Refused:
                case PlanVerdict::NotFound:
                    Settle(i, RenameOutcome::Failed);
                    break;
            }
        }
        for (std::size_t folder = 0; folder < plan_.FolderCount(); ++folder) {
            folders_.push_back(fileSystem_.OpenFolder(std::string(plan_.Folder(folder))));
        }
        // A name already as asked is so only for a file (or folder, or
        // link) that is still there.
        for (const std::size_t i : alreadyNamed) {
            const auto& folder = folders_[plan_.FolderOf(i)];
            const bool there = folder && folder->KindOf(NameOf(i)).has_value();
            Settle(i, there ? RenameOutcome::AlreadyNamed : RenameOutcome::Failed);
        }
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
            const SystemError error = Rename(i, NameOf(i), entries_[i].newName);
            if (os::IsNameTaken(error) && MayBeItsOwnName(i)) {
                CarryOutCycle({i});
                continue;
            }
            Settle(i, error == kNoError ? RenameOutcome::Renamed : RenameOutcome::Failed, error);
        }
    }

    // Whether the name that the system found taken may be the file's own in
    // other letters: a file system that ignores letter case (FAT, exFAT,
    // NTFS, Windows) keeps a file from taking it, and no single rename gives
    // it. Then the file goes through a temporary name, as a cycle of one:
    // once it has left, the name is free if it was its own, and taken still
    // if it was another file's, which the no-replace rename then refuses.
    bool MayBeItsOwnName(std::size_t i) {
        FolderHandle& folder = *folders_[plan_.FolderOf(i)];
        FileIdentity file;
        FileIdentity holder;
        if (folder.Identify(NameOf(i), file) && folder.Identify(entries_[i].newName, holder) &&
            file.SameFileAs(holder)) {
            return true;
        }
        // A FUSE file system may number each name on its own, so one file
        // shows two numbers. A name that no entry bears byte for byte and
        // that is taken all the same is another spelling of some entry's.
        const Listing& listing = ListingOf(plan_.FolderOf(i));
        return listing.read && !listing.names.contains(std::string(entries_[i].newName));
    }

    // The names of a folder's files, read once when first needed and kept
    // up with the run's own renames.
    struct Listing {
        bool read = false;  // false: the folder could not be listed
        std::unordered_set<std::string> names;
    };

    const Listing& ListingOf(std::uint32_t folder) {
        if (listings_.size() < folders_.size()) listings_.resize(folders_.size());
        std::unique_ptr<Listing>& listing = listings_[folder];
        if (!listing) {
            listing = std::make_unique<Listing>();
            listing->read = folders_[folder]->ListFiles(
                [&](std::string_view name) { listing->names.emplace(name); });
        }
        return *listing;
    }

    // Each member's new name is the next member's present name, the last
    // one's is the first one's. The first steps aside under a temporary name,
    // the others follow from the end, and the first takes its new name last.
    // A failure undoes what was done; a file that another program keeps from
    // going back is reported under the name it bears.
    void CarryOutCycle(const std::vector<std::size_t>& members) {
        const std::size_t parked = members.front();
        std::optional<std::string> parkedAt;
        SystemError error = kNoError;
        for (int attempt = 1; attempt <= kParkingTries && !parkedAt; ++attempt) {
            std::string name = ".velloran-cycle-" + std::to_string(attempt) + ".tmp";
            error = Rename(parked, NameOf(parked), name);
            if (error == kNoError) {
                parkedAt = std::move(name);
            } else if (!os::IsNameTaken(error)) {
                break;  // another name would fail the same way
            }
        }
        if (!parkedAt) {
            for (const std::size_t i : members) Settle(i, RenameOutcome::Failed, error);
            return;
        }

        std::size_t done = members.size();
        while (done > 1) {
            const std::size_t i = members[done - 1];
            error = Rename(i, NameOf(i), entries_[i].newName);
            if (error != kNoError) break;
            --done;
        }
        if (done == 1) error = Rename(parked, *parkedAt, entries_[parked].newName);
        if (done == 1 && error == kNoError) {
            for (const std::size_t i : members) Settle(i, RenameOutcome::Renamed);
            return;
        }
        // Every member keeps its name, for the reason the cycle broke, unless
        // another program keeps it from going back.
        const SystemError broke = error;
        for (std::size_t k = 1; k < done; ++k) Settle(members[k], RenameOutcome::Failed, broke);
        for (std::size_t k = done; k < members.size(); ++k) {
            const std::size_t i = members[k];
            const bool back = Rename(i, entries_[i].newName, NameOf(i)) == kNoError;
            Settle(i, back ? RenameOutcome::Failed : RenameOutcome::Renamed,
                   back ? broke : kNoError);
        }
        const SystemError parkedBack = Rename(parked, *parkedAt, NameOf(parked));
        if (parkedBack == kNoError) {
            Settle(parked, RenameOutcome::Failed, broke);
        } else {
            result_.stranded.emplace_back(parked, *parkedAt);
            Settle(parked, RenameOutcome::Stranded, parkedBack);
        }
    }

    // One rename on disk in entry i's folder; kNoError when done.
    SystemError Rename(std::size_t i, std::string_view from, std::string_view to) {
        const std::uint32_t folder = plan_.FolderOf(i);
        if (!folders_[folder]) return os::NoSuchFileError();
        const SystemError error = RenameWithoutReplacing(*folders_[folder], from, to);
        if (error != kNoError) return error;
        observer_.Moved(plan_.Folder(folder), from, to);
        if (folder < listings_.size() && listings_[folder]) {
            listings_[folder]->names.erase(std::string(from));
            listings_[folder]->names.emplace(to);
        }
        return kNoError;
    }

    // Entry i's present bare name, a view into its path in the plan.
    std::string_view NameOf(std::size_t i) const { return plan_.PresentName(i); }

    bool CancelRequested() {
        if (!cancelled_ && observer_.CancelRequested()) cancelled_ = true;
        return cancelled_;
    }

    void Settle(std::size_t i, RenameOutcome outcome, SystemError error = kNoError) {
        result_.outcomes[i] = {outcome, error};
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

    const DecidedPlan& plan_;
    const std::vector<PlannedRename>& entries_;
    FileSystem& fileSystem_;
    RunObserver& observer_;
    std::vector<State> state_;
    std::vector<std::unique_ptr<FolderHandle>> folders_;  // by the plan's folder number
    std::vector<std::unique_ptr<Listing>> listings_;      // by folder, once needed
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

RunResult CarryOutPlan(const DecidedPlan& plan, FileSystem& fileSystem, RunObserver& observer) {
    return Execution(plan, fileSystem, observer).Run();
}

}  // namespace velloran
