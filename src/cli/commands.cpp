#include "cli/commands.h"

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <new>
#include <optional>

#include "cli/cli_texts.h"
#include "cli/command_line.h"
#include "cli/console/console.h"
#include "cli/history.h"
#include "cli/input.h"
#include "cli/output.h"
#include "core/velloran_core.h"

namespace velloran::cli {

namespace {

// What the program does while a run goes on: the settled entries' log
// lines go out, with a line on standard error for each file that kept its
// name, and why; the progress line follows; and Ctrl+C or a standard
// output that can no longer be written end the run at the next point where
// the core allows it. The journal is the core's business.
class FrontEndObserver : public RunObserver {
public:
    FrontEndObserver(StreamLog& log, StreamLog& messages, ProgressLine& progress,
                     const DecidedPlan* plan)
        : log_(log), messages_(messages), progress_(progress), plan_(plan) {}

    // The first rename is near (an undo plans first, with Ctrl+C ending it
    // at once, as a run's plan does): from now on Ctrl+C waits for a point
    // where the run may end, so that the journal stays true.
    bool Announce(std::size_t /*first*/, const std::vector<RenameStep>& /*steps*/) override {
        console::WaitForASafePointOnInterrupt();
        return true;
    }

    void Progress(const RunProgress& progress, const RunResult& soFar) override {
        // Also the end of a run with nothing to rename comes before any
        // other change on disk (an undo's index).
        console::WaitForASafePointOnInterrupt();
        for (; plan_ != nullptr && explained_ < progress.settled; ++explained_) {
            if (auto message = NotRenamedMessage(*plan_, soFar, explained_)) {
                messages_.AddLogLine(*message);
            }
        }
        Finish();
        progress_.Show(progress.done, progress.total);
    }
    bool CancelRequested() override { return console::InterruptRequested() || log_.Failed(); }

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
    const DecidedPlan* plan_;    // null: no plan (undo)
    std::size_t explained_ = 0;  // the entries before this one are explained
};

// The outputs of one run, torn down in the right order: the progress line
// goes before the last log lines come out.
struct RunOutput {
    RunOutput(const Streams& streams, Verbosity verbosity, const DecidedPlan* plan,
              const std::string& separator)
        : log(verbosity == Verbosity::Quiet ? nullptr : streams.out),
          messages(streams.err, StreamLog::Kind::Messages),
          progress(streams.err, streams.errIsTerminal && verbosity != Verbosity::Quiet, separator),
          observer(log, messages, progress, plan) {}

    StreamLog log;
    StreamLog messages;
    ProgressLine progress;
    FrontEndObserver observer;
};

class Program {
public:
    // The regional settings are read once, for every count the program
    // writes.
    explicit Program(const Streams& streams)
        : streams_(streams), separator_(os::ThousandsSeparator()) {}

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
                // An empty text stands for the latest run, so an empty operand acts like none.
                return Undo(line.operands.empty() ? std::string() : line.operands.front());
            case Command::History:
                return ShowHistory();
        }
        return kRunFailed;
    }

    void Message(const std::string& text) const {
        console::WriteText(streams_.err, ErrorLine(text));
    }

private:
    int RunMode(const CommandLine& line) {
        ModeRequest request{*ModeOf(line.command), console::ExpandFileArguments(line.operands),
                            line.settings, line.intoGameFolders};
        if (line.filesFrom) {
            std::vector<std::string> listed =
                ReadPathList(*line.filesFrom, line.zeroSeparated ? '\0' : '\n');
            request.paths.insert(request.paths.end(), std::make_move_iterator(listed.begin()),
                                 std::make_move_iterator(listed.end()));
        }
        FileSystem& fileSystem = SystemFileSystem();
        const ModePlan plan = PlanMode(request, fileSystem, os::DecimalSeparator());
        if (line.dryRun) return DryRun(plan);
        // From the journal on, a Ctrl+C leaves a true record behind.
        console::WaitForASafePointOnInterrupt();
        RunOutput output(streams_, verbosity_, &plan.plan, separator_);
        JournaledRun run;
        try {
            run = CarryOutJournaled(plan, fileSystem, output.log, output.observer,
                                    JournalChoiceOf(line));
        } catch (const StateFolderError& error) {
            output.observer.Finish();
            throw RunError(TextOf(CliText::NoJournalNoUndo, {error.what()}));
        } catch (const RunError&) {
            output.observer.Finish();
            throw;
        }
        output.observer.Finish();
        return FinishRun(plan.plan, run, output.log);
    }

