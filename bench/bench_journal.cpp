// The cost of the journal: rename in place of 100,000 files img1.jpg ...
// img100000.jpg with a minimum length of 6, the whole mode with its journal
// written ahead of the renames (one sync per batch, growing batches), against
// the same run without a journal.
#include <string>

#include "bench_support.h"
#include "core/journal/journaled_run.h"
#include "core/run/mode_run.h"

namespace velloran::bench {
namespace {

void BmRenameByNumberNoJournal(benchmark::State& state) {
    RunWithFreshFiles<Images>(state, [](Images& images) {
        CountingLog log;
        FileSystem& fileSystem = SystemFileSystem();
        CarryOutMode(
            PlanMode({PlanKind::RenameByNumber, images.paths, {"", 6, false}}, fileSystem, "."),
            fileSystem, log);
        benchmark::DoNotOptimize(log.bytes);
    });
}

void BmRenameByNumberJournaled(benchmark::State& state) {
    RunWithFreshFiles<Images>(state, [](Images& images) {
        CountingLog log;
        FileSystem& fileSystem = SystemFileSystem();
        JournalChoice journal;
        journal.where = JournalChoice::Where::File;
        journal.file = images.folder.Path() + "run.journal";
        CarryOutJournaled(
            PlanMode({PlanKind::RenameByNumber, images.paths, {"", 6, false}}, fileSystem, "."),
            fileSystem, log, NoObserver(), journal);
        benchmark::DoNotOptimize(log.bytes);
    });
}

const bool kRegistered = [] {
    RegisterRatio("BmRenameByNumberJournaled", "BmRenameByNumberNoJournal", 1.05);
    return true;
}();

}  // namespace

BENCHMARK(BmRenameByNumberNoJournal)->Iterations(1)->Repetitions(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BmRenameByNumberJournaled)->Iterations(1)->Repetitions(5)->Unit(benchmark::kMillisecond);

}  // namespace velloran::bench
