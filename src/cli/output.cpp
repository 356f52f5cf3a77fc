#include "cli/output.h"

#include <cerrno>
#include <utility>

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
        error_ = errno != 0 ? errno : EIO;
    }
    pending_.clear();
}

namespace {

constexpr std::chrono::milliseconds kQuietStart(500);

}  // namespace

ProgressLine::ProgressLine(std::FILE* out, bool terminal, Clock clock)
    : out_(out), terminal_(terminal), clock_(std::move(clock)), start_(clock_()) {}

void ProgressLine::Show(std::size_t done, std::size_t total) {
    if (!terminal_ || clock_() - start_ <= kQuietStart) return;
    const std::string text = std::to_string(done) + " von " + std::to_string(total) + " Dateien";
    // The new text covers the old one: the count never gets shorter.
    std::string line(1, '\r');  // appended: GCC 12 warns falsely of "\r" + text
    line += text;
    console::WriteText(out_, line);
    shownLength_ = text.size();
}

void ProgressLine::Hide() {
    if (shownLength_ == 0) return;
    std::string blank(1, '\r');
    blank.append(shownLength_, ' ');
    blank += '\r';
    console::WriteText(out_, blank);
    shownLength_ = 0;
}

namespace {

// Why the plan gave an entry that bears no file no new name.
std::string MissingText(const PlannedRename& entry) {
    std::string text = "die Datei gibt es nicht";
    // A list written on Windows leaves a CR at the end of each path.
    if (entry.oldPath.ends_with('\r')) {
        text += " (der Pfad endet mit einem Wagenrücklauf, wie aus einer Liste mit CR LF)";
    }
    return text;
}

std::string WhyNotRenamed(const PlannedRename& entry, const FileOutcome& outcome) {
    if (outcome.error != kNoError) return os::ReasonText(outcome.error);
    switch (entry.verdict) {
        case PlanVerdict::Refused:
            return RefusalText(entry.refusal);
        case PlanVerdict::NotFound:
        case PlanVerdict::AlreadyNamed:  // gone since the plan saw it
            return MissingText(entry);
        case PlanVerdict::Rename:
        case PlanVerdict::NoNumber:
        case PlanVerdict::SameFile:
            break;
    }
    return "abgelehnt";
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
            return path + ": trägt nach einem Fehler den Namen " +
                   ShownPath(result.StrandedName(i)) + ", " + os::ReasonText(outcome.error);
        case RenameOutcome::Renamed:
        case RenameOutcome::AlreadyNamed:
        case RenameOutcome::NotAttempted:
        case RenameOutcome::Skipped:
        case RenameOutcome::SameFile:
            break;
    }
    return std::nullopt;
}

std::string GroupedCount(std::size_t count) {
    std::string digits = std::to_string(count);
    for (std::size_t at = digits.size(); at > 3; at -= 3) digits.insert(at - 3, 1, '.');
    return digits;
}

std::string RunSummary(const RunResult& result) {
    std::size_t renamed = 0, notRenamed = 0, alreadyNamed = 0, skipped = 0;
    for (const FileOutcome& outcome : result.outcomes) {
        switch (outcome.kind) {
            case RenameOutcome::Renamed:
                ++renamed;
                break;
            case RenameOutcome::Failed:
            case RenameOutcome::Stranded:
                ++notRenamed;
                break;
            case RenameOutcome::AlreadyNamed:
                ++alreadyNamed;
                break;
            case RenameOutcome::Skipped:
                ++skipped;
                break;
            case RenameOutcome::NotAttempted:
            case RenameOutcome::SameFile:
                break;
        }
    }
    std::string line =
        GroupedCount(renamed) + " umbenannt, " + GroupedCount(notRenamed) + " nicht umbenannt";
    if (alreadyNamed > 0) line += ", " + GroupedCount(alreadyNamed) + " schon so benannt";
    if (skipped > 0) line += ", " + GroupedCount(skipped) + " ohne Zahl";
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
