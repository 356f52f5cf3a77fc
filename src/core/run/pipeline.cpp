/*
 * Puts a reporting layer between the executor and the caller's observer, so that the log grows
 * with the Progress calls.
 */
#include "core/run/pipeline.h"

#include <cstddef>

#include "core/run/report.h"

namespace velloran {

namespace {

// Writes the settled entries' lines and passes everything on.
class LiveReport : public ObserverLayer {
public:
    LiveReport(const DecidedPlan& plan, Log& log, RunObserver& next)
        : ObserverLayer(next), plan_(plan), log_(log) {}

    void Progress(const RunProgress& progress, const RunResult& soFar) override {
        // With 3 entries reported and 5 settled, entries 3 and 4 are written; a repeated 5 writes
        // nothing. The lines precede next_.Progress, which can then count on them.
        ReportEntries(plan_, soFar, reported_, progress.settled, log_);
        reported_ = progress.settled;
        next_.Progress(progress, soFar);
    }

private:
    const DecidedPlan& plan_;
    Log& log_;
    std::size_t reported_ = 0;
};

}  // namespace

RunResult RunPlan(const DecidedPlan& plan, FileSystem& fileSystem, Log& log,
                  RunObserver& observer) {
    LiveReport live(plan, log, observer);
    return CarryOutPlan(plan, fileSystem, live);
}

}  // namespace velloran
