#include "core/journal/undo.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/core_texts.h"
#include "core/errors.h"
#include "core/journal/index_restore.h"
#include "core/journal/journal_store.h"
#include "core/journal/journaling_observer.h"
#include "core/os/folders.h"
#include "core/os/stored_files.h"
#include "core/run/pipeline.h"
#include "core/run/run_status.h"

namespace velloran {

namespace {

// A journal whose every folder with renames is missing comes from elsewhere:
// nothing of it is undone here.
void CheckFoldersAreHere(const UndoPlan& plan) {
    if (plan.foldersWithRenames > 0 && plan.missingFolders.size() == plan.foldersWithRenames) {
        throw RunError(TextOf(CoreText::FolderNotHere, {plan.missingFolders.front()}));
    }
}

// By removed line: whether it goes back now, given which lines the index
// lacks and how the plan's entries fared (none yet: a preview).
std::vector<bool> ReturningLines(const UndoPlan& plan, const std::vector<bool>& missing,
                                 const RunResult* result) {
    std::vector<bool> returning(plan.lines.size(), false);
    for (std::size_t l = 0; l < plan.lines.size(); ++l) {
        const UndoLine& line = plan.lines[l];
        if (!missing[l]) continue;
        switch (line.fate) {
            case UndoLine::Fate::NowBack:
                returning[l] = true;
                break;
            case UndoLine::Fate::WithEntry:
                returning[l] = result == nullptr ||
                               result->outcomes[line.entry].kind == RenameOutcome::Renamed ||
                               result->outcomes[line.entry].kind == RenameOutcome::AlreadyNamed;
                break;
            case UndoLine::Fate::Stays:
                break;
        }
    }
    return returning;
}

std::size_t CountOf(const std::vector<bool>& flags) {
    return static_cast<std::size_t>(std::count(flags.begin(), flags.end(), true));
}

// Which removed lines the index lacks now, for a preview; none where there
// is no index to read (the undo itself then says why).
std::vector<bool> MissingLines(const JournalRecord& record, FileSystem& fileSystem) {
    try {
        return LinesMissing(fileSystem.ReadIndexFile(*record.indexPath).text, record);
    } catch (const RunError&) {
        return std::vector<bool>(record.removed.size(), false);
    }
}

// The lines go back into the index: first into the journal, then the index.
// Which lines the index lacks, it tells itself: marks that a crash cut off
// from their rewrite do not count.
std::size_t PutLinesBack(RunJournal& journal, const JournalRecord& record, const UndoPlan& plan,
                         const RunResult& result, FileSystem& fileSystem) {
    if (!record.indexPath || record.removed.empty()) return 0;
    const IndexFile index = fileSystem.ReadIndexFile(*record.indexPath);
    const std::vector<bool> returning =
        ReturningLines(plan, LinesMissing(index.text, record), &result);
    const std::size_t count = CountOf(returning);
    if (count == 0) return 0;
    const std::string restored = RestoredIndex(index.text, record, returning);
    std::vector<std::size_t> offsets;
    for (std::size_t l = 0; l < returning.size(); ++l) {
        if (returning[l]) offsets.push_back(record.removed[l].offset);
    }
    // The marks are for the history: which lines the index lacks, it tells
    // itself. A journal that cannot take them does not keep them out.
    journal.LinesBack(offsets, restored);
    // An index whose rewrite never happened (it was read-only, say) holds
    // its lines still: it is left as it is.
    if (restored != index.text) {
        fileSystem.ReplaceIndexFile(*record.indexPath, restored, index.stamp);
    }
    return count;
}

// The empty files of claims that a crash left go before anything is
// renamed back, each only while it is still an empty file: the names are
// free again, as they were before the run.
void RemovePlaceholders(const UndoPlan& plan, FileSystem& fileSystem) {
    for (const auto& [folder, name] : plan.placeholders) {
        const std::unique_ptr<FolderHandle> handle = fileSystem.OpenFolder(folder);
        FileIdentity identity;
        if (handle && handle->Identify(name, identity) && identity.emptyFile) handle->Remove(name);
    }
}

// A run from which a file could not come back (its folder is not here, it
// is gone, or another file bears its name) is undone in part.
// The room an undo's own lines need in its journal (see JournalRoom).
std::uint64_t UndoRoom(const DecidedPlan& plan) {
    std::uint64_t room = 4096;
    for (const PlannedRename& entry : plan.Entries()) {
        room += 2 * (entry.oldPath.size() + entry.newName.size() + entry.newFolder.size() + 120);
    }
    return room;
}

int UndoStatus(const UndoOutcome& outcome) {
    const ExitStatus run = StatusOf(outcome.result);
    if (run != kEveryFileAsAsked) return run;
    const bool whole = outcome.missingFolders.empty() && outcome.gone.empty() &&
                       outcome.foreign.empty() && outcome.otherVolumes.empty();
    return whole ? kEveryFileAsAsked : kSomeNotRenamed;
}

// A cache run, or an undo of one, killed while it rewrote the index leaves
// the rewrite's temporary file beside the index; the index itself is then
// as before. Only a run or undo that announced its rewrite and never ended
// can have left one.
void RemoveLeftTemporaries(const JournalRecord& record, FileSystem& fileSystem) {
    const bool cutShort = !record.endStatus || (!record.undos.empty() && !record.undos.back().status);
    if (!record.indexPath || !cutShort || record.indexWrites.empty()) return;
    const std::unique_ptr<FolderHandle> folder =
        fileSystem.OpenFolder(StripFolder(*record.indexPath).folder);
    if (!folder) return;
    std::vector<std::string> left;
    folder->ListFiles([&](std::string_view name) {
        if (name.starts_with(os::kIndexTemporaryPrefix)) left.emplace_back(name);
    });
    for (const std::string& name : left) folder->Remove(name);
}

}  // namespace

std::string DamagedJournalNote(const std::string& path, const JournalDamage& damage) {
    return TextOf(CoreText::DamagedJournalNote, {DamageText(path, damage)});
}

std::vector<std::string> UndoNotes(const UndoOutcome& outcome) {
    std::vector<std::string> notes;
    if (!outcome.damaged.empty()) notes.push_back(outcome.damaged);
    for (const std::string& folder : outcome.missingFolders) {
        notes.push_back(TextOf(CoreText::FolderNotHere, {folder}));
    }
    for (const std::string& file : outcome.gone)
        notes.push_back(TextOf(CoreText::FileGone, {file}));
    for (const std::string& file : outcome.foreign) {
        notes.push_back(TextOf(CoreText::NotTheRunsFile, {file}));
    }
    for (const std::string& folder : outcome.otherVolumes) {
        notes.push_back(TextOf(CoreText::FolderOnOtherVolume, {folder}));
    }
    if (!outcome.unrecorded.empty()) notes.push_back(outcome.unrecorded);
    return notes;
}

bool UndoOutcome::NothingToDo() const {
    return plan.Size() == 0 && linesBack == 0 && missingFolders.empty() && gone.empty() &&
           foreign.empty() && otherVolumes.empty();
}

std::size_t UndoOutcome::Restored() const {
    return RenamedCount(result);
}

UndoPreview PreviewUndo(const std::string& journalPath, FileSystem& fileSystem) {
    const JournalRecord record = ReadJournal(journalPath, fileSystem);
    if (!record.readable) {
        throw RunError(record.damage ? DamageText(journalPath, *record.damage)
                                     : TextOf(CoreText::NotAJournal, {journalPath}));
    }
    if (UndoneOf(record) == Undone::Wholly) {
        return {DecideConflicts(RenamePlan{record.mode, {}}, fileSystem), {}, {}, {}, 0, {}, {}};
    }
    UndoPlan plan = PlanUndo(record, fileSystem);
    CheckFoldersAreHere(plan);
    const std::size_t linesBack =
        plan.lines.empty() || !record.indexPath
            ? 0
            : CountOf(ReturningLines(plan, MissingLines(record, fileSystem), nullptr));
    return {DecideConflicts(std::move(plan.plan), fileSystem),
            std::move(plan.missingFolders),
            std::move(plan.gone),
            std::move(plan.foreign),
            linesBack,
            record.damage ? DamagedJournalNote(journalPath, *record.damage) : std::string(),
            std::move(plan.otherVolumes)};
}

UndoOutcome UndoJournal(const std::string& journalPath, FileSystem& fileSystem, Log& log,
                        RunObserver& observer, std::string_view program) {
    OpenedJournal opened = OpenJournalToAdd(journalPath, fileSystem);
    return UndoJournal(*opened.journal, std::move(opened.record), fileSystem, log, observer,
                       program);
}

UndoOutcome UndoJournal(RunJournal& journal, JournalRecord record, FileSystem& fileSystem, Log& log,
                        RunObserver& observer, std::string_view program) {
    // A run wholly undone has nothing left to undo: the names it gave may be
    // borne by the files of a later run by now, which are not its own.
    if (UndoneOf(record) == Undone::Wholly) {
        return {DecideConflicts(RenamePlan{record.mode, {}}, fileSystem), {}, {}, {}, {}, {}, {},
                {}, {}, {}};
    }
    UndoPlan plan = PlanUndo(record, fileSystem);
    CheckFoldersAreHere(plan);
    RemovePlaceholders(plan, fileSystem);
    UndoOutcome outcome{
        DecideConflicts(std::move(plan.plan), fileSystem),
        {},
        std::move(plan.missingFolders),
        std::move(plan.gone),
        std::move(plan.foreign),
        record.damage ? DamagedJournalNote(journal.Path(), *record.damage) : std::string(),
        {},
        0,
        0,
        std::move(plan.otherVolumes)};
    std::vector<std::size_t> journalFolders;
    for (std::size_t i = 0; i < outcome.plan.FolderCount(); ++i) {
        journalFolders.push_back(plan.journalFolders.at(std::string(outcome.plan.Folder(i))));
    }
    journal.BeginUndo(program);
    journal.UseFolders(std::move(journalFolders), record.nextNumber);
    journal.Reserve(UndoRoom(outcome.plan));
    JournalingObserver journaling(journal, observer);
    journaling.GoOnWithoutRecords();
    try {
        outcome.result = RunPlan(outcome.plan, fileSystem, log, journaling);
        if (!outcome.result.cancelled) {
            outcome.linesBack = PutLinesBack(journal, record, plan, outcome.result, fileSystem);
            RemoveLeftTemporaries(record, fileSystem);
        }
    } catch (const RunError&) {
        journal.EndUndo(kRunFailed, RenamedCount(outcome.result));
        throw;
    }
    outcome.status = UndoStatus(outcome);
    journal.EndUndo(outcome.status, outcome.Restored());
    // The undo's lines are for the history: what it did, the next undo
    // finds on the disk. A journal that cannot take them (a full disk)
    // does not turn a finished undo into a failed one.
    if (journal.Failed()) {
        outcome.unrecorded = TextOf(CoreText::UndoNotRecorded, {journal.Path()});
    }
    return outcome;
}

}  // namespace velloran
