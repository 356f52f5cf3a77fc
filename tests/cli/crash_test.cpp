// Undo after a crash, through the real program: a run killed with SIGKILL
// at any moment, or cut off by a power failure, is taken back whole by
// undo; every file bears its old name with its content again, and nothing
// else in the folder changed.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "cli/cli_program.h"
#include "cli/cli_test_helpers.h"
#include "support/test_platform.h"

namespace velloran {
namespace {

using test::FolderState;
using test::RunCli;
using test::TempFolder;

// How many moments of each run the kill hits.
constexpr int kMoments = 20;

// A folder of files and the run that renames them. 3,000 files: a run and
// its undo take a tenth of a second each here, so twenty kills stay within
// a few seconds; the batches of the journal (64, 128, ... renames) still
// end at different moments of the run.
struct Scenario {
    const char* what;
    // Fills the folder; returns what the program reads on standard input.
    std::function<std::string(const TempFolder&)> fill;
    std::vector<std::string> arguments;  // run in the folder
};

std::vector<Scenario> Scenarios() {
    constexpr int kFiles = 3000;
    return {
        {"rename of 3,000 files",
         [](const TempFolder& folder) { return test::AddNumberedImages(folder, kFiles); },
         {"rename", "-q", "--min-length", "6", "--files-from", "-"}},
        // Each two cached files swap their names: 1,500 cycles, each through
        // a temporary name, and an index that loses every line.
        {"cache of 1,500 cycles",
         [](const TempFolder& folder) {
             std::string index = "[Cache]\r\n";
             for (int i = 0; i < kFiles / 2; ++i) {
                 // Keys are 34 characters long.
                 const std::string a = "A" + std::string(26, '0') + std::to_string(1000000 + i);
                 const std::string b = "B" + std::string(26, '0') + std::to_string(1000000 + i);
                 folder.AddFile(a + ".uxx");
                 folder.AddFile(b + ".uxx");
                 index += a + "=" + b + ".uxx\r\n" + b + "=" + a + ".uxx\r\n";
             }
             folder.AddFile("cache.ini", index);
             return std::string();
         },
         {"cache", "-q", "cache.ini"}},
    };
}

void PrintTo(const Scenario& scenario, std::ostream* out) {
    *out << scenario.what;
}

class KilledRun : public ::testing::TestWithParam<Scenario> {};

// The moments spread over the time a whole run takes, from before its
// first rename to after its last. Guards J1 (no rename before its batch is
// on the disk) and J3 (the torn tail never began).
TEST_P(KilledRun, UndoGivesBackEveryFileWhenEverTheKillCame) {
    const test::ScopedStateHome home;
    TempFolder folder;
    const std::string input = GetParam().fill(folder);
    const auto before = FolderState(folder);

    const auto start = std::chrono::steady_clock::now();
    const auto whole = RunCli(GetParam().arguments, input, folder.Path());
    const auto length = std::chrono::duration_cast<std::chrono::microseconds>(
        std::chrono::steady_clock::now() - start);
    ASSERT_EQ(whole.status, 0) << whole.err;
    ASSERT_NE(FolderState(folder), before);
    ASSERT_EQ(RunCli({"undo", "-q"}).status, 0);
    ASSERT_EQ(FolderState(folder), before);

    int killed = 0;
    for (int moment = 0; moment < kMoments; ++moment) {
        SCOPED_TRACE("moment " + std::to_string(moment));
        const auto killAt =
            std::chrono::steady_clock::now() + length * (moment + 1) / (kMoments + 1);
        const auto run = test::RunCliAndKill(GetParam().arguments, input, folder.Path(), [&] {
            return std::chrono::steady_clock::now() >= killAt;
        });
        if (run.status == 128 + 9) ++killed;
        const auto undo = RunCli({"undo", "-q"});
        EXPECT_TRUE(undo.status == 0) << undo.status << " " << undo.err;
        ASSERT_EQ(FolderState(folder), before);
    }
    // Many kills came in the middle of a run. The moments follow the length
    // of the first run; on a loaded machine the later runs may go faster or
    // slower, so a quarter of them is asked for, not all.
    EXPECT_GE(killed, kMoments / 4);
}

INSTANTIATE_TEST_SUITE_P(Scenarios, KilledRun, ::testing::ValuesIn(Scenarios()),
                         [](const ::testing::TestParamInfo<Scenario>& info) {
                             return info.index == 0 ? std::string("Rename") : std::string("Cache");
                         });

// Where the journal's last sync ended: after the rename lines of its last
// whole batch. A power failure loses what came after it; the renames of a
// batch happen only after its sync.
std::size_t LastSync(const std::string& journal) {
    std::size_t end = 0;
    std::size_t owed = 0;  // rename lines still due to the batch at hand
    for (std::size_t at = 0; at < journal.size();) {
        const std::size_t next = journal.find('\n', at);
        if (next == std::string::npos) break;
        const std::string_view line(journal.data() + at, next - at);
        if (line.starts_with("batch\t")) {
            owed = std::stoul(std::string(line.substr(6)));
        } else if (line.starts_with("rename\t") && owed > 0 && --owed == 0) {
            end = next + 1;
        }
        at = next + 1;
    }
    return end;
}

// A power failure in the middle of a run: the journal keeps what its last
// sync put on the disk, and a half line after it; of the renames after
// that sync, the file system lost the last few. Undo reads the journal up
// to its last whole line, puts back every rename that it describes and that
// the disk shows, and leaves alone the files whose renames were lost.
// Guards J1 and J6 (undo decides from the disk which renames happened).
TEST(PowerFailure, UndoRestoresWhatTheJournalCutAtItsLastSyncDescribes) {
    TempFolder folder, elsewhere;
    const std::string list = test::AddNumberedImages(folder, 4000);
    const auto before = FolderState(folder);
    const std::string journal = elsewhere / "run.journal";
    const std::vector<std::string> arguments = {"rename",       "-q", "--min-length", "6",
                                                "--files-from", "-",  "--journal",    journal};

    // Killed once a thousand files bear their new names.
    test::RunCliAndKill(arguments, list, folder.Path(),
                        [&] { return test::PaddedToSix(folder) >= 1000; });
    std::string text;
    ASSERT_TRUE(test::ReadWholeFile(journal, text));
    const std::size_t sync = LastSync(text);
    ASSERT_GT(sync, 0u);
    // The lost renames: the last three that the disk shows.
    std::vector<std::string> renamed;
    for (const std::string& line : test::LinesOf(text.substr(0, sync))) {
        if (!line.starts_with("rename\t")) continue;
        const std::vector<std::string> fields = test::FieldsOf(line);
        if (std::filesystem::exists(folder / fields[4])) renamed.push_back(line);
    }
    ASSERT_GE(renamed.size(), 3u);
    for (std::size_t k = renamed.size() - 3; k < renamed.size(); ++k) {
        const std::vector<std::string> fields = test::FieldsOf(renamed[k]);
        std::filesystem::rename(folder / fields[4], folder / fields[3]);
    }
    ASSERT_TRUE(test::WriteWholeFile(journal, text.substr(0, sync) + "rename\t99"));

    const auto undo = RunCli({"undo", "-q", journal});
    EXPECT_EQ(undo.status, 0) << undo.err;
    EXPECT_EQ(FolderState(folder), before);
}

}  // namespace
}  // namespace velloran
