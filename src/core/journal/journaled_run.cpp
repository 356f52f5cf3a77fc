/*
 * Carries out a plan while a journal records it, from making the journal to writing its end. The
 * plan's renames run through a JournalingObserver, which announces each batch in the journal
 * before it happens; the cache index is rewritten only after that. In an all-or-nothing run, a
 * plan with refusals stops before a journal exists, and a rename that fails on the way leads to an
 * undo through the same journal. A journal that fails stops the run and gets no end line.
 */
#include "core/journal/journaled_run.h"

#include <filesystem>
#include <memory>
#include <utility>

#include "core/journal/journal_store.h"
#include "core/journal/journaling_observer.h"
#include "core/os/current_folder.h"
#include "core/run/mode_run.h"
#include "core/run/pipeline.h"
#include "core/run/report.h"
#include "core/run/run_error.h"
#include "core/run/run_status.h"
#include "core/text/path.h"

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
    const JournalHead head = HeadOf(plan, choice.program);
    if (choice.where == JournalChoice::Where::File) return RunJournal::Create(choice.file, head);
    std::optional<JournalStore> store = JournalStore::OfUser(fileSystem);
    if (!store) {
        throw RunError(
            "Es gibt keinen Ordner für die Journale (XDG_STATE_HOME, HOME); ohne Journal "
            "(--no-journal) lässt sich der Lauf nicht rückgängig machen");
    }
    return store->Create(head);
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

}  // namespace

JournaledRun CarryOutJournaled(const ModePlan& plan, FileSystem& fileSystem, Log& log,
                               RunObserver& observer, const JournalChoice& choice) {
    JournaledRun run;
    if (choice.where == JournalChoice::Where::Nowhere) {
        if (choice.allOrNothing) throw RunError("Alles oder nichts braucht ein Journal");
        run.result = CarryOutMode(plan, fileSystem, log, observer);
        return run;
    }
    // Decided before the journal is made: a run refused as a whole leaves no journal behind for
    // the history to list.
    if (choice.allOrNothing && StatusOf(plan.plan) != kEveryFileAsAsked) {
        run.refusedWhole = true;
        run.result = NothingDone(plan.plan);
        ReportRun(plan.plan, run.result, log);
        return run;
    }
    const std::unique_ptr<RunJournal> journal = MakeJournal(plan, fileSystem, choice);
    run.journalPath = journal->Path();
    std::vector<std::size_t> folders(plan.plan.FolderCount());
    // The plan counts folders from 0, the journal from 1: two folders give {1, 2}. The 1 passed
    // below is the number of the first rename.
    for (std::size_t i = 0; i < folders.size(); ++i) folders[i] = i + 1;
    journal->UseFolders(std::move(folders), 1);
    JournalingObserver journaling(*journal, observer, choice.allOrNothing);
    try {
        run.result = RunPlan(plan.plan, fileSystem, log, journaling);
        // Read before the index is touched. A failure while the index lines are being journaled
        // comes as a RunError instead.
        run.journalFailed = journal->Failed();
        // After a refused rename the old names are about to come back, so the index must keep its
        // lines; after a journal failure its removed lines could not be recorded.
        if (!journaling.StoppedAtFailure() && !run.journalFailed) {
            RewriteCacheIndex(plan, run.result, fileSystem, journaling);
        }
    } catch (const RunError&) {
        // The end is written before the error goes on; otherwise the journal would look like that
        // of an interrupted run.
        journal->End(kRunFailed, RenamedCount(run.result));
        throw;
    }
    if (run.journalFailed) return run;
    if (!journaling.StoppedAtFailure()) {
        journal->End(StatusOf(run.result), RenamedCount(run.result));
        return run;
    }
    // The run's end must stand in the journal before the undo begins: ReadJournal below reads the
    // file from the disk, and the undo's lines follow the end.
    journal->End(kSomeNotRenamed, RenamedCount(run.result));
    log.AddLogLine(
        "Alles oder nichts: eine Datei ließ sich nicht umbenennen; die schon umbenannten "
        "bekommen ihre alten Namen zurück");
    // The journal is still open and is handed on, so no other program can take it between the run
    // and its undo.
    run.takenBack = UndoJournal(*journal, ReadJournal(journal->Path()), fileSystem, log, observer,
                                choice.program);
    return run;
}

}  // namespace velloran
