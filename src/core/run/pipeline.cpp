#include "core/run/pipeline.h"

#include <cstddef>

#include "core/run/report.h"

namespace velloran {

namespace {

// Writes the settled entries' lines and passes everything on.
class LiveReport : public RunObserver {
public:
    LiveReport(const DecidedPlan& plan, Log& log, RunObserver& next)
        : plan_(plan), log_(log), next_(next) {}

    void Progress(const RunProgress& progress, const RunResult& soFar) override {
        ReportEntries(plan_, soFar, reported_, progress.settled, log_);
        reported_ = progress.settled;
        next_.Progress(progress, soFar);
    }
    bool CancelRequested() override { return next_.CancelRequested(); }
    void Moved(std::string_view folder, std::string_view from, std::string_view to) override {
        next_.Moved(folder, from, to);
    }
    void IndexRewriting(const CacheIndex& index, const std::vector<IndexLineSpan>& removed,
                        std::string_view newText) override {
        next_.IndexRewriting(index, removed, newText);
    }

private:
    const DecidedPlan& plan_;
    Log& log_;
    RunObserver& next_;
    std::size_t reported_ = 0;
};

}  // namespace

RunResult RunPlan(const DecidedPlan& plan, FileSystem& fileSystem, Log& log,
                  RunObserver& observer) {
    LiveReport live(plan, log, observer);
    return CarryOutPlan(plan, fileSystem, live);
}

}  // namespace velloran
