#include "core/run/executor.h"

#include <algorithm>
#include <deque>
#include <limits>
#include <memory>
#include <optional>
#include <unordered_set>

#include "core/os/folders.h"
#include "core/os/system_errors.h"
#include "core/run/no_replace_rename.h"
#include "core/text/letter_case.h"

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

// The renames go in groups: each is announced whole (a journal puts it on
// the disk with one sync), then carried out. A group is a sequence of units,
// each a chain or a cycle of entries that stand in each other's way.
//
// The renames happen in the order announced, each at most once: a journal
// read back after a crash relies on it. Where the run has to do something
// else than announced (a cycle that breaks and puts its files back, a
// temporary name another program took meanwhile), it gives up what is
// announced and not yet tried, and announces what it does instead; units of
// the group that it gave up are gathered again.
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
        for (std::size_t next = 0; !cancelled_;) {
            const std::size_t groupStart = next;
            next = GatherGroup(next);
            if (units_.empty() || CancelRequested()) break;
            const std::size_t firstStep = announced_;
            const std::size_t attemptedBefore = attempted_;
            if (!AnnounceGroup()) break;
            std::size_t unit = 0;
            while (unit < units_.size() && !groupBroken_) {
                unitEnd_ = firstStep + units_[unit].firstStep + units_[unit].stepCount;
                CarryOut(units_[unit++]);
            }
            const std::size_t attemptedInGroup = attempted_ - attemptedBefore;
            GiveUpAnnounced();
            // Whatever the group had to give up is announced again: the next
            // group is no larger than what this one got done before it broke,
            // and grows again only as groups go through whole. So a run that
            // another program crosses again and again announces each rename a
            // few times at most, not the rest of the batch at each crossing.
            groupLimit_ = groupBroken_ ? std::max<std::size_t>(1, attemptedInGroup)
                                       : std::max(groupLimit_, 2 * groupLimit_);
            if (groupBroken_) {
                // Every entry before the group is settled; those of the
                // group that were given up are gathered again from its start.
                ReleaseUnits(unit);
                next = groupStart;
                while (next < order_.size() && state_[order_[next]] == State::Done) ++next;
            }
        }
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            if (state_[i] != State::Done) Settle(i, RenameOutcome::NotAttempted);
        }
        result_.cancelled = cancelled_;
        if (reported_ != done_ || done_ == 0) ReportProgress();
        return std::move(result_);
    }