    // With neither option, where keeps its default. Both at once cannot come from the parser, as
    // CheckCombination refuses them.
    static JournalChoice JournalChoiceOf(const CommandLine& line) {
        JournalChoice choice;
        if (line.noJournal) {
            choice.where = JournalChoice::Where::Nowhere;
        } else if (line.journal) {
            choice.where = JournalChoice::Where::File;
            choice.file = *line.journal;
        }
        choice.program = journal::kFromCommandLine;
        choice.allOrNothing = line.allOrNothing;
        return choice;
    }

    // The plan, line by line, in batches: 200,000 entries need not be one
    // text in memory.
    int DryRun(const ModePlan& modePlan) {
        const DecidedPlan& plan = modePlan.plan;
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
        // The run would end in the index's error after its renames.
        if (const std::optional<std::string> error = ForeseenIndexError(modePlan)) {
            Message(*error);
            return kRunFailed;
        }
        return StatusOf(plan);
    }

    int FinishRun(const DecidedPlan& plan, const JournaledRun& run, const StreamLog& log) {
        const RunResult& result = run.result;
        int status = StatusOf(result);
        const std::string recorded =
            run.journalPath.empty() ? "" : TextOf(CliText::EveryRenameRecorded);
        if (run.journalFailed) {
            Message(TextOf(CoreText::JournalStoppedTheRun, {run.journalPath}));
            if (run.takenBack) {
                Message(
                    TextOf(CliText::JournalStoppedTakenBack, {Grouped(run.takenBack->Restored())}));
            }
            status = kRunFailed;
        } else if (run.refusedWhole) {
            for (std::size_t i = 0; i < plan.Size(); ++i) {
                if (auto message = NotRenamedMessage(plan, result, i)) Message(*message);
            }
            Message(TextOf(CliText::PlanRefusesFiles));
            status = kSomeNotRenamed;
        } else if (run.takenBack) {
            Message(TextOf(CliText::RenameFailedTakenBack, {Grouped(run.takenBack->Restored())}) +
                    (run.takenBack->status == kEveryFileAsAsked
                         ? std::string()
                         : TextOf(CliText::SomeNotBack, {run.journalPath})));
            status = kSomeNotRenamed;
        } else if (log.Failed()) {
            Message(TextOf(CliText::OutputClosedStopped,
                           {OutputClosedText(log), CancelCounts(result)}) +
                    recorded);
            status = kOutputClosed;
        } else if (result.cancelled) {
            Message(TextOf(CoreText::Cancelled, {CancelCounts(result)}) + recorded);
        } else if (SummaryWanted()) {
            Summary(RunSummary(CountOutcomes(result), separator_));
        }
        return status;
    }

    static std::string OutputClosedText(const StreamLog& log) {
        if (log.Error() == EPIPE) return TextOf(CliText::OutputClosed);
        return TextOf(CliText::OutputUnwritable, {os::ReasonText(log.Error())});
    }

    std::string Grouped(std::size_t count) const { return GroupedNumber(count, separator_); }

    // The last line of a run, plain as the progress line before it.
    void Summary(const std::string& line) const { console::WriteText(streams_.err, line + '\n'); }

    // The summary line goes where a person watches, or where --verbose
    // asks for it.
    bool SummaryWanted() const {
        return verbosity_ == Verbosity::Verbose ||
               (verbosity_ == Verbosity::Normal && streams_.errIsTerminal);
    }

    // How far a run that stopped early came.
    std::string CancelCounts(const RunResult& result) const {
        const RunCounts counts = CountOutcomes(result);
        return TextOf(CliText::CancelCounts, {Grouped(counts.renamed), Grouped(counts.untouched)});
    }

    // The user's journals; raises why there are none (the OS layer's error).
    static JournalStore UserJournals() {
        return JournalStore::OfUser(SystemFileSystem());
    }

