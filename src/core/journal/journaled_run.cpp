#include "core/journal/journaled_run.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <utility>

#include "core/core_texts.h"
#include "core/errors.h"
#include "core/journal/journal_store.h"
#include "core/journal/journaling_observer.h"
#include "core/os/folders.h"
#include "core/os/system_errors.h"
#include "core/run/mode_run.h"
#include "core/run/pipeline.h"
#include "core/run/report.h"
#include "core/run/run_status.h"

namespace velloran {

namespace {

// A folder as the journal writes it: absolute. One that is not there (its
// files are all missing, so nothing is renamed in it) is written as it
// would be.
std::string JournalFolder(const std::string& folder) {
    if (std::optional<std::string> absolute = os::AbsoluteFolder(folder)) return *absolute;
    if (std::filesystem::path(folder).is_absolute()) return folder;
    // The current folder is joined to the relative one directly, so it has to end in the
    // separator.
    const std::optional<std::string> current = os::AbsoluteFolder("");
    return current ? *current + folder : folder;
}

JournalHead HeadOf(const ModePlan& plan, std::string_view program) {
    JournalHead head{plan.plan.Kind(), program, std::nullopt, {}};
    if (plan.cacheIndex) {
        const PathParts parts = StripFolder(plan.cacheIndex->path);
        head.indexPath = JournalFolder(parts.folder) + parts.name;
    }
    // The order of the plan is kept, because CarryOutJournaled maps plan folder i to journal
    // folder i + 1.
    for (std::size_t i = 0; i < plan.plan.FolderCount(); ++i) {
        head.folders.push_back(JournalFolder(std::string(plan.plan.Folder(i))));
    }
    return head;
}

std::unique_ptr<RunJournal> MakeJournal(const ModePlan& plan, FileSystem& fileSystem,
                                        const JournalChoice& choice) {
    JournalHead head = HeadOf(plan, choice.program);
    for (const std::string& folder : head.folders) {
        const std::unique_ptr<FolderHandle> handle = fileSystem.OpenFolder(folder);
        head.volumes.push_back(handle ? handle->VolumeIdentity() : std::nullopt);
    }
    if (choice.where == JournalChoice::Where::File) {
        return RunJournal::Create(choice.file, head, fileSystem);
    }
    if (!choice.storeFolder.empty())
        return JournalStore(choice.storeFolder, fileSystem).Create(head);
    return JournalStore::OfUser(fileSystem).Create(head);
}

// The room a run's journal needs at most, with an undo after it: each
// rename line (a cycle's file is named twice more, a detour announces a
// rename again), each the same again for the undo, and a cache's removed
// lines with their marks. A line holds the names, numbers, a fingerprint
// and a checksum: some 120 bytes besides the names.
std::uint64_t JournalRoom(const ModePlan& plan) {
    constexpr std::uint64_t kLineBeyondNames = 120;
    constexpr std::uint64_t kLinesPerRename = 4;  // run and undo, each twice
    std::uint64_t room = 4096;
    for (const PlannedRename& entry : plan.plan.Entries()) {
        if (entry.verdict != PlanVerdict::Rename) continue;
        room += kLinesPerRename * (entry.oldPath.size() + entry.newName.size() +
                                   entry.newFolder.size() + kLineBeyondNames);
    }
    if (plan.cacheIndex) room += 3 * plan.cacheIndex->file.text.size();
    return room;
}

// The journal's room on the disk before the first rename: a run that could
// not write its journal on would stop half-way, and its undo could not
// record its own. A file system that cannot set room aside gives none.
void ReserveRoom(RunJournal& journal, const ModePlan& plan, FileSystem& fileSystem) {
    const std::uint64_t room = JournalRoom(plan);
    const SystemError error = journal.Reserve(room);
    if (!os::IsDiskFull(error)) return;
    fileSystem.Journals().Remove(journal.Path());
    throw RunError(
        TextOf(CoreText::NoRoomForJournal,
               {journal.Path(), std::to_string((room + 1023) / 1024), os::ReasonText(error)}));
}

// What became of each entry when nothing is renamed: the refused and
// missing ones failed, a name without a digit was asked nothing.
RunResult NothingDone(const DecidedPlan& plan) {
    RunResult result;
    for (const PlannedRename& entry : plan.Entries()) {
        FileOutcome outcome;
        if (entry.verdict == PlanVerdict::Refused || entry.verdict == PlanVerdict::NotFound) {
            outcome.kind = RenameOutcome::Failed;
        } else if (entry.verdict == PlanVerdict::NoNumber) {
            outcome.kind = RenameOutcome::Skipped;
        }
        // Every entry gets an outcome, even one that was merely prevented from being renamed, so
        // that the outcomes stay parallel to the plan's entries.
        result.outcomes.push_back(outcome);
    }
    return result;
}

// Writes on in a journal that failed. The batch it could not take was not
// carried out: where it stands whole in the file all the same (its write
// went through, its sync failed), a not-done line says so; a torn one is
// passed over by every reader (J3).
void Resume(RunJournal& journal, FileSystem& fileSystem,
            const std::optional<std::pair<std::size_t, std::size_t>>& unannounced) {
    const JournalRecord record = ReadJournal(journal.Path(), fileSystem);
    if (!journal.Resume(record) || !unannounced) return;
    const std::size_t number = unannounced->first + 1;  // numbered from 1
    const bool whole = std::any_of(record.renames.begin(), record.renames.end(),
                                   [&](const JournalRename& rename) {
                                       return rename.number == number &&
                                              rename.known != RenameKnown::NotDone;
                                   });
    if (whole) journal.NotDone(unannounced->first, unannounced->second);
}

}  // namespace

std::optional<AllOrNothingCheck> RefusedWhole(const DecidedPlan& plan,
                                              const JournalChoice& choice) {
    if (!choice.allOrNothing) return std::nullopt;
    AllOrNothingCheck check = CheckAllOrNothing(plan);
    if (!check.Stops()) return std::nullopt;
    return check;
}

RunEnding EndingOf(const JournaledRun& run) {
    if (run.journalFailed) return RunEnding::Failed;
    if (run.takenBack) return RunEnding::Stopped;
    return run.result.cancelled ? RunEnding::Cancelled : RunEnding::Finished;
}

JournaledRun CarryOutJournaled(const ModePlan& plan, FileSystem& fileSystem, Log& log,
                               RunObserver& observer, const JournalChoice& choice) {
    JournaledRun run;
    if (choice.where == JournalChoice::Where::Nowhere) {
        if (choice.allOrNothing) throw RunError(TextOf(CoreText::AllOrNothingNeedsJournal));
        run.result = CarryOutMode(plan, fileSystem, log, observer);
        return run;
    }
    run.refusedWhole = RefusedWhole(plan.plan, choice);
    if (run.refusedWhole) {
        run.result = NothingDone(plan.plan);
        ReportRun(plan.plan, run.result, log);
        return run;
    }
    const std::unique_ptr<RunJournal> journal = MakeJournal(plan, fileSystem, choice);
    ReserveRoom(*journal, plan, fileSystem);
    run.journalPath = journal->Path();
    std::vector<std::size_t> folders(plan.plan.FolderCount());
    for (std::size_t i = 0; i < folders.size(); ++i) folders[i] = i + 1;
    journal->UseFolders(std::move(folders), 1);
    JournalingObserver journaling(*journal, observer, choice.allOrNothing);
    try {
        run.result = RunPlan(plan.plan, fileSystem, log, journaling);
        run.journalFailed = journal->Failed();
        if (!journaling.StoppedAtFailure() && !run.journalFailed) {
            RewriteCacheIndex(plan, run.result, fileSystem, journaling);
        }
    } catch (const RunError&) {
        journal->End(kRunFailed, RenamedCount(run.result));
        throw;
    }
    if (run.journalFailed && !choice.allOrNothing) return run;
    if (!run.journalFailed && !journaling.StoppedAtFailure()) {
        journal->End(StatusOf(run.result), RenamedCount(run.result));
        return run;
    }
    // A journal that failed is tried once more, so that the run's end and
    // its take-back stand in it: the history then shows the run undone, not
    // interrupted. Where it fails again, the take-back decides from the
    // disk alone.
    if (run.journalFailed) Resume(*journal, fileSystem, journaling.Unannounced());
    journal->End(kSomeNotRenamed, RenamedCount(run.result));
    log.AddLogLine(TextOf(CoreText::AllOrNothingTakesBack));
    // Also where the journal could not be written on: the renames it holds
    // go back, as far as the disk shows them.
    run.takenBack = UndoJournal(*journal, ReadJournal(journal->Path(), fileSystem), fileSystem,
                                log, observer, choice.program);
    return run;
}

}  // namespace velloran