private:
    // Walking: on the chain being followed; Planned: in the group at hand.
    enum class State : std::uint8_t { Pending, Walking, Planned, Done };

    // Entries [firstMember, firstMember + memberCount) of members_, renamed
    // by steps [firstStep, firstStep + stepCount) of the group. A chain's
    // members stand in the order of their renames; a cycle's in its order,
    // the one that steps aside first.
    struct Unit {
        bool cycle = false;
        std::size_t firstMember = 0;
        std::size_t memberCount = 0;
        std::size_t firstStep = 0;
        std::size_t stepCount = 0;
    };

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
        freeParking_.assign(folders_.size(), std::nullopt);
        claimsAnnounced_.assign(folders_.size(), 0);
        ignoresCase_.assign(folders_.size(), std::nullopt);
        OrderEntries();
        // A name already as asked is so only for a file (or folder, or
        // link) that is still there.
        for (const std::size_t i : alreadyNamed) {
            const auto& folder = folders_[plan_.FolderOf(i)];
            const bool there = folder && folder->KindOf(NameOf(i)).has_value();
            Settle(i, there ? RenameOutcome::AlreadyNamed : RenameOutcome::Failed);
        }
    }

    // The units of the next group, from the entry at `next` in the order of
    // the run on; returns where the group after it starts.
    std::size_t GatherGroup(std::size_t next) {
        units_.clear();
        members_.clear();
        steps_.clear();
        groupBroken_ = false;
        const std::size_t ahead =
            std::max<std::size_t>(1, std::min(observer_.AnnounceAhead(), groupLimit_));
        for (; next < order_.size() && steps_.size() < ahead; ++next) {
            if (state_[order_[next]] == State::Pending) FollowChainFrom(order_[next]);
        }
        return next;
    }

    // The entries in the order of the run: the plan's, except that the
    // files in deeper folders go first. A folder renamed in the same run as
    // files in it is renamed after them, so that a folder held by its path
    // (Windows) still finds them; a folder held open (Linux) finds them
    // either way.
    void OrderEntries() {
        std::vector<std::size_t> depth(folders_.size());
        for (std::size_t f = 0; f < depth.size(); ++f) {
            const std::string_view folder = plan_.Folder(f);
            depth[f] = static_cast<std::size_t>(
                std::count(folder.begin(), folder.end(), os::FolderSeparator()));
        }
        order_.resize(entries_.size());
        for (std::size_t i = 0; i < order_.size(); ++i) order_[i] = i;
        if (depth.size() < 2) return;
        std::stable_sort(order_.begin(), order_.end(), [&](std::size_t a, std::size_t b) {
            const bool aHasFolder = entries_[a].verdict == PlanVerdict::Rename;
            const bool bHasFolder = entries_[b].verdict == PlanVerdict::Rename;
            const std::size_t aDepth = aHasFolder ? depth[plan_.FolderOf(a)] : 0;
            const std::size_t bDepth = bHasFolder ? depth[plan_.FolderOf(b)] : 0;
            return aDepth > bDepth;
        });
    }

    // The entries of the units from `unit` on, which were given up, are to
    // be gathered again.
    void ReleaseUnits(std::size_t unit) {
        for (; unit < units_.size(); ++unit) {
            for (std::size_t k = 0; k < units_[unit].memberCount; ++k) {
                const std::size_t i = members_[units_[unit].firstMember + k];
                if (state_[i] == State::Planned) state_[i] = State::Pending;
            }
        }
    }

    // Follows the entries that stand in each other's way from `first` on,
    // up to one that waits for nobody, or for one done or in the group
    // already; the renames go from the far end back, so that every name is
    // free when it is needed. A chain that runs back into itself ends in a
    // cycle, which goes first.
    void FollowChainFrom(std::size_t first) {
        std::vector<std::size_t>& chain = chain_;
        chain.clear();
        std::size_t cycleStart = kNoEntry;
        for (std::size_t i = first;;) {
            state_[i] = State::Walking;
            chain.push_back(i);
            const std::size_t next = entries_[i].waitsFor;
            if (next == kNoEntry || state_[next] == State::Done || state_[next] == State::Planned) {
                break;
            }
            if (state_[next] == State::Walking) {
                cycleStart = static_cast<std::size_t>(std::find(chain.begin(), chain.end(), next) -
                                                      chain.begin());
                break;
            }
            i = next;
        }
        for (const std::size_t i : chain) state_[i] = State::Planned;
        std::size_t end = chain.size();
        if (cycleStart != kNoEntry) {
            PlanCycle(chain.begin() + static_cast<std::ptrdiff_t>(cycleStart), chain.end());
            end = cycleStart;
        }
        // The chain's renames from its far end; a member that only changes
        // its name's letter case where case does not count goes through a
        // temporary name, as a cycle of one, between the chain's others.
        Unit unit{false, members_.size(), 0, steps_.size(), 0};
        for (std::size_t k = end; k > 0; --k) {
            const std::size_t i = chain[k - 1];
            if (ChangesOnlyLetterCase(i)) {
                if (unit.memberCount > 0) units_.push_back(unit);
                const auto member = chain.begin() + static_cast<std::ptrdiff_t>(k - 1);
                PlanCycle(member, member + 1);
                unit = {false, members_.size(), 0, steps_.size(), 0};
                continue;
            }
            members_.push_back(i);
            steps_.push_back(StepOf(i));
            ++unit.memberCount;
            ++unit.stepCount;
        }
        if (unit.memberCount > 0) units_.push_back(unit);
    }

    // Whether entry i's new name is its present one in other letters, in a
    // folder whose file system does not tell them apart: no single rename
    // gives it, as the name counts as taken by the file itself.
    bool ChangesOnlyLetterCase(std::size_t i) {
        const std::string_view name = NameOf(i);
        const std::string_view newName = entries_[i].newName;
        const std::uint32_t folder = plan_.FolderOf(i);
        if (plan_.TargetFolderOf(i) != folder) return false;
        if (name == newName || !SameNameAnyCase(name, newName)) return false;
        if (folders_[folder] == nullptr) return false;
        if (!ignoresCase_[folder]) ignoresCase_[folder] = folders_[folder]->IgnoresCase();
        return *ignoresCase_[folder];
    }

    // Whether the name that the system found taken may be the file's own in
    // other letters, though the file system was not known to ignore letter
    // case, or folds more letters than SameNameAnyCase knows. Then the file
    // goes through a temporary name after all: once it has left, the name is
    // free if it was its own, and taken still if it was another file's,
    // which the no-replace rename then refuses.
    bool MayBeItsOwnName(std::size_t i) {
        if (plan_.TargetFolderOf(i) != plan_.FolderOf(i)) return false;
        if (!MayBeOneName(NameOf(i), entries_[i].newName)) return false;
        FolderHandle* folder = folders_[plan_.FolderOf(i)].get();
        if (folder == nullptr) return false;
        FileIdentity file;
        FileIdentity holder;
        if (folder->Identify(NameOf(i), file) && folder->Identify(entries_[i].newName, holder) &&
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
    void PlanCycle(std::vector<std::size_t>::const_iterator begin,
                   std::vector<std::size_t>::const_iterator end) {
        const std::size_t parked = *begin;
        const std::uint32_t folder = plan_.FolderOf(parked);
        const std::optional<std::string_view> parking = FreeParkingName(folder);
        if (!parking) {
            for (auto member = begin; member != end; ++member) {
                Settle(*member, RenameOutcome::Failed, os::NameTakenError());
            }
            return;
        }
        Unit unit{true, members_.size(), static_cast<std::size_t>(end - begin), steps_.size(), 0};
        members_.insert(members_.end(), begin, end);
        AddCycleSteps(unit, *parking, steps_);
        unit.stepCount = steps_.size() - unit.firstStep;
        units_.push_back(unit);
    }

    // The renames of a cycle through the temporary name `parking`; the file
    // that steps aside is named by its identity, as it moves twice.
    void AddCycleSteps(const Unit& unit, std::string_view parking, std::vector<RenameStep>& steps) {
        const std::size_t* members = members_.data() + unit.firstMember;
        const std::size_t parked = members[0];
        const std::uint32_t folder = plan_.FolderOf(parked);
        const std::optional<FileFingerprint> identity = FingerprintOf(folder, NameOf(parked));
        steps.push_back({folder, NameOf(parked), parking, identity, folder});
        for (std::size_t k = unit.memberCount - 1; k > 0; --k) steps.push_back(StepOf(members[k]));
        steps.push_back(
            {folder, parking, entries_[parked].newName, identity, plan_.TargetFolderOf(parked)});
    }

    // A temporary name for a cycle in the folder that nothing bears now; it
    // is free again once its cycle is through. nullopt when every one tried
    // is taken.
    std::optional<std::string_view> FreeParkingName(std::uint32_t folder) {
        if (freeParking_[folder]) return freeParking_[folder];
        FolderHandle* handle = folders_[folder].get();
        for (int attempt = 1; attempt <= kParkingTries; ++attempt) {
            std::string name = std::string(kParkingPrefix) + std::to_string(attempt) + ".tmp";
            if (handle != nullptr && handle->KindOf(name)) continue;
            freeParking_[folder] = parkingNames_.emplace_back(std::move(name));
            return freeParking_[folder];
        }
        return std::nullopt;
    }

    // By value: a detour adds units.
    void CarryOut(Unit unit) {
        if (!unit.cycle) {
            for (std::size_t k = 0; k < unit.memberCount; ++k) {
                if (CancelRequested()) return;
                const std::size_t i = members_[unit.firstMember + k];
                const SystemError error = DoNext(steps_[unit.firstStep + k]);
                if (os::IsNameTaken(error) && MayBeItsOwnName(i)) {
                    DetourThroughATemporaryName(unit, k, error);
                    return;
                }
                Settle(i, error == kNoError ? RenameOutcome::Renamed : RenameOutcome::Failed,
                       error);
            }
            return;
        }
        if (!CancelRequested()) CarryOutCycle(unit);
    }

    // Member k of the chain found its new name taken, perhaps by itself: it
    // goes again as a cycle of one, announced anew. The chain's members after
    // it, and the group's later units, are gathered again.
    void DetourThroughATemporaryName(const Unit& chain, std::size_t k, SystemError error) {
        for (std::size_t later = k + 1; later < chain.memberCount; ++later) {
            state_[members_[chain.firstMember + later]] = State::Pending;
        }
        groupBroken_ = true;
        const std::size_t i = members_[chain.firstMember + k];
        const std::optional<std::string_view> parking = FreeParkingName(plan_.FolderOf(i));
        if (!parking) {
            Settle(i, RenameOutcome::Failed, error);
            return;
        }
        Unit detour{true, members_.size(), 1, steps_.size(), 0};
        members_.push_back(i);
        AddCycleSteps(detour, *parking, steps_);
        detour.stepCount = steps_.size() - detour.firstStep;
        std::vector<RenameStep> anew(steps_.begin() + static_cast<std::ptrdiff_t>(detour.firstStep),
                                     steps_.end());
        if (!Announce(anew)) {
            Settle(i, RenameOutcome::Failed, error);
            return;
        }
        CarryOutCycle(detour);
    }

    // A failure undoes what was done; a file that another program keeps from
    // going back is reported under the name it bears.
    void CarryOutCycle(const Unit& unit) {
        const std::size_t* members = members_.data() + unit.firstMember;
        const std::size_t count = unit.memberCount;
        const std::size_t parked = members[0];
        const std::uint32_t folder = plan_.FolderOf(parked);
        const RenameStep* steps = steps_.data() + unit.firstStep;
        std::string_view parkedAt = steps[0].to;
        SystemError error = DoNext(steps[0]);
        // Another program took the temporary name meanwhile: the cycle goes
        // anew under another one.
        for (int attempt = 2; os::IsNameTaken(error) && attempt <= kParkingTries; ++attempt) {
            freeParking_[folder].reset();
            const std::optional<std::string_view> other = FreeParkingName(folder);
            std::vector<RenameStep> anew;
            if (other) AddCycleSteps(unit, *other, anew);
            if (!other || !Announce(anew)) break;
            cycleSteps_ = std::move(anew);
            steps = cycleSteps_.data();
            parkedAt = *other;
            error = DoNext(steps[0]);
        }
        if (error != kNoError || stopped_) {
            GiveUp(count);  // the rest of the cycle
            for (std::size_t k = 0; k < count; ++k)
                Settle(members[k], RenameOutcome::Failed, error);
            return;
        }

        std::size_t done = count;
        while (done > 1) {
            error = DoNext(steps[count - done + 1]);
            if (error != kNoError) break;
            --done;
        }
        if (done == 1) error = DoNext(steps[count]);
        if (done == 1 && error == kNoError) {
            for (std::size_t k = 0; k < count; ++k) Settle(members[k], RenameOutcome::Renamed);
            return;
        }
        PutBack(unit, done, parkedAt, steps[0].identity, error);
    }

    // The cycle broke at member `done` (or at its last rename, done == 1):
    // the members that moved go back, the parked one last. Every member
    // keeps its name, for the reason the cycle broke, unless another program
    // keeps it from going back.
    void PutBack(const Unit& unit, std::size_t done, std::string_view parkedAt,
                 const std::optional<FileFingerprint>& identity, SystemError broke) {
        const std::size_t* members = members_.data() + unit.firstMember;
        const std::size_t count = unit.memberCount;
        const std::size_t parked = members[0];
        const std::uint32_t folder = plan_.FolderOf(parked);
        for (std::size_t k = 1; k < done; ++k) Settle(members[k], RenameOutcome::Failed, broke);
        std::vector<RenameStep> back;
        for (std::size_t k = done; k < count; ++k) {
            const std::size_t i = members[k];
            back.push_back({plan_.TargetFolderOf(i), entries_[i].newName, NameOf(i),
                            FingerprintOf(plan_.TargetFolderOf(i), entries_[i].newName),
                            plan_.FolderOf(i)});
        }
        back.push_back({folder, parkedAt, NameOf(parked), identity, folder});
        const bool announced = Announce(back);
        for (std::size_t k = done; k < count; ++k) {
            const bool isBack = announced && DoNext(back[k - done]) == kNoError;
            Settle(members[k], isBack ? RenameOutcome::Failed : RenameOutcome::Renamed,
                   isBack ? broke : kNoError);
        }
        const SystemError parkedBack = announced ? DoNext(back.back()) : kNoError;
        if (announced && parkedBack == kNoError) {
            Settle(parked, RenameOutcome::Failed, broke);
        } else {
            freeParking_[folder].reset();
            result_.stranded.emplace_back(parked, std::string(parkedAt));
            Settle(parked, RenameOutcome::Stranded, parkedBack);
        }
    }

    // Whether a rename into the folder may go through a claim that its
    // announcement has to foresee: the folder lacks the other ways, or they
    // are not known yet.
    bool MayClaim(std::uint32_t folder) const {
        const FolderHandle* handle = folders_[folder].get();
        return handle != nullptr && handle->learned.noReplace != Offered::Yes &&
               handle->learned.links != Offered::Yes;
    }

    // The renames into folders that lack every other way, or whose ways are
    // not known yet, are announced as claims: so the batch's one sync covers
    // them, and a claim of the first renames into a folder costs no sync of
    // its own.
    void MarkClaims(std::vector<RenameStep>& steps) const {
        for (RenameStep& step : steps) step.claim = MayClaim(step.into);
    }

    bool AnnounceGroup() {
        MarkClaims(steps_);
        if (!observer_.Announce(announced_, steps_)) {
            stopped_ = true;
            cancelled_ = true;
            return false;
        }
        announced_ += steps_.size();
        return true;
    }

    // Renames of the unit at hand that differ from those announced with the
    // group, announced to be the next ones tried. What was announced before
    // and is not yet tried is given up first; when that holds renames of
    // later units, the group is broken off there, and its later units are
    // gathered again. False when the announcement is refused: nothing more
    // is done.
    bool Announce(std::vector<RenameStep>& steps) {
        if (stopped_) return false;
        if (announced_ > unitEnd_) groupBroken_ = true;
        GiveUpAnnounced();
        MarkClaims(steps);
        if (!observer_.Announce(announced_, steps)) {
            stopped_ = true;
            cancelled_ = true;
            return false;
        }
        announced_ += steps.size();
        unitEnd_ = announced_;
        return true;
    }

    // Entry i's rename, as the plan asks it, with the file's fingerprint.
    RenameStep StepOf(std::size_t i) const {
        return {plan_.FolderOf(i), NameOf(i), entries_[i].newName,
                FingerprintOf(plan_.FolderOf(i), NameOf(i)), plan_.TargetFolderOf(i)};
    }

    std::optional<FileFingerprint> FingerprintOf(std::uint32_t folder, std::string_view name) const {
        FolderHandle* handle = folders_[folder].get();
        return handle != nullptr ? handle->FingerprintOf(name) : std::nullopt;
    }

    // The next announced rename on disk; kNoError when done.
    SystemError DoNext(const RenameStep& step) {
        const std::size_t number = tried_++;
        ++attempted_;
        FolderHandle* folder = folders_[step.folder].get();
        FolderHandle* into = folders_[step.into].get();
        // A claim is announced before it is made, so that an empty file it
        // leaves behind is known for one of ours.
        if (!step.claim && MayClaim(step.into) && number >= claimsAnnounced_[step.into]) {
            if (!observer_.AnnounceClaims(number, announced_ - number)) {
                stopped_ = true;
                cancelled_ = true;
                observer_.NotDone(number, 1, kNoError);
                return os::StoppedError();
            }
            claimsAnnounced_[step.into] = announced_;
        }
        const SystemError error = folder == nullptr || into == nullptr
                                      ? os::NoSuchFileError()
                                      : RenameWithoutReplacing(*folder, step.from, *into, step.to);
        if (error == kNoError) {
            observer_.Moved(plan_.Folder(step.folder), step.from, step.to);
            if (step.folder < listings_.size() && listings_[step.folder]) {
                listings_[step.folder]->names.erase(std::string(step.from));
            }
            if (step.into < listings_.size() && listings_[step.into]) {
                listings_[step.into]->names.emplace(step.to);
            }
        } else {
            observer_.NotDone(number, 1, error);
        }
        return error;
    }

    // The next `count` announced renames (as far as there are) will not be
    // tried.
    void GiveUp(std::size_t count) {
        count = std::min(count, announced_ - tried_);
        if (count == 0) return;
        observer_.NotDone(tried_, count, kNoError);
        tried_ += count;
    }
    void GiveUpAnnounced() { GiveUp(announced_ - tried_); }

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
    std::vector<std::size_t> order_;                      // the entries in the order of the run
    std::vector<std::unique_ptr<FolderHandle>> folders_;  // by the plan's folder number
    std::vector<std::optional<bool>> ignoresCase_;        // by folder, once asked
    // By folder: the announced renames into it below this number have their
    // claims announced.
    std::vector<std::size_t> claimsAnnounced_;
    std::vector<std::unique_ptr<Listing>> listings_;      // by folder, once needed
    // By folder: a temporary name known to be free, a view into parkingNames_.
    std::vector<std::optional<std::string_view>> freeParking_;
    std::deque<std::string> parkingNames_;
    std::vector<std::size_t> chain_;  // the chain being followed
    std::vector<Unit> units_;         // the group at hand
    std::vector<std::size_t> members_;
    std::vector<RenameStep> steps_;
    std::vector<RenameStep> cycleSteps_;  // a cycle's renames announced anew
    std::size_t unitEnd_ = 0;             // one past the number of the unit's last rename
    // The most renames the next group gathers beyond the observer's wish:
    // small after a group broke off, doubled after each that went through.
    std::size_t groupLimit_ = std::numeric_limits<std::size_t>::max() / 2;
    std::size_t announced_ = 0;           // renames announced so far
    std::size_t tried_ = 0;               // of them, tried or given up
    std::size_t attempted_ = 0;           // renames tried on disk
    bool groupBroken_ = false;
    RunResult result_;
    bool cancelled_ = false;
    bool stopped_ = false;  // an announcement was refused: nothing more is done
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
