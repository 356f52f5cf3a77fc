#include "cli/commands.h"

#include <cerrno>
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
#include "core/os/system_errors.h"
#include "core/plan/mode_plan.h"
#include "core/run/mode_run.h"
#include "core/text/path.h"

namespace velloran::cli {

namespace {

// What the program does while a run goes on: the settled entries' log
// lines go out, with a line on standard error for each file that kept its
// name, and why; the progress line follows; each rename goes into the
// journal; and Ctrl+C, a journal that can no longer be written, or a
// standard output that can no longer be written end the run at the next
// point where the core allows it.
class FrontEndObserver : public RunObserver {
public:
    FrontEndObserver(StreamLog& log, StreamLog& messages, ProgressLine& progress,
                     RunJournal* journal, const DecidedPlan* plan)
        : log_(log), messages_(messages), progress_(progress), journal_(journal), plan_(plan) {}

    void Progress(const RunProgress& progress, const RunResult& soFar) override {
        for (; plan_ != nullptr && explained_ < progress.settled; ++explained_) {
            if (auto message = NotRenamedMessage(*plan_, soFar, explained_)) {
                messages_.AddLogLine(*message);
            }
        }
        Finish();
        progress_.Show(progress.done, progress.total);
    }
    bool CancelRequested() override {
        return console::InterruptRequested() || log_.Failed() ||
               (journal_ != nullptr && journal_->Failed());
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
    const DecidedPlan* plan_;    // null: no plan (undo)
    std::size_t explained_ = 0;  // the entries before this one are explained
};

// The outputs of one run, torn down in the right order: the progress line
// goes before the last log lines come out.
struct RunOutput {
    RunOutput(const Streams& streams, Verbosity verbosity, RunJournal* journal,
              const DecidedPlan* plan)
        : log(verbosity == Verbosity::Quiet ? nullptr : streams.out),
          messages(streams.err, StreamLog::Kind::Messages),
          progress(streams.err, streams.errIsTerminal && verbosity != Verbosity::Quiet),
          observer(log, messages, progress, journal, plan) {}

    StreamLog log;
    StreamLog messages;
    ProgressLine progress;
    FrontEndObserver observer;
};

class Program {
public:
    explicit Program(const Streams& streams) : streams_(streams) {}

