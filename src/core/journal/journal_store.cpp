/*
 * Names journals by start time, condenses each into a PastRun and picks runs out of the folder
 * listing for undo, history and pruning. Journals() supplies paths sorted newest first, and the
 * query methods read each path through SummarizeJournal, skipping what yields no summary. UndoneOf
 * and AwaitsTakingBack turn what was read into decisions, which InterruptedRun and Prune share.
 * Create prunes before it makes a new journal, so the new file is never among those weighed for
 * removal. The store caches nothing: each call reads the folder again.
 */
#include "core/journal/journal_store.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "core/core_texts.h"
#include "core/errors.h"
#include "core/journal/journal_record.h"
#include "core/journal/journal_time.h"
#include "core/journal/undo_plan.h"
#include "core/os/user_settings.h"
#include "core/run/run_status.h"

namespace velloran {

namespace {

constexpr std::string_view kSuffix = ".journal";
// "2026-12-15T14-54-00Z" "-001" ".journal"
constexpr std::size_t kTimeLength = 20;
// 20 + 4 + 8 = 32 characters; StartOfName rejects a name of any other length before it looks at
// single characters.
constexpr std::size_t kNameLength = kTimeLength + 4 + kSuffix.size();
constexpr int kMostPerSecond = 999;

// The padding to three digits keeps the names sorting as text within one second: -002 comes before
// -010. With count at most 999, the suffix fills 5 of the 8 bytes, its terminator included.
std::string JournalName(std::int64_t started, int count) {
    std::string name = UtcTimeText(started);
    std::replace(name.begin(), name.end(), ':', '-');
    char suffix[8];
    std::snprintf(suffix, sizeof suffix, "-%03d", count);
    return name.append(suffix).append(kSuffix);
}

// When the run of a journal so named began; nullopt for any other name.
std::optional<std::int64_t> StartOfName(std::string_view name) {
    if (name.size() != kNameLength || !name.ends_with(kSuffix)) return std::nullopt;
    std::string time(name.substr(0, kTimeLength));
    // Only these two dashes stand in for colons. They are turned back so that ParseUtcTime can
    // check the rest, which also rejects impossible dates.
    if (time[13] != '-' || time[16] != '-') return std::nullopt;
    time[13] = ':';
    time[16] = ':';
    return ParseUtcTime(time);
}

// How many files an interrupted run left under new names, as the disk
// shows them: the journal announces a batch of renames before the first of
// them, so a crash leaves renames announced that never happened. A file
// that is gone since counts as renamed.
std::size_t RenamesStanding(const std::string& path, FileSystem& fileSystem,
                            std::size_t announced) {
    try {
        const UndoPlan plan = PlanUndo(ReadJournal(path, fileSystem), fileSystem);
        // What the undo plan would move back still bears its new name; adding the files that are
        // gone gives the count. Planning reads the disk but renames nothing here.
        return plan.plan.entries.size() + plan.gone.size();
    } catch (const RunError&) {
        // Without a plan the count from the journal stands, which may be too high but still lets
        // the run be offered.
        return announced;
    }
}

}  // namespace

Undone UndoneOf(const JournalRecord& journal) {
    if (journal.undos.empty()) return Undone::No;
    const UndoRecord& last = journal.undos.back();
    // The reversals follow the run's own renames in the same list, so a run of 3 is wholly undone
    // at 6 entries; with 5, one rename still stands.
    if (last.started.empty()) {
        // Version 1 marked each rename it reversed.
        return journal.renames.size() >= 2 * journal.runRenames ? Undone::Wholly : Undone::Partly;
    }
    // An undo that did not end has no status, and an empty optional equals no number, so it counts
    // as Partly.
    return last.status == kEveryFileAsAsked ? Undone::Wholly : Undone::Partly;
}

std::optional<PastRun> SummarizeJournal(const std::string& path, FileSystem& fileSystem) {
    JournalRecord journal;
    try {
        journal = ReadJournal(path, fileSystem);
    } catch (const RunError&) {
        // A journal that cannot be opened, perhaps removed since the folder was listed, is passed
        // over by the callers instead of ending their whole listing.
        return std::nullopt;
    }
    // A run that a crash cut before it announced anything did nothing.
    if (!journal.readable && !journal.damage) return std::nullopt;
    PastRun summary;
    summary.damage = journal.damage;
    summary.path = path;
    summary.started = ParseUtcTime(journal.started);
    summary.program = journal.program;
    summary.mode = journal.mode;
    summary.place = journal.indexPath         ? *journal.indexPath
                    : journal.folders.empty() ? std::string()
                                              : journal.folders.front();
    summary.folders = journal.folders.size();
    // Asked before the end status: an undo in progress holds the journal of a run that may have
    // finished long ago, and that must show as Running. If neither branch applies, end keeps its
    // default, Finished.
    if (fileSystem.Journals().InUse(path)) {
        summary.end = RunEnd::Running;
    } else if (!journal.endStatus) {
        summary.end = RunEnd::Interrupted;
    }
    if (journal.endStatus) {
        summary.renamed = journal.renamed;
    } else {
        // No end line gives a total, so the run's announced renames are counted, Maybe included.
        // The range stops at runRenames because the undos' renames come after it and would be
        // counted as well.
        summary.renamed = static_cast<std::size_t>(
            std::count_if(journal.renames.begin(),
                          journal.renames.begin() + static_cast<std::ptrdiff_t>(journal.runRenames),
                          [](const JournalRename& r) { return r.known != RenameKnown::NotDone; }));
    }
    summary.undone = UndoneOf(journal);
    summary.kept = journal.kept;
    summary.undoCutShort = !journal.undos.empty() && !journal.undos.back().status;
    return summary;
}

bool AwaitsTakingBack(const PastRun& run) {
    // An undo that ended but left some files behind does not qualify: it is Partly with
    // undoCutShort false, so the user is not asked again at each start.
    return run.end == RunEnd::Interrupted && !run.kept &&
           (run.undone == Undone::No || (run.undone == Undone::Partly && run.undoCutShort));
}

JournalStore::JournalStore(std::string folder, FileSystem& fileSystem)
    : folder_(std::move(folder)), fileSystem_(fileSystem) {}

JournalStore JournalStore::OfUser(FileSystem& fileSystem) {
    return JournalStore(os::UserStateFolder(), fileSystem);
}

std::unique_ptr<RunJournal> JournalStore::Create(const JournalHead& head) const {
    // One reading of the clock serves both the pruning and the name, so every attempt below
    // differs only in its count.
    const std::int64_t now = SecondsNow();
    Prune(now);
    for (int count = 1; count <= kMostPerSecond; ++count) {
        if (std::unique_ptr<RunJournal> journal = RunJournal::CreateUnlessTaken(
                folder_ + JournalName(now, count), head, fileSystem_)) {
            return journal;
        }
    }
    throw RunError(TextOf(CoreText::NoNewJournal, {folder_}));
}

std::vector<std::string> JournalStore::Journals() const {
    std::vector<std::string> names;
    if (const std::unique_ptr<FolderHandle> folder = fileSystem_.Journals().OpenFolder(folder_)) {
        folder->ListFiles([&](std::string_view name) {
            if (StartOfName(name)) names.emplace_back(name);
        });
    }
    // Bare names have a fixed width with the largest unit first, so descending text order is
    // newest first. Callers rely on it for numbering, for the latest run and for what Prune keeps.
    std::sort(names.begin(), names.end(), std::greater<>());
    for (std::string& name : names) name.insert(0, folder_);
    return names;
}

std::vector<PastRun> JournalStore::History() const {
    std::vector<PastRun> runs;
    for (const std::string& path : Journals()) {
        std::optional<PastRun> summary = SummarizeJournal(path, fileSystem_);
        if (!summary) continue;
        // Numbers go only to journals that gave a summary, so skipped files leave no gaps.
        // LatestNotUndone counts the same way, which makes its number match the one shown here.
        summary->number = runs.size() + 1;
        runs.push_back(std::move(*summary));
    }
    return runs;
}

std::optional<PastRun> JournalStore::LatestNotUndone() const {
    std::size_t number = 0;
    for (const std::string& path : Journals()) {
        std::optional<PastRun> summary = SummarizeJournal(path, fileSystem_);
        if (!summary) continue;
        summary->number = ++number;
        // Runs already undone are passed over but still use up a number: if the newest is wholly
        // undone, the next is returned as 2.
        if (summary->undone != Undone::Wholly) return summary;
    }
    return std::nullopt;
}

std::optional<PastRun> JournalStore::InterruptedRun() const {
    for (const std::string& path : Journals()) {
        std::optional<PastRun> summary = SummarizeJournal(path, fileSystem_);
        if (!summary) continue;
        summary->number = 1;
        if (AwaitsTakingBack(*summary)) {
            // Replaces the journal's count with what the disk shows. It reads the journal again
            // and plans an undo, so it is done only for a run that will be offered.
            summary->renamed = RenamesStanding(path, fileSystem_, summary->renamed);
            return summary;
        }
        // The first journal with a summary decides; an older interrupted run behind it is not
        // looked for.
        return std::nullopt;
    }
    return std::nullopt;
}

void JournalStore::Prune(std::int64_t now) const {
    const std::vector<std::string> journals = Journals();
    // With 50 journals or fewer nothing can go, whatever their age.
    if (journals.size() <= kKeptRuns) return;
    const std::unique_ptr<FolderHandle> folder = fileSystem_.Journals().OpenFolder(folder_);
    if (!folder) return;
    for (std::size_t i = kKeptRuns; i < journals.size(); ++i) {
        const std::string name = journals[i].substr(folder_.size());
        const std::optional<std::int64_t> started = StartOfName(name);
        // Both limits must be passed: the 51st journal stays if it began within the last 30 days,
        // or exactly 30 days ago. The name alone answers this, so young journals are not read.
        if (!started || *started >= now - kKeptSeconds) continue;
        const std::optional<PastRun> summary = SummarizeJournal(journals[i], fileSystem_);
        // A file without a summary has nothing here to protect it and is removed once it is old
        // enough.
        if (summary && (summary->end == RunEnd::Running || AwaitsTakingBack(*summary))) continue;
        folder->Remove(name);
    }
}

void KeepRun(const std::string& path, FileSystem& fileSystem) {
    const OpenedJournal opened = OpenJournalToAdd(path, fileSystem);
    opened.journal->Keep();
    // The outcome of Keep() is read from Failed() afterwards, so a mark that could not be written
    // must be turned into an error here.
    if (opened.journal->Failed()) {
        throw RunError(TextOf(CoreText::JournalStopped, {path}));
    }
}

}  // namespace velloran
