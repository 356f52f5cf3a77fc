// Restoring a cache of 100,000 files from its index, against a bare loop of
// no-replace renames of as many files to the same names.
#include <fstream>
#include <string>
#include <vector>

#include "bench_support.h"
#include "core/plan/cache_restore.h"

namespace velloran::bench {
namespace {

// A 34-character key per number, as the cache names its files.
std::string CacheKey(int i) {
    std::string key = std::to_string(i);
    key.insert(0, 34 - key.size(), '0');
    key[0] = 'C';
    return key;
}

std::vector<std::string> CachedNames() {
    std::vector<std::string> names;
    for (int i = 1; i <= kManyFiles; ++i) names.push_back(CacheKey(i) + ".uxx");
    return names;
}

// The cached files and an index that lists each of them.
struct Cache {
    BenchFolder folder;
    std::vector<std::string> names = CachedNames();
    std::vector<std::string> paths = folder.AddFiles(names);
    std::string index = WriteIndex();

    std::string WriteIndex() const {
        const std::string path = folder.Path() + "cache.ini";
        std::ofstream out(path, std::ios::binary);
        out << "[Cache]\r\n";
        for (int i = 1; i <= kManyFiles; ++i) {
            out << CacheKey(i) << "=Level" << i << ".utx\r\n";
        }
        return path;
    }
};

void BmBareCacheRenames(benchmark::State& state) {
    std::vector<std::string> newNames = NumberedNames("Level", kManyFiles, ".utx");
    RunWithFreshFiles<Cache>(
        state, [&](Cache& cache) { BareRenameLoop(cache.folder, cache.names, newNames); });
}

void BmRestoreCacheNames(benchmark::State& state) {
    RunWithFreshFiles<Cache>(state, [](Cache& cache) {
        CountingLog log;
        RunMode({PlanKind::CacheRestore, {cache.index}, {}}, log);
        benchmark::DoNotOptimize(log.bytes);
    });
}

const bool kRegistered = [] {
    RegisterRatio("BmRestoreCacheNames", "BmBareCacheRenames", 1.05);
    return true;
}();

}  // namespace

BENCHMARK(BmBareCacheRenames)->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BmRestoreCacheNames)->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond);

}  // namespace velloran::bench
