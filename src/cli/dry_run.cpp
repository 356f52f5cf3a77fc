/*
 * Turns a rename plan into tab-separated text, one line per entry in the plan's order. DryRunText
 * picks a line's first word from the entry's verdict and asks RefusalText for the reason, the
 * fourth field, only when that verdict is Refused.
 */
#include "dry_run.h"

#include "name_escape.h"

namespace velloran::cli {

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
    // Reached for None, so a refused entry without a reason still gets a fourth field. The switch
    // has no default, which lets a compiler warn about an enumerator it lacks.
    return "abgelehnt";
}

std::string DryRunText(const RenamePlan& plan) {
    std::string text;
    for (const PlannedRename& entry : plan.entries) {
        const std::string path = EscapeName(entry.OldPath);
        const std::string name = EscapeName(entry.NewName);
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
                // Only two fields: whoever splits the lines at tabs must look at the first word
                // before expecting a name.
                text += "ohne-Zahl\t" + path;
                break;
        }
        text += '\n';
    }
    return text;
}

}  // namespace velloran::cli
