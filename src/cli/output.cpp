#include "cli/output.h"

#include <utility>

#include "cli/name_escape.h"
#include "core/plan/refusal_text.h"

namespace velloran::cli {

// Built by appending, which spares GCC 12 a false -Wrestrict alarm about
// "'" + text.
std::string Quoted(std::string_view text) {
    std::string quoted(1, '\'');
    quoted.append(text);
    quoted += '\'';
    return quoted;
}

std::string ErrorLine(const std::string& message) {
    std::string line = "velloran-cli: ";
    line.append(WithFullStop(message));
    line += '\n';
    return line;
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
    std::fprintf(out_, "\r%s", text.c_str());
    std::fflush(out_);
    shownLength_ = text.size();
}

void ProgressLine::Hide() {
    if (shownLength_ == 0) return;
    std::fprintf(out_, "\r%s\r", std::string(shownLength_, ' ').c_str());
    std::fflush(out_);
    shownLength_ = 0;
}

ExitStatus StatusOf(const RunResult& result) {
    if (result.cancelled) return kCancelled;
    for (const FileOutcome& outcome : result.outcomes) {
        switch (outcome.kind) {
            case RenameOutcome::Renamed:
            case RenameOutcome::AlreadyNamed:
            case RenameOutcome::Skipped:
                break;
            case RenameOutcome::Failed:
            case RenameOutcome::Stranded:
            case RenameOutcome::NotAttempted:
                return kSomeNotRenamed;
        }
    }
    return kEveryFileAsAsked;
}

ExitStatus StatusOf(const DecidedPlan& plan) {
    for (const PlannedRename& entry : plan.Entries()) {
        if (entry.verdict == PlanVerdict::Refused || entry.verdict == PlanVerdict::NotFound) {
            return kSomeNotRenamed;
        }
    }
    return kEveryFileAsAsked;
}

std::string DryRunText(const DecidedPlan& plan) {
    std::string text;
    for (const PlannedRename& entry : plan.Entries()) {
        const std::string path = EscapeName(entry.oldPath);
        const std::string name = EscapeName(entry.newName);
        switch (entry.verdict) {
            case PlanVerdict::Rename:
                text += "umbenennen\t" + path + '\t' + name;
                break;
            case PlanVerdict::AlreadyNamed:
                text += "bleibt\t" + path + '\t' + name;
                break;
            case PlanVerdict::Refused:
                text += "abgelehnt\t" + path + '\t' + name + '\t' + RefusalText(entry.refusal);
                break;
            case PlanVerdict::NotFound:
                text += "fehlt\t" + path + '\t' + name;
                break;
            case PlanVerdict::NoNumber:
                text += "ohne-Zahl\t" + path;
                break;
        }
        text += '\n';
    }
    return text;
}

}  // namespace velloran::cli
