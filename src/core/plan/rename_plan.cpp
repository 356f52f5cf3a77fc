#include "core/plan/rename_plan.h"

#include <string_view>
#include <utility>
#include <vector>

#include "core/plan/name_index.h"
#include "core/text/path.h"

namespace velloran {

namespace {

bool BearsAFile(PlanVerdict verdict) {
    return verdict != PlanVerdict::NotFound;
}

void Refuse(PlannedRename& entry, Refusal refusal) {
    entry.verdict = PlanVerdict::Refused;
    entry.refusal = refusal;
}

// The name an entry's file bears now.
struct PresentNameKey {
    const std::vector<NamePlace>* places;
    const std::vector<PlannedRename>* entries;
    NameKey operator()(std::size_t entry) const {
        return (*places)[entry].KeyIn((*entries)[entry].oldPath);
    }
};

// The name an entry is offered, in its file's folder.
struct OfferedNameKey {
    const std::vector<NamePlace>* places;
    const std::vector<PlannedRename>* entries;
    NameKey operator()(std::size_t entry) const {
        return {(*places)[entry].folder, (*entries)[entry].newName};
    }
};

class ConflictDecision {
public:
    ConflictDecision(std::vector<PlannedRename>& entries, std::vector<NamePlace>& places)
        : entries_(entries),
          places_(places),
          bearer_(entries_.size(), PresentNameKey{&places_, &entries_}),
          claimant_(entries_.size(), OfferedNameKey{&places_, &entries_}) {}

    void Decide() {
        places_.assign(entries_.size(), NamePlace{});
        FindPresentNames();
        ClaimNewNames();
        RefuseWhatStaysBlocked();
        FindWhoWaitsForWhom();
    }

private:
    // Which entry bears which name now; a path chosen again is its first entry.
    void FindPresentNames() {
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            PlannedRename& entry = entries_[i];
            if (!BearsAFile(entry.verdict)) continue;
            const std::string_view path = entry.oldPath;
            const std::size_t start = NameStart(path);
            places_[i] = {folders_.NumberOf(path.substr(0, start)),
                          static_cast<std::uint32_t>(start)};
            if (places_[i].folder == firstOfFolder_.size()) firstOfFolder_.push_back(i);
            const std::size_t first = bearer_.Insert(PresentName(i), i);
            if (first != i) {
                if (entry.verdict != PlanVerdict::NoNumber) {
                    Refuse(entry, Refusal::ChosenTwice);
                    entry.sameAs = first;
                }
            } else if (entry.verdict == PlanVerdict::Rename &&
                       PresentName(i).name == entry.newName) {
                entry.verdict = PlanVerdict::AlreadyNamed;
            }
        }
    }

    // In the mode's order: the first file offered a free name gets it.
    void ClaimNewNames() {
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            PlannedRename& entry = entries_[i];
            if (entry.verdict != PlanVerdict::Rename) continue;
            const NameKey target{places_[i].folder, entry.newName};
            const std::size_t holder = bearer_.Find(target);
            if (holder != kNoEntry) {
                entry.waitsFor = holder;  // kept if both end up renamed
                const PlanVerdict held = entries_[holder].verdict;
                if (held == PlanVerdict::AlreadyNamed) {
                    Refuse(entry, Refusal::NameKept);
                    continue;
                }
                if (held != PlanVerdict::Rename) {
                    Refuse(entry, Refusal::NameStaysTaken);
                    continue;
                }
            }
            if (claimant_.Insert(target, i) != i) Refuse(entry, Refusal::NameClaimed);
        }
    }

    // A file that stays keeps its name taken for whoever claimed it, and
    // that one stays in turn.
    void RefuseWhatStaysBlocked() {
        std::vector<std::size_t> staying;
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            const PlanVerdict verdict = entries_[i].verdict;
            if (BearsAFile(verdict) && verdict != PlanVerdict::Rename &&
                entries_[i].refusal != Refusal::ChosenTwice) {
                staying.push_back(i);
            }
        }
        while (!staying.empty()) {
            const std::size_t holder = staying.back();
            staying.pop_back();
            const std::size_t claim = claimant_.Find(PresentName(holder));
            if (claim == kNoEntry) continue;
            PlannedRename& claimer = entries_[claim];
            if (claimer.verdict != PlanVerdict::Rename) continue;
            Refuse(claimer, Refusal::NameStaysTaken);
            staying.push_back(claim);
        }
    }

    // An entry waits for the holder of its new name when both are renamed.
    void FindWhoWaitsForWhom() {
        for (PlannedRename& entry : entries_) {
            if (entry.waitsFor == kNoEntry) continue;
            if (entry.verdict != PlanVerdict::Rename ||
                entries_[entry.waitsFor].verdict != PlanVerdict::Rename) {
                entry.waitsFor = kNoEntry;
            }
        }
    }

public:
    // The first entry in each folder, by folder number.
    const std::vector<std::size_t>& FirstOfFolder() const { return firstOfFolder_; }

private:
    NameKey PresentName(std::size_t entry) const {
        return places_[entry].KeyIn(entries_[entry].oldPath);
    }

    std::vector<PlannedRename>& entries_;
    std::vector<NamePlace>& places_;  // where each entry's file lies now
    FolderNumbers folders_;
    std::vector<std::size_t> firstOfFolder_;
    NameIndex<PresentNameKey> bearer_;    // who bears which name now
    NameIndex<OfferedNameKey> claimant_;  // who gets which new name
};

}  // namespace

std::string_view ModeName(PlanKind kind) {
    switch (kind) {
        case PlanKind::RenameByNumber:
            return "rename";
        case PlanKind::Renumber:
            return "renumber";
        case PlanKind::CacheRestore:
            return "cache";
    }
    return {};
}

std::optional<PlanKind> ModeNamed(std::string_view name) {
    for (const PlanKind kind :
         {PlanKind::RenameByNumber, PlanKind::Renumber, PlanKind::CacheRestore}) {
        if (ModeName(kind) == name) return kind;
    }
    return std::nullopt;
}

DecidedPlan DecideConflicts(RenamePlan plan) {
    DecidedPlan decided;
    decided.kind_ = plan.kind;
    decided.entries_ = std::move(plan.entries);
    ConflictDecision decision(decided.entries_, decided.places_);
    decision.Decide();
    for (const std::size_t entry : decision.FirstOfFolder()) {
        decided.folders_.push_back({entry, decided.places_[entry].nameStart});
    }
    return decided;
}

std::string_view DecidedPlan::Folder(std::size_t folder) const {
    const FolderText& text = folders_[folder];
    return std::string_view(entries_[text.entry].oldPath).substr(0, text.length);
}

std::string_view DecidedPlan::PresentName(std::size_t entry) const {
    return std::string_view(entries_[entry].oldPath).substr(places_[entry].nameStart);
}

}  // namespace velloran
