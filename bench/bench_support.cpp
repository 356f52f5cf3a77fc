/*
 * Makes the files the benchmarks work on and the baseline they are held against. A fixture creates
 * a BenchFolder, fills it through AddFiles with names from NumberedNames, and then either RunMode
 * or BareRenameLoop renames them. Failures while setting up throw, so no benchmark goes on with an
 * incomplete set of files.
 */
#include "bench_support.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "core/run/mode_run.h"
#include "ratio_registry.h"

namespace velloran::bench {

void RunMode(const ModeRequest& request, Log& log) {
    // The "." is the decimal separator, fixed here where the window passes that of the system.
    FileSystem& fileSystem = SystemFileSystem();
    CarryOutMode(PlanMode(request, fileSystem, "."), fileSystem, log);
}

namespace {

// The folder the program started in: a run through the window moves the
// current directory into the files' folder, which goes afterwards.
const std::string& BaseFolder() {
    // Set by the first call and kept, so the first BenchFolder must be made before anything
    // changes the current directory.
    static const std::string kBase = std::filesystem::current_path().string();
    return kBase;
}

}  // namespace

BenchFolder::BenchFolder() {
    std::string pattern = BaseFolder() + "/velloran-bench-XXXXXX";
    // mkdtemp writes the final name over the X's, so it needs the string's own buffer.
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = pattern + "/";
}

BenchFolder::~BenchFolder() {
    // With an error code remove_all reports failures without throwing, which a destructor must not
    // do.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::vector<std::string> BenchFolder::AddFiles(const std::vector<std::string>& names) const {
    std::vector<std::string> paths;
    paths.reserve(names.size());
    for (const std::string& name : names) {
        paths.push_back(path_ + name);
        // O_EXCL makes a name given twice fail instead of quietly leaving fewer files than paths.
        const int fd = open(paths.back().c_str(), O_CREAT | O_WRONLY | O_EXCL, 0644);
        if (fd < 0) throw std::runtime_error("cannot create " + paths.back());
        close(fd);
    }
    return paths;
}

std::vector<std::string> NumberedNames(const std::string& prefix, int count,
                                       const std::string& suffix) {
    std::vector<std::string> names;
    names.reserve(static_cast<std::size_t>(count));
    for (int i = 1; i <= count; ++i) names.push_back(prefix + std::to_string(i) + suffix);
    return names;
}

std::vector<std::string> PaddedNames(const std::string& prefix, int count, int width,
                                     const std::string& suffix) {
    std::vector<std::string> names;
    names.reserve(static_cast<std::size_t>(count));
    for (int i = 1; i <= count; ++i) {
        const std::string number = std::to_string(i);
        // Subtracted as signed numbers: width 6 gives "42" four zeros, while width 4 and "100000"
        // give -2, raised to 0.
        const auto zeros =
            static_cast<std::size_t>(std::max(0, width - static_cast<int>(number.size())));
        names.push_back(prefix + std::string(zeros, '0') + number + suffix);
    }
    return names;
}

void BareRenameLoop(const BenchFolder& folder, const std::vector<std::string>& names,
                    const std::vector<std::string>& newNames) {
    const int fd = open(folder.Path().c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) throw std::runtime_error("cannot open " + folder.Path());
    // Names pair up by index, so newNames must be at least as long as names.
    for (std::size_t i = 0; i < names.size(); ++i) {
        renameat2(fd, names[i].c_str(), fd, newNames[i].c_str(), RENAME_NOREPLACE);
    }
    close(fd);
}

void SettleDisk() {
    sync();
}

void RegisterRatio(const std::string& measured, const std::string& baseline, double goal) {
    // Ratios() builds its list on first use, so static initializers can register before main in
    // any order.
    Ratios().push_back({measured, baseline, goal});
}

}  // namespace velloran::bench
