#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <cstdio>
#include <filesystem>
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

// The runs measured here write their journals as every run does; they go
// into a state folder of the benchmarks' own beside the current directory
// (on the disk under test), removed at the end, never into the user's.
class OwnStateFolder {
public:
    OwnStateFolder() {
        char pattern[] = "velloran-bench-state-XXXXXX";
        if (mkdtemp(pattern) == nullptr) return;
        path_ = std::filesystem::absolute(pattern);
        setenv("XDG_STATE_HOME", path_.c_str(), 1);
    }
    ~OwnStateFolder() {
        std::error_code ignored;
        if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
    }
    OwnStateFolder(const OwnStateFolder&) = delete;
    OwnStateFolder& operator=(const OwnStateFolder&) = delete;

private:
    std::filesystem::path path_;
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
    const velloran::bench::OwnStateFolder stateFolder;
    velloran::bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}
