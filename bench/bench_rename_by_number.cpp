// Rename in place of 100,000 files img1.jpg ... img100000.jpg with a
// minimum length of 6, against a bare loop of no-replace renames.
#include <string>
#include <vector>

#include "bench_support.h"
#include "core/plan/rename_by_number.h"

namespace velloran::bench {
namespace {

void BmBareRenames(benchmark::State& state) {
    const std::vector<std::string> newNames = PaddedNames("img", kManyFiles, 6, ".jpg");
    RunWithFreshFiles<Images>(
        state, [&](Images& images) { BareRenameLoop(images.folder, images.names, newNames); });
}

void BmRenameByNumber(benchmark::State& state) {
    RunWithFreshFiles<Images>(state, [](Images& images) {
        CountingLog log;
        RunMode({PlanKind::RenameByNumber, images.paths, {"", 6, false}}, log);
        benchmark::DoNotOptimize(log.bytes);
    });
}

const bool kRegistered = [] {
    RegisterRatio("BmRenameByNumber", "BmBareRenames", 1.05);
    return true;
}();

}  // namespace

BENCHMARK(BmBareRenames)->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BmRenameByNumber)->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond);

}  // namespace velloran::bench
