#include "window_logic/row_state.h"

#include "core/velloran_core.h"
#include "window_logic/window_texts.h"

namespace velloran {

RowState StateOf(const PlannedRename& entry) {
    switch (entry.verdict) {
        case PlanVerdict::Rename:
            return RowState::Rename;
        case PlanVerdict::AlreadyNamed:
            return RowState::AlreadyNamed;
        case PlanVerdict::Refused:
            return RowState::Refused;
        case PlanVerdict::NotFound:
            return RowState::Missing;
        case PlanVerdict::NoNumber:
            return RowState::NoNumber;
        case PlanVerdict::SameFile:
            return RowState::SameFile;
    }
    return RowState::Refused;
}

bool IsProblem(RowState state) {
    return state == RowState::Refused || state == RowState::Missing;
}

std::string StateText(const PlannedRename& entry) {
    switch (StateOf(entry)) {
        case RowState::Rename:
            return "wird umbenannt";
        case RowState::AlreadyNamed:
            return "trägt diesen Namen schon";
        case RowState::Refused:
            return "abgelehnt: " + RefusalText(entry.refusal);
        case RowState::Missing:
            return "fehlt";
        case RowState::NoNumber:
            return "ohne Zahl, bleibt, wie sie ist";
        case RowState::SameFile:
            return "dieselbe Datei wie Zeile " + std::to_string(entry.sameAs + 1);
    }
    return {};
}

StateCounts CountStates(const DecidedPlan& plan) {
    StateCounts counts;
    for (std::size_t i = 0; i < plan.Size(); ++i) {
        switch (StateOf(plan[i])) {
            case RowState::Rename:
                ++counts.rename;
                break;
            case RowState::AlreadyNamed:
                ++counts.alreadyNamed;
                break;
            case RowState::Refused:
                ++counts.refused;
                break;
            case RowState::Missing:
                ++counts.missing;
                break;
            case RowState::NoNumber:
                ++counts.noNumber;
                break;
            case RowState::SameFile:
                ++counts.sameFile;
                break;
        }
        if (StopsAllOrNothing(plan, i)) ++counts.stopsAllOrNothing;
    }
    counts.files = plan.Size() - counts.sameFile;
    return counts;
}

namespace {

// ", 2 abgelehnt": one count with the word for one file or for several.
void AddCount(std::string& text, std::size_t count, std::string_view one, std::string_view many,
              std::string_view separator) {
    if (count == 0) return;
    text += ", ";
    text += GroupedNumber(count, separator);
    text += ' ';
    text += count == 1 ? one : many;
}

}  // namespace

std::string CountsText(const StateCounts& counts, std::string_view separator) {
    std::string text = GroupedNumber(counts.files, separator) +
                       (counts.files == 1 ? " Datei: " : " Dateien: ") +
                       GroupedNumber(counts.rename, separator) +
                       (counts.rename == 1 ? " wird umbenannt" : " werden umbenannt");
    AddCount(text, counts.alreadyNamed, "trägt ihren Namen schon", "tragen ihren Namen schon",
             separator);
    AddCount(text, counts.refused, "abgelehnt", "abgelehnt", separator);
    AddCount(text, counts.missing, "fehlt", "fehlen", separator);
    AddCount(text, counts.noNumber, "ohne Zahl", "ohne Zahl", separator);
    AddCount(text, counts.sameFile, "doppelt gewählt", "doppelt gewählt", separator);
    return text + ".";
}

}  // namespace velloran
