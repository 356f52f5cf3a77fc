/*
 * Reduces each plan entry's verdict to a RowState and builds words and totals on that. StateText
 * and CountStates both ask StateOf, so a row and the counts above it agree on the state.
 * CountsText works from finished counts alone and never looks at the plan.
 */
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
    // A value outside the enumerators counts as refused, so the problem filter shows it and no
    // rename is announced for it.
    return RowState::Refused;
}

bool IsProblem(RowState state) {
    return state == RowState::Refused || state == RowState::Missing;
}

std::string StateText(const PlannedRename& entry) {
    switch (StateOf(entry)) {
        case RowState::Rename:
            return TextOf(UiText::WillBeRenamed);
        case RowState::AlreadyNamed:
            return TextOf(UiText::BearsThisName);
        case RowState::Refused:
            return TextOf(UiText::RefusedFor, {RefusalText(entry.refusal)});
        case RowState::Missing:
            return TextOf(UiText::IsMissing);
        case RowState::NoNumber:
            return TextOf(UiText::NoNumberStays);
        case RowState::SameFile:
            // sameAs is an index from 0, so 2 is shown as row 3.
            return TextOf(UiText::SameFileAsRow, {std::to_string(entry.sameAs + 1)});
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
        // Counted beside the states, not as one of them: an entry adds to its state above and may
        // add here as well.
        if (StopsAllOrNothing(plan, i)) ++counts.stopsAllOrNothing;
    }
    // Each entry raises one state count, so this cannot fall below zero, and the other five states
    // add up to `files`. Five entries with one chosen again make four files.
    counts.files = plan.Size() - counts.sameFile;
    return counts;
}

namespace {

// ", 2 abgelehnt": a count with the words for one file or for several.
void AddCount(std::string& text, std::size_t count, UiText one, UiText many,
              std::string_view separator) {
    if (count > 0) text += CountedText(one, many, count, separator);
}

}  // namespace

// The file and rename counts are written even when they are 0; the others only from 1 up. The
// files chosen again are not part of the first number: 3 renamed, 1 refused and 1 chosen again
// read as 4 files.
std::string CountsText(const StateCounts& counts, std::string_view separator) {
    std::string text =
        CountedText(UiText::OneFileOfPlan, UiText::ManyFilesOfPlan, counts.files, separator) +
        CountedText(UiText::OneWillBeRenamed, UiText::ManyWillBeRenamed, counts.rename, separator);
    AddCount(text, counts.alreadyNamed, UiText::OneBearsItsName, UiText::ManyBearTheirNames,
             separator);
    AddCount(text, counts.refused, UiText::AlsoRefused, UiText::AlsoRefused, separator);
    AddCount(text, counts.missing, UiText::OneIsMissing, UiText::ManyAreMissing, separator);
    // Tests for zero itself because AddCount takes UiText only and these words are a CoreText.
    if (counts.noNumber > 0) {
        text += TextOf(CoreText::AlsoNoNumber, {GroupedNumber(counts.noNumber, separator)});
    }
    AddCount(text, counts.sameFile, UiText::AlsoChosenTwice, UiText::AlsoChosenTwice, separator);
    return text + ".";
}

}  // namespace velloran