    int Run(const CommandLine& line) {
        verbosity_ = line.verbosity;
        switch (line.command) {
            case Command::Help:
                console::WriteText(streams_.out, HelpText());
                return kEveryFileAsAsked;
            case Command::Version:
                console::WriteText(streams_.out, VersionText());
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
        console::WriteText(streams_.err, ErrorLine(text));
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
        // From the journal on, a Ctrl+C leaves a true record behind.
        console::WaitForASafePointOnInterrupt();
        std::optional<RunJournal> journal;
        if (line.journal) {
            std::optional<std::string> indexPath;
            if (plan.cacheIndex) indexPath = AbsoluteIndexPath(plan.cacheIndex->path);
            journal.emplace(*line.journal, ModeName(request.kind), indexPath);
        }
        RunJournal* const journalOrNull = journal ? &*journal : nullptr;
        RunOutput output(streams_, verbosity_, journalOrNull, &plan.plan);
        RunResult result;
        try {
            result = CarryOutMode(plan, fileSystem, output.log, output.observer);
        } catch (const RunError&) {
            output.observer.Finish();
            if (journal) journal->End(kRunFailed);
            throw;
        }
        output.observer.Finish();
        return FinishRun(result, output.log, journalOrNull);
    }

    static std::string AbsoluteIndexPath(const std::string& indexPath) {
        const PathParts parts = StripFolder(indexPath);
        const std::optional<std::string> folder = AbsoluteFolder(parts.folder);
        if (!folder) throw EFOpenError(indexPath);
        return *folder + parts.name;
    }

    // The plan, line by line, in batches: 200,000 entries need not be one
    // text in memory.
    int DryRun(const DecidedPlan& plan) {
        StreamLog out(verbosity_ == Verbosity::Quiet ? nullptr : streams_.out);
        constexpr std::size_t kBatch = 4096;
        for (std::size_t i = 0; i < plan.Size() && !out.Failed(); ++i) {
            out.AddLogLine(DryRunLine(plan, i));
            if ((i + 1) % kBatch == 0) out.Flush();
        }
        out.Flush();
        if (out.Failed()) {
            Message(OutputClosedText(out));
            return kOutputClosed;
        }
        return StatusOf(plan);
    }

    int FinishRun(const RunResult& result, const StreamLog& log, RunJournal* journal) {
        int status = StatusOf(result);
        const std::string recorded =
            journal != nullptr ? "; das Journal verzeichnet jede Umbenennung" : "";
        if (journal != nullptr && journal->Failed()) {
            Message("Das Journal kann nicht weitergeschrieben werden; der Lauf ist angehalten");
            for (const std::string& rename : journal->Unrecorded()) {
                Message("Nicht im Journal: " + rename);
            }
            status = kRunFailed;
        } else if (log.Failed()) {
            Message(OutputClosedText(log) + ": angehalten, " + CancelCounts(result) + recorded);
            status = kOutputClosed;
        } else if (result.cancelled) {
            Message("Abgebrochen: " + CancelCounts(result) + recorded);
        } else if (SummaryWanted()) {
            Summary(RunSummary(result));
        }
        if (journal != nullptr) journal->End(status);
        return status;
    }

    static std::string OutputClosedText(const StreamLog& log) {
        if (log.Error() == EPIPE) return "Die Standardausgabe ist geschlossen, niemand liest mehr";
        return "Die Standardausgabe kann nicht geschrieben werden: " + os::ReasonText(log.Error());
    }

    // The last line of a run, plain as the progress line before it.
    void Summary(const std::string& line) const { console::WriteText(streams_.err, line + '\n'); }

    // The summary line goes where a person watches, or where --verbose
    // asks for it.
    bool SummaryWanted() const {
        return verbosity_ == Verbosity::Verbose ||
               (verbosity_ == Verbosity::Normal && streams_.errIsTerminal);
    }

    // How far a run that stopped early came.
    static std::string CancelCounts(const RunResult& result) {
        std::size_t renamed = 0;
        std::size_t untouched = 0;
        for (const FileOutcome& outcome : result.outcomes) {
            if (outcome.kind == RenameOutcome::Renamed) ++renamed;
            if (outcome.kind == RenameOutcome::NotAttempted) ++untouched;
        }
        return std::to_string(renamed) + " Dateien umbenannt, " + std::to_string(untouched) +
               " nicht mehr angefasst";
    }

    int Undo(const std::string& path) {
        const Journal journal = ReadJournal(path);
        JournalFile marks(path, JournalFile::Mode::Append);
        console::WaitForASafePointOnInterrupt();
        RunOutput output(streams_, verbosity_, nullptr, nullptr);
        const UndoSummary summary = UndoJournal(journal, marks, SystemFileSystem(), output.log,
                                                output.messages, output.observer);
        output.observer.Finish();
        marks.Sync();
        if (summary.cancelled) {
            const std::string counts = std::to_string(summary.reversed) +
                                       " Umbenennungen rückgängig gemacht, " +
                                       std::to_string(summary.notReached) + " nicht mehr angefasst";
            if (output.log.Failed()) {
                Message(OutputClosedText(output.log) + ": angehalten, " + counts);
                return kOutputClosed;
            }
            Message("Abgebrochen: " + counts);
            return kCancelled;
        }
        if (summary.reversed == 0 && summary.leftAlone == 0 && !summary.indexRestored) {
            Message(
                "Nichts rückgängig zu machen: das Journal verzeichnet nichts, was noch "
                "nicht rückgängig gemacht ist");
        } else if (SummaryWanted()) {
            Summary(GroupedCount(summary.reversed) + " rückgängig gemacht, " +
                    GroupedCount(summary.leftAlone) + " nicht");
        }
        return summary.leftAlone > 0 ? kSomeNotRenamed : kEveryFileAsAsked;
    }

    const Streams& streams_;
    Verbosity verbosity_ = Verbosity::Normal;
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
