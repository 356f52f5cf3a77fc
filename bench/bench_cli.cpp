// velloran-cli against the bare loop and Debian's Perl rename, each as a
// whole process over 100,000 files img1.jpg ... img100000.jpg, padding the
// number to six digits. All three start in the files' folder and read the
// same list of names from standard input (velloran-cli through
// --files-from -), so each pays for its start and its reading of the list.
// The log lines of velloran-cli go to /dev/null.
//
// The time taken is the process's CPU time, user and system together (the
// renames are system time), as wait4 reports it: on a machine shared with
// other builds the wall time of a whole process varies by a fifth from run
// to run, its CPU time far less. The wall time is kept as the counter
// wall_ms. Five repetitions each.
//
// The journal's cost: velloran-cli as it runs by default, its journal
// written ahead of the renames, against the same run with --no-journal.
// Here the wall time counts, as the journal's syncs wait for the disk
// without using the processor. The journals go into a state folder beside
// the files (XDG_STATE_HOME), on the disk under test, never the user's.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench_support.h"

namespace velloran::bench {
namespace {

constexpr const char* kPerlRename = "/usr/bin/rename";

// The images and the list of their names, one per line.
struct ListedImages {
    Images images;
    std::string list = WriteList();

    std::string WriteList() const {
        const std::string path = images.folder.Path() + "list.txt";
        std::ofstream out(path, std::ios::binary);
        for (const std::string& name : images.names) out << name << '\n';
        return path;
    }
};

enum class Measure : std::uint8_t { ProcessorTime, WallTime };

// Runs the program in the folder with the list as standard input and
// standard output thrown away, waits for it, and takes its CPU time (or the
// wall time) as the iteration's time.
void RunProcess(benchmark::State& state, std::vector<std::string> words, const std::string& folder,
                const std::string& list, Measure measure = Measure::ProcessorTime) {
    const std::string stateHome = folder + ".state";
    const auto start = std::chrono::steady_clock::now();
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("fork failed");
    if (child == 0) {
        const int in = open(list.c_str(), O_RDONLY);
        const int out = open("/dev/null", O_WRONLY);
        if (in < 0 || out < 0 || chdir(folder.c_str()) != 0) _exit(127);
        setenv("XDG_STATE_HOME", stateHome.c_str(), 1);
        dup2(in, STDIN_FILENO);
        dup2(out, STDOUT_FILENO);
        execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - start;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw std::runtime_error(words[0] + " failed");
    }
    const auto seconds = [](const timeval& time) {
        return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
    };
    state.SetIterationTime(measure == Measure::WallTime
                               ? wall.count()
                               : seconds(usage.ru_utime) + seconds(usage.ru_stime));
    state.counters["wall_ms"] = wall.count() * 1000;
}

void BmBareLoopProcess(benchmark::State& state) {
    RunWithFreshFiles<ListedImages>(state, [&](ListedImages& files) {
        RunProcess(state, {VELLORAN_BENCH_BARE_LOOP}, files.images.folder.Path(), files.list);
    });
}

void BmCliRename(benchmark::State& state) {
    RunWithFreshFiles<ListedImages>(state, [&](ListedImages& files) {
        RunProcess(state,
                   {VELLORAN_CLI_PROGRAM, "rename", "--min-length", "6", "--files-from", "-"},
                   files.images.folder.Path(), files.list);
    });
}

void BmCliRenameJournaled(benchmark::State& state) {
    RunWithFreshFiles<ListedImages>(state, [&](ListedImages& files) {
        RunProcess(state,
                   {VELLORAN_CLI_PROGRAM, "rename", "--min-length", "6", "--files-from", "-"},
                   files.images.folder.Path(), files.list, Measure::WallTime);
    });
}

void BmCliRenameNoJournal(benchmark::State& state) {
    RunWithFreshFiles<ListedImages>(state, [&](ListedImages& files) {
        RunProcess(state,
                   {VELLORAN_CLI_PROGRAM, "rename", "--min-length", "6", "--files-from", "-",
                    "--no-journal"},
                   files.images.folder.Path(), files.list, Measure::WallTime);
    });
}

void BmPerlRename(benchmark::State& state) {
    if (access(kPerlRename, X_OK) != 0) {
        state.SkipWithError(
            "Debian's Perl rename is not installed: scripts/install-deps.sh --bench");
        return;
    }
    RunWithFreshFiles<ListedImages>(state, [&](ListedImages& files) {
        RunProcess(state, {kPerlRename, "s/(\\d+)/sprintf(\"%06d\",$1)/e"},
                   files.images.folder.Path(), files.list);
    });
}

const bool kRegistered = [] {
    RegisterRatio("BmCliRename", "BmBareLoopProcess", 1.05);
    // Faster than Perl's rename: below 1.
    RegisterRatio("BmCliRename", "BmPerlRename", 1.0);
    RegisterRatio("BmCliRenameJournaled", "BmCliRenameNoJournal", 1.05);
    return true;
}();

}  // namespace

BENCHMARK(BmBareLoopProcess)
    ->Iterations(1)
    ->Repetitions(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BmCliRename)
    ->Iterations(1)
    ->Repetitions(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BmCliRenameNoJournal)
    ->Iterations(1)
    ->Repetitions(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BmCliRenameJournaled)
    ->Iterations(1)
    ->Repetitions(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BmPerlRename)
    ->Iterations(1)
    ->Repetitions(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace velloran::bench
