#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "ratio_registry.h"

namespace velloran::bench {

std::vector<Ratio>& Ratios() {
    static std::vector<Ratio> ratios;
    return ratios;
}

namespace {

// Prints the usual table and keeps each benchmark's median real time (or
// its only time, when it ran once) for the ratios.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const std::string name = run.run_name.function_name;
            if (run.aggregate_name == "median" ||
                (run.aggregate_name.empty() && !medians_.count(name))) {
                medians_[name] = run.GetAdjustedRealTime();
            }
        }
    }

    void PrintRatios() const {
        std::printf("\nRatios (median real time against a baseline of the same run):\n");
        for (const Ratio& ratio : Ratios()) {
            const auto measured = medians_.find(ratio.measured);
            const auto baseline = medians_.find(ratio.baseline);
            if (measured == medians_.end() || baseline == medians_.end()) continue;
            const double value = measured->second / baseline->second;
            std::printf("  %-40s / %-24s = %5.2f  (goal <= %.2f)%s\n", ratio.measured.c_str(),
                        ratio.baseline.c_str(), value, ratio.goal,
                        value <= ratio.goal ? "" : "  MISSED");
        }
    }

private:
    std::map<std::string, double> medians_;
};

}  // namespace
}  // namespace velloran::bench

int main(int argc, char** argv) {
    // Repetitions of the benchmarks take turns, so that none pays more than
    // the others for what the disk does after the one before; a flag given on
    // the command line comes later and wins.
    std::vector<char*> args(argv, argv + argc);
    char interleave[] = "--benchmark_enable_random_interleaving=true";
    args.insert(args.begin() + 1, interleave);
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
    velloran::bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}
