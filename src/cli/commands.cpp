#include "cli/commands.h"

#include <cstddef>
#include <new>
#include <optional>

#include "cli/command_line.h"
#include "cli/console/console.h"
#include "cli/input.h"
#include "cli/journal_reader.h"
#include "cli/journal_writer.h"
#include "cli/output.h"
#include "cli/undo.h"
#include "core/os/file_errors.h"
#include "core/os/file_system.h"
#include "core/os/regional_settings.h"
#include "core/plan/cache_restore.h"
#include "core/plan/rename_by_number.h"
#include "core/plan/renumber.h"
#include "core/run/pipeline.h"
#include "core/text/path.h"

namespace velloran::cli {

namespace {

std::string CommandName(Command command) {
    switch (command) {
        case Command::Rename:
            return "rename";
        case Command::Renumber:
            return "renumber";
        default:
            return "cache";
    }
}

// What the program does while a run goes on: the settled entries' log
// lines go out, the progress line follows, each rename goes into the
// journal, and Ctrl+C, or a journal that can no longer be written, ends the
// run at the next point where the core allows it.
class FrontEndObserver : public RunObserver {
public:
    FrontEndObserver(StreamLog& log, StreamLog& messages, ProgressLine& progress,
                     RunJournal* journal)
        : log_(log), messages_(messages), progress_(progress), journal_(journal) {}

    void Progress(const RunProgress& progress, const RunResult& /*soFar*/) override {
        Finish();
        progress_.Show(progress.done, progress.total);
    }
    bool CancelRequested() override {
        return console::InterruptRequested() || (journal_ != nullptr && journal_->Failed());
    }
    void Moved(std::string_view folder, std::string_view from, std::string_view to) override {
        if (journal_ != nullptr) journal_->Renamed(folder, from, to);
    }

    // Puts the last lines out and the progress line away.
    void Finish() {
        progress_.Hide();
        log_.Flush();
        messages_.Flush();
    }

private:
    StreamLog& log_;
    StreamLog& messages_;
    ProgressLine& progress_;
    RunJournal* journal_;
};

// The outputs of one run, torn down in the right order: the progress line
// goes before the last log lines come out.
struct RunOutput {
    explicit RunOutput(const Streams& streams, RunJournal* journal)
        : log(streams.out),
          messages(streams.err, StreamLog::Kind::Messages),
          progress(streams.err, streams.errIsTerminal),
          observer(log, messages, progress, journal) {}

    StreamLog log;
    StreamLog messages;
    ProgressLine progress;
    FrontEndObserver observer;
};

class Program {
public:
    explicit Program(const Streams& streams) : streams_(streams) {}

    int Run(const CommandLine& line) {
        switch (line.command) {
            case Command::Help:
                std::fputs(HelpText().c_str(), streams_.out);
                return kEveryFileAsAsked;
            case Command::Version:
                std::fputs(VersionText().c_str(), streams_.out);
                return kEveryFileAsAsked;
            case Command::Rename:
            case Command::Renumber:
                return NumberMode(line);
            case Command::Cache:
                return Cache(line);
            case Command::Undo:
                return Undo(line.operands.front());
        }
        return kRunFailed;
    }

    void Message(const std::string& text) const {
        std::fputs(ErrorLine(text).c_str(), streams_.err);
    }

private:
    int NumberMode(const CommandLine& line) {
        std::vector<std::string> paths = line.operands;
        if (line.filesFrom) {
            std::vector<std::string> listed =
                ReadPathList(*line.filesFrom, line.zeroSeparated ? '\0' : '\n');
            paths.insert(paths.end(), std::make_move_iterator(listed.begin()),
                         std::make_move_iterator(listed.end()));
        }
        const std::string separator = velloran::os::DecimalSeparator();
        const RenamePlan plan = line.command == Command::Rename
                                    ? PlanRenameByNumber(paths, line.settings, separator)
                                    : PlanRenumber(paths, line.settings, separator);
        if (line.dryRun) return DryRun(plan);
        std::optional<RunJournal> journal;
        if (line.journal) journal.emplace(*line.journal, CommandName(line.command), std::nullopt);
        RunOutput output(streams_, journal ? &*journal : nullptr);
        const RunResult result = RunPlan(plan, SystemFileSystem(), output.log, output.observer);
        output.observer.Finish();
        return FinishRun(result, journal ? &*journal : nullptr);
    }

