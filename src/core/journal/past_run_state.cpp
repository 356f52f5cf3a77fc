#include "core/journal/past_run_state.h"

namespace velloran {

std::string PastRunState(const PastRun& run) {
    std::string state;
    switch (run.end) {
        case RunEnd::Finished:
            break;
        case RunEnd::Interrupted:
            state = run.kept ? "unterbrochen, belassen" : "unterbrochen";
            break;
        case RunEnd::Running:
            state = "läuft";
            break;
    }
    const char* undone = run.undone == Undone::Wholly   ? "rückgängig gemacht"
                         : run.undone == Undone::Partly ? "teils rückgängig gemacht"
                                                        : "";
    if (*undone != '\0') state.append(state.empty() ? "" : ", ").append(undone);
    if (run.damage) {
        state.append(state.empty() ? "" : ", ")
            .append("beschädigt ab Zeile ")
            .append(std::to_string(run.damage->line));
    }
    return state.empty() ? "-" : state;
}

}  // namespace velloran
