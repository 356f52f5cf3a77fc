/*
 * Decides which entries of a plan may be renamed, writing verdicts into the plan without touching
 * the disk. One pass records who bears each name now, the next lets entries claim new names, and
 * the last takes back claims on names that turn out not to be given up. Each pass relies on the
 * tables and verdicts left by the one before, so their order is fixed.
 */
#include "rename_plan.h"

#include <string_view>
#include <unordered_map>
#include <vector>

#include "name_key.h"
#include "path.h"

namespace velloran {

namespace {

bool BearsAFile(PlanVerdict verdict) {
    return verdict != PlanVerdict::NotFound;
}

void Refuse(PlannedRename& entry, Refusal refusal) {
    entry.verdict = PlanVerdict::Refused;
    entry.refusal = refusal;
}

class ConflictDecision {
public:
    // The size of present_ is read through entries_, which therefore has to stay declared before
    // it.
    explicit ConflictDecision(RenamePlan& plan)
        : entries_(plan.entries), present_(entries_.size()) {
        bearer_.reserve(entries_.size());
        claimant_.reserve(entries_.size());
    }

    void decide() {
        findPresentNames();
        claimNewNames();
        refuseWhatStaysBlocked();
    }

private:
    // Which entry bears which name now; a path chosen again is its first entry.
    void findPresentNames() {
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            PlannedRename& entry = entries_[i];
            if (!BearsAFile(entry.verdict)) continue;
            const std::string_view path = entry.OldPath;
            const std::size_t start = NameStart(path);
            present_[i] = {folders_.NumberOf(path.substr(0, start)), path.substr(start)};
            // try_emplace leaves an existing key alone, so the first entry of a path stays its
            // bearer and later ones learn its index.
            const auto [first, added] = bearer_.try_emplace(present_[i], i);
            if (!added) {
                if (entry.verdict != PlanVerdict::NoNumber) {
                    Refuse(entry, Refusal::ChosenTwice);
                    entry.sameAs = first->second;
                }
            } else if (entry.verdict == PlanVerdict::Rename && present_[i].name == entry.NewName) {
                entry.verdict = PlanVerdict::AlreadyNamed;
            }
        }
    }

    // In the mode's order: the first file offered a free name gets it.
    void claimNewNames() {
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            PlannedRename& entry = entries_[i];
            if (entry.verdict != PlanVerdict::Rename) continue;
            const NameKey target{present_[i].folder, entry.NewName};
            // A name borne by an entry still due to be renamed may be claimed, as that file is
            // expected to leave it. The bearer can still be refused later in this loop, which the
            // last pass makes good.
            if (const auto holder = bearer_.find(target); holder != bearer_.end()) {
                const PlanVerdict held = entries_[holder->second].verdict;
                if (held == PlanVerdict::AlreadyNamed) {
                    Refuse(entry, Refusal::NameKept);
                    continue;
                }
                if (held != PlanVerdict::Rename) {
                    Refuse(entry, Refusal::NameStaysTaken);
                    continue;
                }
            }
            if (!claimant_.try_emplace(target, i).second) Refuse(entry, Refusal::NameClaimed);
        }
    }

    // A file that stays keeps its name taken for whoever claimed it, and
    // that one stays in turn.
    void refuseWhatStaysBlocked() {
        // Repeats of a path are left out: their first entry speaks for the file, and a repeat
        // would block a name that this entry may be giving up.
        std::vector<std::size_t> staying;
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            const PlanVerdict verdict = entries_[i].verdict;
            if (BearsAFile(verdict) && verdict != PlanVerdict::Rename &&
                entries_[i].refusal != Refusal::ChosenTwice) {
                staying.push_back(i);
            }
        }
        // Take x to y, y to z, and z already named. x claims y while y is still to move, then y is
        // refused because z is kept. Here y is popped, its claimant x is refused and pushed in
        // turn, so whoever claimed x would follow. An entry is pushed only as it changes from
        // Rename to Refused, so the loop ends.
        while (!staying.empty()) {
            const std::size_t holder = staying.back();
            staying.pop_back();
            const auto claim = claimant_.find(present_[holder]);
            if (claim == claimant_.end()) continue;
            PlannedRename& claimer = entries_[claim->second];
            if (claimer.verdict != PlanVerdict::Rename) continue;
            Refuse(claimer, Refusal::NameStaysTaken);
            staying.push_back(claim->second);
        }
    }

    std::vector<PlannedRename>& entries_;
    std::vector<NameKey> present_;  // the name each entry's file bears now
    FolderNumbers folders_;
    // Present name to the first entry bearing it.
    std::unordered_map<NameKey, std::size_t, NameKeyHash> bearer_;
    // New name to the one entry it was granted to.
    std::unordered_map<NameKey, std::size_t, NameKeyHash> claimant_;
};

}  // namespace

void DecideConflicts(RenamePlan& plan) {
    ConflictDecision(plan).decide();
}

}  // namespace velloran
