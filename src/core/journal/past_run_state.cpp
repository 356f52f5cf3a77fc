/*
 * Builds the state text from up to three parts in a fixed order: how the run ended, how far it was
 * undone, and where its journal is damaged.
 */
#include "core/journal/past_run_state.h"

#include "core/core_texts.h"

namespace velloran {

std::string PastRunState(const PastRun& run) {
    std::string state;
    switch (run.end) {
        case RunEnd::Finished:
            break;
        case RunEnd::Interrupted:
            state = TextOf(run.kept ? CoreText::StateInterruptedKept : CoreText::StateInterrupted);
            break;
        case RunEnd::Running:
            state = TextOf(CoreText::StateRunning);
            break;
    }
    // A comma goes in only behind an earlier part: a finished run that was undone begins with this
    // one.
    if (run.undone != Undone::No) {
        state.append(state.empty() ? "" : ", ")
            .append(TextOf(run.undone == Undone::Wholly ? CoreText::StateUndone
                                                        : CoreText::StatePartlyUndone));
    }
    if (run.damage) {
        state.append(state.empty() ? "" : ", ")
            .append(TextOf(CoreText::StateDamaged, {std::to_string(run.damage->line)}));
    }
    return state.empty() ? TextOf(CoreText::StateAsLeft) : state;
}

}  // namespace velloran
