// velloran-cli against the bare loop and Debian's Perl rename, each as a
// whole process over 100,000 files img1.jpg ... img100000.jpg, padding the
// number to six digits. All three start in the files' folder and read the
// same list of names from standard input (velloran-cli through
// --files-from -), so each pays for its start and its reading of the list.
// The log lines of velloran-cli go to /dev/null.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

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
        const std::string path = images.folder.path() + "list.txt";
        std::ofstream out(path, std::ios::binary);
        for (const std::string& name : images.names) out << name << '\n';
        return path;
    }
};

// Runs the program in the folder with the list as standard input and
// standard output thrown away; waits for it.
void RunProcess(std::vector<std::string> words, const std::string& folder,
                const std::string& list) {
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("fork failed");
    if (child == 0) {
        const int in = open(list.c_str(), O_RDONLY);
        const int out = open("/dev/null", O_WRONLY);
        if (in < 0 || out < 0 || chdir(folder.c_str()) != 0) _exit(127);
        dup2(in, STDIN_FILENO);
        dup2(out, STDOUT_FILENO);
        execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw std::runtime_error(words[0] + " failed");
    }
}

void BM_BareLoopProcess(benchmark::State& state) {
    RunWithFreshFiles<ListedImages>(state, [](ListedImages& files) {
        RunProcess({VELLORAN_BENCH_BARE_LOOP}, files.images.folder.path(), files.list);
    });
}

void BM_CliRename(benchmark::State& state) {
    RunWithFreshFiles<ListedImages>(state, [](ListedImages& files) {
        RunProcess({VELLORAN_CLI_PROGRAM, "rename", "--min-length", "6", "--files-from", "-"},
                   files.images.folder.path(), files.list);
    });
}

void BM_PerlRename(benchmark::State& state) {
    if (access(kPerlRename, X_OK) != 0) {
        state.SkipWithError(
            "Debian's Perl rename is not installed: scripts/install-deps.sh --bench");
        return;
    }
    RunWithFreshFiles<ListedImages>(state, [](ListedImages& files) {
        RunProcess({kPerlRename, "s/(\\d+)/sprintf(\"%06d\",$1)/e"}, files.images.folder.path(),
                   files.list);
    });
}

const bool registered = [] {
    RegisterRatio("BM_CliRename", "BM_BareLoopProcess", 1.05);
    // Faster than Perl's rename: below 1.
    RegisterRatio("BM_CliRename", "BM_PerlRename", 1.0);
    return true;
}();

}  // namespace

BENCHMARK(BM_BareLoopProcess)->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CliRename)->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PerlRename)->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond);

}  // namespace velloran::bench
