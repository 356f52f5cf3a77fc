#include "core/plan/rename_plan.h"

#include <string_view>
#include <utility>
#include <vector>

#include "core/os/folders.h"
#include "core/plan/name_index.h"
#include "core/text/letter_case.h"

namespace velloran {

namespace {

bool BearsAFile(PlanVerdict verdict) {
    return verdict != PlanVerdict::NotFound;
}

// No entry, in the tables of 32-bit entry numbers that are kept per name.
constexpr std::uint32_t kNoFirst = static_cast<std::uint32_t>(-1);

void Refuse(PlannedRename& entry, Refusal refusal) {
    entry.verdict = PlanVerdict::Refused;
    entry.refusal = refusal;
}

// What bears the entry's name as its mode needs it, or kNoName: the number
// modes rename whatever bears the name (a file, a folder, a link), the
// cache only a cached file (a regular file, or a link to one).
FolderSurvey::NameId FileThere(PlanKind kind, FolderSurvey& survey, const NameKey& key) {
    const FolderSurvey::NameId name = survey.Find(key);
    if (kind == PlanKind::CacheRestore && name != FolderSurvey::kNoName &&
        !survey.HoldsFile(name)) {
        return FolderSurvey::kNoName;
    }
    return name;
}

// Whether a new name can be given at all: one the system allows, and not
// longer than any file system allows.
Refusal UnusableName(std::string_view name) {
    if (!os::IsLegalName(name)) return Refusal::NotABareName;
    // No name of that many bytes has more characters.
    if (name.size() > kLongestName && CharacterCount(name) > kLongestName) {
        return Refusal::NameTooLong;
    }
    return Refusal::None;
}

// The name an entry is offered, in the folder it goes to.
struct OfferedNameKey {
    const std::vector<NamePlace>* targets;
    const std::vector<PlannedRename>* entries;
    NameKey operator()(std::size_t entry) const {
        const NamePlace& target = (*targets)[entry];
        return {target.folder, (*entries)[entry].newName, target.ignoresCase};
    }
};

class ConflictDecision {
public:
    ConflictDecision(PlanKind kind, std::vector<PlannedRename>& entries,
                     const std::vector<NamePlace>& places, const std::vector<NamePlace>& targets,
                     const std::vector<FolderSurvey::NameId>& present, FolderSurvey& survey)
        : kind_(kind),
          entries_(entries),
          places_(places),
          targets_(targets),
          present_(present),
          survey_(survey),
          bearer_(survey.NameCount(), kNoFirst),
          claimant_(entries_.size(), OfferedNameKey{&targets_, &entries_}),
          first_(entries_.size()),
          holder_(entries_.size()),
          given_(entries_.size(), false) {}

    void Decide() {
        FindPresentNames();
        RefuseUnusableNames();
        ClaimNewNames();
        RefuseWhatStaysBlocked();
        NameWhoHasEachFile();
        FindWhoWaitsForWhom();
    }

private:
    // Which entry bears which name now: the first entry of each file. A
    // later choice of a file is offered its first choice's name.
    void FindPresentNames() {
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            PlannedRename& entry = entries_[i];
            first_[i] = entry.sameAs != kNoEntry ? entry.sameAs : i;
            holder_[i] = i;
            if (!BearsAFile(entry.verdict)) continue;
            if (first_[i] != i) {
                if (entry.verdict == PlanVerdict::SameFile) {
                    entry.newName = entries_[first_[i]].newName;
                }
                continue;
            }
            bearer_[present_[i]] = static_cast<std::uint32_t>(i);
            if (entry.verdict == PlanVerdict::Rename && BearsItsNewName(i)) {
                entry.verdict = PlanVerdict::AlreadyNamed;
            }
            // A cache entry that names its own cached file (K=K.uxx) asks
            // nothing of it: a later line of the key gets its turn.
            given_[i] =
                entry.verdict == PlanVerdict::AlreadyNamed && kind_ != PlanKind::CacheRestore;
        }
    }

