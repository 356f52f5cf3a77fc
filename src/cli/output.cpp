#include "cli/output.h"

#include <utility>

#include "core/text/name_escape.h"

namespace velloran::cli {

// Built by appending, which spares GCC 12 a false -Wrestrict alarm about
// "'" + text.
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

std::string RefusalText(Refusal refusal) {
    switch (refusal) {
        case Refusal::ChosenTwice:
            return "dieselbe Datei ist schon einmal gewählt";
        case Refusal::NameClaimed:
            return "eine frühere Datei bekommt diesen Namen";
        case Refusal::NameKept:
            return "eine gewählte Datei trägt diesen Namen und behält ihn";
        case Refusal::NameStaysTaken:
            return "eine gewählte Datei mit diesem Namen bleibt, wie sie ist";
        case Refusal::NotABareName:
            return "kein bloßer Dateiname";
        case Refusal::None:
            break;
    }
    return "abgelehnt";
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
