// Two runs over one folder at once, through the real program: each run's
// journal stays in proportion to the files it names, whichever run takes
// which name, and each undo reads it in memory in proportion too.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <thread>

#include "cli/cli_program.h"
#include "cli/cli_test_helpers.h"
#include "support/test_platform.h"

namespace velloran {
namespace {

using test::RunCli;
using test::TempFolder;

// Another program takes the run's new names while it goes (here from the
// other end of the folder down, so that half of them meet it taken): every
// such file keeps its name, none is replaced, and the journal holds a few
// lines per file, not the rest of the batch again for each. How many names
// the other program wins depends on the machine's load, and with it the
// journal's size (0.7 MB here under load); the bound of a kilobyte a file
// leaves room for every name taken and still lies far below the quadratic
// growth it guards against (250 MB for these 5,000 files).
TEST(ConcurrentRuns, AJournalStaysInProportionWhileAnotherProgramTakesTheNames) {
    VELLORAN_LINUX_ONLY("the peak memory of a child");
    constexpr int kFiles = 5000;
    constexpr int kAhead = 3;
    TempFolder folder;
    const std::string list = test::AddNumberedImages(folder, kFiles);
    const std::string journal = folder / "run.journal";
    test::ProgramRun run;

    std::thread renaming([&] {
        run = RunCli({"rename", "-q", "--min-length", "6", "--journal", journal, "--files-from",
                      "-"},
                     list, folder.Path());
    });
    // The other program keeps a few names ahead of the run: each name it
    // takes was free when the run read the folder.
    const auto padded = [&](int i) {
        char name[32];
        std::snprintf(name, sizeof name, "img%06d.jpg", i);
        return folder / name;
    };
    std::size_t created = 0;
    for (int i = 1; i + kAhead <= kFiles; ++i) {
        for (int wait = 0; wait < 2000 && !std::filesystem::exists(padded(i)); ++wait) {
            std::this_thread::sleep_for(std::chrono::microseconds(50));
        }
        // Only a free name: the other program replaces nothing either.
        if (std::FILE* file = std::fopen(padded(i + kAhead).c_str(), "wx")) {
            std::fclose(file);
            ++created;
        }
    }
    renaming.join();
    // Each of the run's files, under whichever name it bears.
    const auto runsFiles = [&] {
        std::size_t count = 0;
        for (const std::string& name : folder.Names()) {
            count += name.starts_with("img") && !folder.Content(name).empty();
        }
        return count;
    };

    EXPECT_EQ(runsFiles(), static_cast<std::size_t>(kFiles)) << "no file lost";
    EXPECT_LT(std::filesystem::file_size(journal), kFiles * 1024u) << run.err.substr(0, 300);
    const test::ProgramRun undo = RunCli({"undo", "-q", journal});
    // Its undo read that journal in 1.6 GB of memory while it grew with the
    // square; it needs a few MB now (about 190 MB under AddressSanitizer,
    // whose shadow memory counts too).
    EXPECT_LT(undo.peakMemoryKiB, 512 * 1024) << undo.err.substr(0, 300);
    EXPECT_EQ(runsFiles(), static_cast<std::size_t>(kFiles));
    EXPECT_EQ(test::PaddedToSix(folder), created) << "the other program's files stay";
    std::cout << "journal: " << std::filesystem::file_size(journal) << " bytes, " << created
              << " names taken meanwhile; its undo's peak memory: " << undo.peakMemoryKiB
              << " KiB\n";
}

}  // namespace
}  // namespace velloran
