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
#include "core/plan/mode_plan.h"
#include "core/run/mode_run.h"
#include "core/text/path.h"

namespace velloran::cli {

namespace {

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
    // Before the index is rewritten: a journal that a crash cuts off then
    // still holds every line that may have left the index.
    void IndexRewriting(const CacheIndex& index, const std::vector<IndexLineSpan>& removed,
                        std::string_view newText) override {
        if (journal_ == nullptr) return;
        const std::string_view text = index.file.text;
        for (const IndexLineSpan& span : removed) {
            journal_->Removed(span.offset,
                              text.substr(span.offset, span.length + span.breakLength));
        }
        journal_->IndexWritten(newText);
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
            case Command::Cache:
                return RunMode(line);
            case Command::Undo:
                return Undo(line.operands.front());
        }
        return kRunFailed;
    }

    void Message(const std::string& text) const {
        std::fputs(ErrorLine(text).c_str(), streams_.err);
    }

private:
    int RunMode(const CommandLine& line) {
        ModeRequest request{*ModeOf(line.command), line.operands, line.settings};
        if (line.filesFrom) {
            std::vector<std::string> listed =
                ReadPathList(*line.filesFrom, line.zeroSeparated ? '\0' : '\n');
            request.paths.insert(request.paths.end(), std::make_move_iterator(listed.begin()),
                                 std::make_move_iterator(listed.end()));
        }
        FileSystem& fileSystem = SystemFileSystem();
        const ModePlan plan = PlanMode(request, fileSystem, os::DecimalSeparator());
        if (line.dryRun) return DryRun(plan.plan);
        std::optional<RunJournal> journal;
        if (line.journal) {
            std::optional<std::string> indexPath;
            if (plan.cacheIndex) indexPath = AbsoluteIndexPath(plan.cacheIndex->path);
            journal.emplace(*line.journal, ModeName(request.kind), indexPath);
        }
        RunJournal* const journalOrNull = journal ? &*journal : nullptr;
        RunOutput output(streams_, journalOrNull);
        RunResult result;
        try {
            result = CarryOutMode(plan, fileSystem, output.log, output.observer);
        } catch (const RunError&) {
            output.observer.Finish();
            if (journal) journal->End(kRunFailed);
            throw;
        }
        output.observer.Finish();
        return FinishRun(result, journalOrNull);
    }

    static std::string AbsoluteIndexPath(const std::string& indexPath) {
        const PathParts parts = StripFolder(indexPath);
        const std::optional<std::string> folder = AbsoluteFolder(parts.folder);
        if (!folder) throw EFOpenError(indexPath);
        return *folder + parts.name;
    }

    int DryRun(const DecidedPlan& plan) {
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
        for (const FileOutcome& outcome : result.outcomes) {
            if (outcome.kind == RenameOutcome::Renamed) ++renamed;
            if (outcome.kind == RenameOutcome::NotAttempted) ++untouched;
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
