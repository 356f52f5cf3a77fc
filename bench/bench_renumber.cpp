// Renumbering 100,000 files img1.jpg ... img100000.jpg chosen in name order,
// against a bare loop of no-replace renames over the same files; and the
// sort alone on the orders of numbers that selections bring.
#include <algorithm>
#include <cstddef>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "bench_support.h"
#include "core/plan/exchange_order.h"
#include "core/plan/renumber.h"

namespace velloran::bench {
namespace {

// The dialog lists files in name order: img1, img10, img100, ..., img2, ...
std::vector<std::string> InNameOrder(std::vector<std::string> names) {
    std::sort(names.begin(), names.end());
    return names;
}

// The renumbering gets the images in name order, as the dialog lists them,
// and renames them in the order of their numbers.
struct Selection : Images {
    std::vector<std::string> chosen = InNameOrder(paths);
};

void BmRenumberBareRenames(benchmark::State& state) {
    const std::vector<std::string> newNames = PaddedNames("img", kManyFiles, 6, ".jpg");
    RunWithFreshFiles<Selection>(state, [&](Selection& selection) {
        BareRenameLoop(selection.folder, selection.names, newNames);
    });
}

void BmRenumberFiles(benchmark::State& state) {
    RunWithFreshFiles<Selection>(state, [](Selection& selection) {
        CountingLog log;
        RunMode({PlanKind::Renumber, selection.chosen, {"", 6, false}}, log);
        benchmark::DoNotOptimize(log.bytes);
    });
}

// The plan alone, sort and the folder's listing included: no file is
// renamed.
void BmPlanRenumber(benchmark::State& state) {
    const Selection selection;
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            PlanRenumber(selection.chosen, {"", 6, false}, ".", SystemFileSystem()));
    }
}

// The numbers of n files as the renumbering reads them, in chosen order.
std::vector<double> Ascending(std::size_t n) {
    std::vector<double> numbers(n);
    std::iota(numbers.begin(), numbers.end(), 1.0);
    return numbers;
}

std::vector<double> Descending(std::size_t n) {
    std::vector<double> numbers = Ascending(n);
    std::reverse(numbers.begin(), numbers.end());
    return numbers;
}

std::vector<double> Shuffled(std::size_t n) {
    std::vector<double> numbers = Ascending(n);
    std::shuffle(numbers.begin(), numbers.end(), std::mt19937_64(n));
    return numbers;
}

// img1, img10, img100, ..., img2, ...: unpadded numbers in name order.
std::vector<double> UnpaddedInNameOrder(std::size_t n) {
    std::vector<double> numbers;
    for (const std::string& name : InNameOrder(NumberedNames("img", static_cast<int>(n), ""))) {
        numbers.push_back(std::stod(name.substr(3)));
    }
    return numbers;
}

// DSC_0001 ... next to IMG_0001 ...: every number twice.
std::vector<double> TwoSeries(std::size_t n) {
    std::vector<double> numbers = Ascending(n / 2);
    numbers.insert(numbers.end(), numbers.begin(), numbers.end());
    return numbers;
}

// Numbers from 1 to 100 in random order: long runs of equal numbers among
// many smaller and greater ones.
std::vector<double> HundredValues(std::size_t n) {
    std::mt19937_64 random(n);
    std::uniform_int_distribution<int> pick(1, 100);
    std::vector<double> numbers(n);
    for (double& number : numbers) number = pick(random);
    return numbers;
}

// A pattern built to make the equal numbers travel far: a third greater
// numbers, then groups of about sqrt(n) equal numbers whose members lie far
// apart among a third of smaller numbers.
std::vector<double> SpreadGroups(std::size_t n) {
    const std::size_t third = n / 3;
    std::size_t groupSize = 1;
    while ((groupSize + 1) * (groupSize + 1) <= third) ++groupSize;
    const std::size_t groups = third / groupSize;
    const std::size_t gap = third / (groups * groupSize);
    std::vector<double> numbers(third, 1e9);
    for (std::size_t round = 0; round < groupSize; ++round) {
        for (std::size_t group = 1; group <= groups; ++group) {
            numbers.push_back(static_cast<double>(group));
            numbers.insert(numbers.end(), gap, 0.0);
        }
    }
    numbers.resize(n, 0.0);
    return numbers;
}

void SortOnce(benchmark::State& state, std::vector<double> (*pattern)(std::size_t)) {
    const std::vector<double> numbers = pattern(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(ExchangeOrder(numbers));
    }
}

const bool kRegistered = [] {
    RegisterRatio("BmRenumberFiles", "BmRenumberBareRenames", 1.05);
    const struct {
        const char* name;
        std::vector<double> (*make)(std::size_t);
    } patterns[] = {
        {"Sorted", Ascending},          {"Reversed", Descending},
        {"Random", Shuffled},           {"UnpaddedInNameOrder", UnpaddedInNameOrder},
        {"TwoSeries", TwoSeries},       {"HundredValues", HundredValues},
        {"SpreadGroups", SpreadGroups},
    };
    for (const auto& pattern : patterns) {
        benchmark::RegisterBenchmark((std::string("BmExchangeOrder/") + pattern.name).c_str(),
                                     SortOnce, pattern.make)
            ->Arg(10000)
            ->Arg(kManyFiles)
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

}  // namespace

BENCHMARK(BmRenumberBareRenames)->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BmRenumberFiles)->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BmPlanRenumber)->Unit(benchmark::kMillisecond);

}  // namespace velloran::bench