    void RefuseUnusableNames() {
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            PlannedRename& entry = entries_[i];
            if (entry.verdict != PlanVerdict::Rename) continue;
            Refusal refusal = UnusableName(entry.newName);
            if (refusal == Refusal::None &&
                !survey_.OnOneVolume(places_[i].folder, targets_[i].folder)) {
                refusal = Refusal::OtherVolume;
            }
            if (refusal != Refusal::None) Refuse(entry, refusal);
        }
    }

    // In the mode's order: the first file offered a free name gets it.
    void ClaimNewNames() {
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            PlannedRename& entry = entries_[i];
            const std::size_t first = first_[i];
            if (kind_ == PlanKind::CacheRestore && first != i && BearsAFile(entry.verdict)) {
                // A key listed again: its turn, unless an earlier entry has the file.
                if (given_[first]) {
                    Refuse(entry, Refusal::ChosenTwice);
                    continue;
                }
                if (entry.verdict == PlanVerdict::Rename && BearsItsNewName(i)) {
                    entry.verdict = PlanVerdict::AlreadyNamed;
                    Give(first, i);
                    continue;
                }
            }
            if (entry.verdict == PlanVerdict::Rename && Claim(i)) Give(first, i);
        }
    }

    // Whether entry i gets its new name, as far as the claims before it and
    // the names its folder holds tell; refuses it if not.
    bool Claim(std::size_t i) {
        PlannedRename& entry = entries_[i];
        const NameKey target{targets_[i].folder, entry.newName, targets_[i].ignoresCase};
        const std::size_t bearer = BearerOf(survey_.Held(target));
        if (bearer == kNotChosen) {
            Refuse(entry, Refusal::NameTaken);
            return false;
        }
        if (bearer != kNoEntry && bearer != first_[i]) {
            // Another chosen file bears the name; i's own name in other
            // letter case is just a rename.
            const std::size_t holder = holder_[bearer];
            entry.waitsFor = holder;  // kept if both end up renamed
            const PlanVerdict held = entries_[holder].verdict;
            if (held == PlanVerdict::AlreadyNamed) {
                Refuse(entry, Refusal::NameKept);
                return false;
            }
            if (held != PlanVerdict::Rename) {
                Refuse(entry, Refusal::NameStaysTaken);
                return false;
            }
        }
        if (claimant_.Insert(target, i) != i) {
            Refuse(entry, Refusal::NameClaimed);
            return false;
        }
        return true;
    }

    // Entry i has its file (first's) now: the file bears the name it asks.
    void Give(std::size_t first, std::size_t i) {
        given_[first] = true;
        holder_[first] = i;
    }

    // A file that stays keeps its name taken for whoever claimed it, and
    // that one stays in turn.
    void RefuseWhatStaysBlocked() {
        std::vector<std::size_t> staying;
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            const PlanVerdict verdict = entries_[i].verdict;
            if (BearsAFile(verdict) && verdict != PlanVerdict::Rename &&
                verdict != PlanVerdict::SameFile && holder_[first_[i]] == i) {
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

    // Every entry of a file that another entry has names that one.
    void NameWhoHasEachFile() {
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            if (!BearsAFile(entries_[i].verdict)) continue;
            const std::size_t holder = holder_[first_[i]];
            entries_[i].sameAs = holder != i ? holder : kNoEntry;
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

    NameKey PresentName(std::size_t entry) const {
        return places_[entry].KeyIn(entries_[entry].oldPath);
    }

    // Whether the entry's file bears its new name, byte for byte, in the
    // folder where it is to bear it.
    bool BearsItsNewName(std::size_t entry) const {
        return targets_[entry].folder == places_[entry].folder &&
               PresentName(entry).name == entries_[entry].newName;
    }

    // The first entry of the file that bears the name, kNotChosen when no
    // chosen file does, kNoEntry when nothing bears it.
    static constexpr std::size_t kNotChosen = kNoEntry - 1;
    std::size_t BearerOf(FolderSurvey::NameId name) const {
        if (name == FolderSurvey::kNoName) return kNoEntry;
        // A name the survey learnt only now bears no chosen file.
        if (name >= bearer_.size() || bearer_[name] == kNoFirst) return kNotChosen;
        return bearer_[name];
    }

    const PlanKind kind_;
    std::vector<PlannedRename>& entries_;
    const std::vector<NamePlace>& places_;              // where each entry's file lies now
    const std::vector<NamePlace>& targets_;             // where each entry's new name goes
    const std::vector<FolderSurvey::NameId>& present_;  // the name each entry's file bears
    FolderSurvey& survey_;
    std::vector<std::uint32_t> bearer_;   // by name: the first entry of the file that bears it
    NameIndex<OfferedNameKey> claimant_;  // who gets which new name
    std::vector<std::size_t> first_;      // the first entry of each entry's file
    std::vector<std::size_t> holder_;     // by first entry: the entry that has the file
    std::vector<bool> given_;             // by first entry: an entry has the file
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
        case PlanKind::Undo:
            return "undo";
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

LocatedPlan::LocatedPlan(FileSystem& fileSystem)
    : survey_(std::make_unique<FolderSurvey>(fileSystem)) {}
LocatedPlan::LocatedPlan(LocatedPlan&&) noexcept = default;
LocatedPlan& LocatedPlan::operator=(LocatedPlan&&) noexcept = default;
LocatedPlan::~LocatedPlan() = default;

LocatedPlan LocateFiles(RenamePlan plan, FileSystem& fileSystem) {
    LocatedPlan located(fileSystem);
    located.kind_ = plan.kind;
    std::vector<PlannedRename>& entries = located.entries_ = std::move(plan.entries);
    std::vector<NamePlace>& places = located.places_;
    std::vector<FolderSurvey::NameId>& present = located.present_;
    FolderSurvey& survey = *located.survey_;
    std::vector<NamePlace>& targets = located.targets_;
    places.assign(entries.size(), NamePlace{});
    targets.assign(entries.size(), NamePlace{});
    present.assign(entries.size(), FolderSurvey::kNoName);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        PlannedRename& entry = entries[i];
        if (!BearsAFile(entry.verdict)) continue;
        places[i] = survey.PlaceOf(entry.oldPath);
        targets[i] = entry.newFolder.empty() ? places[i] : survey.PlaceOf(entry.newFolder);
        present[i] = FileThere(plan.kind, survey, places[i].KeyIn(entry.oldPath));
        if (present[i] == FolderSurvey::kNoName) entry.verdict = PlanVerdict::NotFound;
    }
    // One name, one file: a later entry of it goes with the first.
    std::vector<std::uint32_t> firstOfName(survey.NameCount(), kNoFirst);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (present[i] == FolderSurvey::kNoName) continue;
        std::uint32_t& first = firstOfName[present[i]];
        if (first == kNoFirst) {
            first = static_cast<std::uint32_t>(i);
            continue;
        }
        PlannedRename& entry = entries[i];
        entry.sameAs = first;
        if (plan.kind != PlanKind::CacheRestore && entry.verdict == PlanVerdict::Rename) {
            entry.verdict = PlanVerdict::SameFile;
        }
    }
    return located;
}

DecidedPlan DecideConflicts(LocatedPlan plan) {
    ConflictDecision(plan.kind_, plan.entries_, plan.places_, plan.targets_, plan.present_,
                     *plan.survey_)
        .Decide();
    DecidedPlan decided;
    decided.kind_ = plan.kind_;
    decided.entries_ = std::move(plan.entries_);
    decided.places_ = std::move(plan.places_);
    decided.targets_ = std::move(plan.targets_);
    decided.folders_ = plan.survey_->TakeFolderTexts();
    return decided;
}

DecidedPlan DecideConflicts(RenamePlan plan, FileSystem& fileSystem) {
    return DecideConflicts(LocateFiles(std::move(plan), fileSystem));
}

std::string_view DecidedPlan::PresentName(std::size_t entry) const {
    return std::string_view(entries_[entry].oldPath).substr(places_[entry].nameStart);
}

}  // namespace velloran
