#include "cli/output.h"

#include <cerrno>
#include <utility>

#include "cli/cli_texts.h"
#include "cli/console/console.h"
#include "cli/shown_path.h"
#include "core/velloran_core.h"

namespace velloran::cli {

// Built by appending, which spares GCC 12 a false -Wrestrict alarm about
// "'" + text.
std::string ErrorLine(const std::string& message) {
    std::string line = "velloran-cli: ";
    line.append(WithFullStop(message));
    line += '\n';
    return line;
}

void StreamLog::AddLogLine(const std::string& text) {
    // Without a stream the text is dropped at once, so pending_ stays empty and Flush has nothing
    // to do.
    if (out_ == nullptr) return;
    if (kind_ == Kind::Messages) {
        pending_ += ErrorLine(text);
    } else {
        pending_ += text;
        pending_ += '\n';
    }
}

void StreamLog::Flush() {
    if (pending_.empty()) return;
    if (!Failed() && !console::WriteText(out_, pending_)) {
        // A failed write may leave errno at 0; EIO then stands in, so that error_ still holds an
        // error.
        error_ = errno != 0 ? errno : EIO;
    }
    // Cleared even when the write failed or was skipped after an earlier failure, so no text is
    // written twice and the buffer does not grow.
    pending_.clear();
}

namespace {

constexpr std::chrono::milliseconds kQuietStart(500);

}  // namespace

ProgressLine::ProgressLine(std::FILE* out, bool terminal, std::string separator, Clock clock)
    : out_(out),
      terminal_(terminal),
      separator_(std::move(separator)),
      clock_(std::move(clock)),
      start_(clock_()) {}

void ProgressLine::Show(std::size_t done, std::size_t total) {
    if (!terminal_ || clock_() - start_ <= kQuietStart) return;
    const std::string text = TextOf(
        CoreText::Progress, {GroupedNumber(done, separator_), GroupedNumber(total, separator_)});
    // The new text covers the old one: the count never gets shorter.
    std::string line(1, '\r');  // appended: GCC 12 warns falsely of "\r" + text
    line += text;
    console::WriteText(out_, line);
    shownLength_ = text.size();
}

// Overwrites the line with blanks and puts the cursor back at its start. "3 von 10 Dateien" takes
// 16 spaces between two carriage returns. Without a shown line, or when called twice, it writes
// nothing.
void ProgressLine::Hide() {
    if (shownLength_ == 0) return;
    std::string blank(1, '\r');
    blank.append(shownLength_, ' ');
    blank += '\r';
    console::WriteText(out_, blank);
    shownLength_ = 0;
}

namespace {

// Why the entry kept its name: the core's reason, and for a path the plan
// found no file at that ends in a CR, where that CR comes from.
std::string WhyNotRenamed(const PlannedRename& entry, const FileOutcome& outcome) {
    std::string text = ReasonText(KeptReasonOf(entry, outcome));
    const bool planFoundNone = outcome.error == kNoError && entry.verdict != PlanVerdict::Refused;
    // A list written on Windows leaves a CR at the end of each path.
    if (planFoundNone && entry.oldPath.ends_with('\r')) text += TextOf(CliText::PathEndsInCr);
    return text;
}

}  // namespace

std::optional<std::string> NotRenamedMessage(const DecidedPlan& plan, const RunResult& result,
                                             std::size_t i) {
    const PlannedRename& entry = plan[i];
    const FileOutcome& outcome = result.outcomes[i];
    const std::string path = ShownPath(entry.oldPath);
    switch (outcome.kind) {
        case RenameOutcome::Failed:
            if (plan.Kind() == PlanKind::CacheRestore && ReportedNotFound(plan, result, i)) {
                return std::nullopt;  // its log line says " Not found"
            }
            return path + ": " + WhyNotRenamed(entry, outcome);
        case RenameOutcome::Stranded:
            return TextOf(CliText::StrandedUnder,
                          {path, ShownPath(result.StrandedName(i)), os::ReasonText(outcome.error)});
        case RenameOutcome::Renamed:
        case RenameOutcome::AlreadyNamed:
        case RenameOutcome::NotAttempted:
        case RenameOutcome::Skipped:
        case RenameOutcome::SameFile:
            break;
    }
    return std::nullopt;
}

// The command line counts a file not found with those not renamed.
std::string RunSummary(const RunCounts& counts, std::string_view separator) {
    std::string line = TextOf(CoreText::RenamedAndNot,
                              {GroupedNumber(counts.renamed, separator),
                               GroupedNumber(counts.notRenamed + counts.notFound, separator)});
    if (counts.alreadyNamed > 0) {
        line += TextOf(CliText::AlsoAlreadyNamed, {GroupedNumber(counts.alreadyNamed, separator)});
    }
    if (counts.noNumber > 0) {
        line += TextOf(CoreText::AlsoNoNumber, {GroupedNumber(counts.noNumber, separator)});
    }
    return line;
}

std::string DryRunLine(const DecidedPlan& plan, std::size_t i) {
    const PlannedRename& entry = plan[i];
    const std::string path = ShownPath(entry.oldPath);
    // A file that goes into another folder: its whole new path.
    const std::string name = ShownPath(entry.newFolder + entry.newName);
    switch (entry.verdict) {
        case PlanVerdict::Rename:
            return "umbenennen\t" + path + '\t' + name;
        case PlanVerdict::AlreadyNamed:
            return "bleibt\t" + path + '\t' + name;
        case PlanVerdict::Refused:
            return "abgelehnt\t" + path + '\t' + name + '\t' + RefusalText(entry.refusal);
        case PlanVerdict::NotFound:
            if (entry.newName.empty() && plan.Kind() != PlanKind::CacheRestore) {
                return "fehlt\t" + path;
            }
            return "fehlt\t" + path + '\t' + name;
        case PlanVerdict::SameFile:
            return "doppelt\t" + path + '\t' + name;
        case PlanVerdict::NoNumber:
            break;
    }
    return "ohne-Zahl\t" + path;
}

}  // namespace velloran::cli