    // Says why each journal of the store that is not to be read is refused
    // (someone else could have written it, it is no regular file, or too
    // large for a journal); true when there was none.
    bool EveryJournalReadable(const JournalStore& store) const {
        bool readable = true;
        for (const std::string& path : store.Journals()) {
            try {
                SystemFileSystem().Journals().Check(path);
            } catch (const RunError& refusal) {
                Message(refusal.what());
                readable = false;
            }
        }
        return readable;
    }

    // The run that undo is asked for: the latest not yet undone, a number
    // of the history, or a journal by its path; none when the latest is
    // asked for and every run is undone. A journal of the store that is
    // not read stops it: the latest run, and the numbers, would be decided
    // without it.
    std::optional<std::string> JournalToUndo(const std::string& operand) const {
        const bool isNumber = !operand.empty() && operand.size() <= 9 &&
                              operand.find_first_not_of("0123456789") == std::string::npos;
        if (!operand.empty() && !isNumber) return operand;
        const JournalStore store = UserJournals();
        if (!EveryJournalReadable(store)) {
            throw RunError(TextOf(CliText::JournalNotRead, {store.Folder()}));
        }
        if (operand.empty()) {
            const std::optional<PastRun> latest = store.LatestNotUndone();
            if (!latest) return std::nullopt;
            if (latest->damage) {
                throw RunError(TextOf(
                    CliText::LatestRunDamaged,
                    {DamageText(latest->path, *latest->damage), std::to_string(latest->number)}));
            }
            return latest->path;
        }
        const std::size_t number = std::stoul(operand);
        const std::vector<PastRun> runs = store.History();
        if (number == 0 || number > runs.size()) {
            throw RunError(TextOf(CliText::NoSuchRun, {operand}));
        }
        return runs[number - 1].path;
    }

    int Undo(const std::string& operand) {
        const std::optional<std::string> path = JournalToUndo(operand);
        if (!path) {
            Message(TextOf(CoreText::EveryRunUndone));
            return kEveryFileAsAsked;
        }
        // Ctrl+C ends the undo at once until its first rename is near (the
        // observer's first call): reading the journal and planning change
        // nothing, and a journal or folder that does not answer must not
        // hold the program.
        RunOutput output(streams_, verbosity_, nullptr, separator_);
        std::optional<UndoOutcome> undone;
        try {
            undone.emplace(UndoJournal(*path, SystemFileSystem(), output.log, output.observer,
                                       journal::kFromCommandLine));
        } catch (const RunError&) {
            output.observer.Finish();
            throw;
        }
        output.observer.Finish();
        const UndoOutcome& outcome = *undone;
        for (const std::string& note : UndoNotes(outcome)) Message(note);
        for (std::size_t i = 0; i < outcome.plan.Size(); ++i) {
            if (auto message = NotRenamedMessage(outcome.plan, outcome.result, i)) {
                Message(*message);
            }
        }
        const std::string restored = Grouped(outcome.Restored());
        const std::string left = Grouped(outcome.Left());
        if (output.log.Failed()) {
            Message(TextOf(CliText::UndoStopped, {OutputClosedText(output.log), restored}));
            return kOutputClosed;
        }
        if (outcome.result.cancelled) {
            Message(TextOf(CliText::UndoCancelled, {restored, left}));
            return kCancelled;
        }
        if (outcome.NothingToDo()) {
            Message(TextOf(CoreText::NothingLeftInJournal));
        } else if (SummaryWanted()) {
            Summary(TextOf(CliText::UndoSummary, {restored, left}));
        }
        // What stood after the damage may not be back.
        if (!outcome.damaged.empty()) return std::max(outcome.status, int{kSomeNotRenamed});
        return outcome.status;
    }

    // The runs of the journals that are read; a journal that is not read
    // is named on standard error, and the status says so.
    int ShowHistory() {
        const JournalStore store = UserJournals();
        const bool readable = EveryJournalReadable(store);
        const std::string text = HistoryText(store.History(), separator_);
        if (std::fputs(text.c_str(), streams_.out) < 0 || std::fflush(streams_.out) != 0) {
            return errno == EPIPE ? kOutputClosed : kRunFailed;
        }
        return readable ? kEveryFileAsAsked : kRunFailed;
    }

    const Streams& streams_;
    const std::string separator_;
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
        program.Message(TextOf(CliText::OutOfMemory));
    } catch (const std::exception& error) {
        program.Message(error.what());
    }
    return kRunFailed;
}

}  // namespace velloran::cli
