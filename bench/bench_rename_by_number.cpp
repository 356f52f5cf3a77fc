// Rename in place of 100,000 files img1.jpg ... img100000.jpg with a
// minimum length of 6, against a bare loop of no-replace renames.
#include <string>
#include <vector>

#include "bench_support.h"
#include "log.h"
#include "rename_by_number.h"

namespace velloran::bench {
namespace {

// img1.jpg ... img100000.jpg, chosen in that order.
struct Selection {
    BenchFolder folder;
    std::vector<std::string> paths = folder.addFiles(NumberedNames("img", kManyFiles, ".jpg"));
};

class CountingLog : public Log {
public:
    void AddLogLine(const std::string& text) override { bytes += text.size(); }
    std::size_t bytes = 0;
};

void BM_BareRenames(benchmark::State& state) {
    std::vector<std::string> newNames;
    for (int i = 1; i <= kManyFiles; ++i) {
        const std::string number = std::to_string(i);
        newNames.push_back("img" + std::string(number.size() < 6 ? 6 - number.size() : 0, '0') +
                           number + ".jpg");
    }
    RunWithFreshFiles<Selection>(
        state, [&](Selection& selection) { BareRenameLoop(selection.paths, newNames); });
}

void BM_RenameByNumber(benchmark::State& state) {
    RunWithFreshFiles<Selection>(state, [](Selection& selection) {
        CountingLog log;
        RenameByNumber(selection.paths, "", 6, false, log);
        benchmark::DoNotOptimize(log.bytes);
    });
}

const bool registered = [] {
    RegisterRatio("BM_RenameByNumber", "BM_BareRenames", 1.15);
    return true;
}();

}  // namespace

BENCHMARK(BM_BareRenames)->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenameByNumber)->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond);

}  // namespace velloran::bench
