#pragma once

#include <benchmark/benchmark.h>

#include <cstddef>
#include <string>
#include <vector>

#include "core/plan/mode_plan.h"
#include "core/run/log.h"

namespace velloran::bench {

// The files of the benchmarks: 100,000, as a large selection of a real user.
inline constexpr int kManyFiles = 100000;

// A fresh folder beside the current directory (on the disk under test, not
// in memory), removed with everything in it when the object goes.
class BenchFolder {
public:
    BenchFolder();
    ~BenchFolder();
    BenchFolder(const BenchFolder&) = delete;
    BenchFolder& operator=(const BenchFolder&) = delete;

    const std::string& Path() const { return path_; }  // ends in "/"
    // Creates empty files of these names; returns their full paths.
    std::vector<std::string> AddFiles(const std::vector<std::string>& names) const;

private:
    std::string path_;
};

// "img1.jpg" ... "img<count>.jpg".
std::vector<std::string> NumberedNames(const std::string& prefix, int count,
                                       const std::string& suffix);
// The same with each number padded with zeros to `width` digits.
std::vector<std::string> PaddedNames(const std::string& prefix, int count, int width,
                                     const std::string& suffix);

// img1.jpg ... img100000.jpg in a fresh folder, made in the order of their
// numbers; names and paths hold them in that order.
struct Images {
    BenchFolder folder;
    std::vector<std::string> names = NumberedNames("img", kManyFiles, ".jpg");
    std::vector<std::string> paths = folder.AddFiles(names);
};

// A log that only counts, so that the core's own work is measured.
class CountingLog : public Log {
public:
    void AddLogLine(const std::string& text) override { bytes += text.size(); }
    std::size_t bytes = 0;
};

// A whole mode as the front ends run it (plan, carry out, report, and for
// the cache the index's rewrite) on the system's file system.
void RunMode(const ModeRequest& request, Log& log);

// The baseline, the physical limit of a rename run: the folder opened once,
// then one renameat2(RENAME_NOREPLACE) call relative to it per file, from
// names computed in advance, nothing else.
void BareRenameLoop(const BenchFolder& folder, const std::vector<std::string>& names,
                    const std::vector<std::string>& newNames);

// Registers a goal: the median real time of `measured` divided by that of
// `baseline` is printed after the run, next to the goal.
void RegisterRatio(const std::string& measured, const std::string& baseline, double goal);

// Writes out what the file system still holds in memory, so that a timed run
// neither pays for the making or removing of the files around it.
void SettleDisk();

// Runs a benchmark that needs a fresh set of files for every repetition:
// making the Fixture (default-constructed) and removing it are not timed,
// `body(fixture)` is.
template <typename Fixture, typename Body>
void RunWithFreshFiles(benchmark::State& state, Body body) {
    for (auto _ : state) {
        state.PauseTiming();
        {
            Fixture fixture;
            SettleDisk();
            state.ResumeTiming();
            body(fixture);
            state.PauseTiming();
        }
        SettleDisk();
        state.ResumeTiming();
    }
}

}  // namespace velloran::bench