    int Cache(const CommandLine& line) {
        FileSystem& fileSystem = SystemFileSystem();
        const std::string& indexPath = line.operands.front();
        const CachePlan plan =
            PlanCacheRestore(indexPath, fileSystem.ReadIndexFile(indexPath), fileSystem);
        if (line.dryRun) return DryRun(plan);
        std::optional<RunJournal> journal;
        if (line.journal) journal.emplace(*line.journal, "cache", AbsoluteIndexPath(indexPath));
        RunOutput output(streams_, journal ? &*journal : nullptr);
        const RunResult result = RunPlan(plan, fileSystem, output.log, output.observer);
        output.observer.Finish();
        const std::string remaining = RemainingIndex(plan, result);
        if (journal) RecordRemovedLines(plan, result, remaining, *journal);
        try {
            fileSystem.ReplaceIndexFile(indexPath, remaining, plan.index.stamp);
        } catch (const RunError&) {
            if (journal) journal->End(kRunFailed);
            throw;
        }
        return FinishRun(result, journal ? &*journal : nullptr);
    }

    static std::string AbsoluteIndexPath(const std::string& indexPath) {
        const PathParts parts = StripFolder(indexPath);
        const std::optional<std::string> folder = AbsoluteFolder(parts.folder);
        if (!folder) throw EFOpenError(indexPath);
        return *folder + parts.name;
    }

    // Before the index is rewritten: a journal that a crash cuts off then
    // still holds every line that may have left the index.
    static void RecordRemovedLines(const CachePlan& plan, const RunResult& result,
                                   const std::string& remaining, RunJournal& journal) {
        for (std::size_t i = 0; i < plan.entries.size(); ++i) {
            if (!DoneWith(plan, result, i)) continue;
            const IndexLineSpan& span = plan.lineOf[i];
            journal.Removed(span.offset, std::string_view(plan.index.text)
                                             .substr(span.offset, span.length + span.breakLength));
        }
        journal.IndexWritten(remaining);
    }

    int DryRun(const RenamePlan& plan) {
        const std::string text = DryRunText(plan);
        std::fwrite(text.data(), 1, text.size(), streams_.out);
        return StatusOf(plan);
    }

    int FinishRun(const RunResult& result, RunJournal* journal) {
        int status = StatusOf(result);
        if (journal != nullptr && journal->Failed()) {
            Message("Das Journal kann nicht weitergeschrieben werden; der Lauf ist angehalten");
            for (const std::string& rename : journal->Unrecorded()) {
                Message("Nicht im Journal: " + rename);
            }
            status = kRunFailed;
        } else if (result.cancelled) {
            Message(CancelSummary(result) +
                    (journal != nullptr ? "; das Journal verzeichnet jede Umbenennung" : ""));
        }
        if (journal != nullptr) journal->End(status);
        return status;
    }

    static std::string CancelSummary(const RunResult& result) {
        std::size_t renamed = 0;
        std::size_t untouched = 0;
        for (const RenameOutcome outcome : result.outcomes) {
            if (outcome == RenameOutcome::Renamed) ++renamed;
            if (outcome == RenameOutcome::NotAttempted) ++untouched;
        }
        return "Abgebrochen: " + std::to_string(renamed) + " Dateien umbenannt, " +
               std::to_string(untouched) + " nicht mehr angefasst";
    }

    int Undo(const std::string& path) {
        const Journal journal = ReadJournal(path);
        JournalFile marks(path, JournalFile::Mode::Append);
        RunOutput output(streams_, nullptr);
        const UndoSummary summary = UndoJournal(journal, marks, SystemFileSystem(), output.log,
                                                output.messages, output.observer);
        output.observer.Finish();
        marks.Sync();
        if (summary.cancelled) {
            Message("Abgebrochen: " + std::to_string(summary.reversed) +
                    " Umbenennungen rückgängig gemacht, " + std::to_string(summary.notReached) +
                    " nicht mehr angefasst");
            return kCancelled;
        }
        if (summary.reversed == 0 && summary.leftAlone == 0 && !summary.indexRestored) {
            Message(
                "Nichts rückgängig zu machen: das Journal verzeichnet nichts, was noch "
                "nicht rückgängig gemacht ist");
        }
        return summary.leftAlone > 0 ? kSomeNotRenamed : kEveryFileAsAsked;
    }

    const Streams& streams_;
};

}  // namespace

int RunCommandLine(const std::vector<std::string>& arguments, const Streams& streams) {
    Program program(streams);
    try {
        return program.Run(ParseCommandLine(arguments));
    } catch (const RunError& error) {
        program.Message(error.what());
    } catch (const std::bad_alloc&) {
        program.Message("Zu wenig Arbeitsspeicher");
    } catch (const std::exception& error) {
        program.Message(error.what());
    }
    return kRunFailed;
}

}  // namespace velloran::cli
