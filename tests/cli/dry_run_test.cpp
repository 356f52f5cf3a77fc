// The dry run foresees the run: for each case the dry run and then the real
// run go through the real program in one folder, with the same status; the
// real run's log lines stay those of the window, and standard error says
// why each file that keeps its name keeps it.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "cli/cli_program.h"
#include "cli/cli_test_helpers.h"
#include "support/temp_folder.h"
#include "support/test_platform.h"

namespace velloran {
namespace {

using test::FolderState;
using test::RunCli;
using test::TempFolder;

struct Foreseen {
    const char* what;
    std::vector<std::string> arguments;  // after the command and -n, or nothing
    std::string input;
    std::string plan;    // the dry run's output
    std::string log;     // the real run's standard output
    std::string reason;  // its standard error
    int status;          // of both
};

void PrintTo(const Foreseen& c, std::ostream* out) {
    *out << c.what;
}

class DryRunAgainstRun : public ::testing::TestWithParam<Foreseen> {};

// The folder holds img1.jpg, img2.jpg and img3.jpg, a file img0001.jpg, a
// folder img0002.jpg, a link img0003.jpg that leads nowhere, and a folder
// dir9.
TEST_P(DryRunAgainstRun, TheDryRunForeseesTheRun) {
    const Foreseen& c = GetParam();
    TempFolder folder;
    for (const char* name : {"img1.jpg", "img2.jpg", "img3.jpg", "img0001.jpg"}) {
        folder.AddFile(name);
    }
    folder.AddFolder("img0002.jpg");
    folder.AddLink("img0003.jpg", "nowhere");
    folder.AddFolder("dir9");
    const auto before = FolderState(folder);
    std::vector<std::string> dry = {"rename", "-n"};
    std::vector<std::string> real = {"rename"};
    dry.insert(dry.end(), c.arguments.begin(), c.arguments.end());
    real.insert(real.end(), c.arguments.begin(), c.arguments.end());

    const auto plan = RunCli(dry, c.input, folder.Path());
    EXPECT_EQ(plan.out, c.plan);
    EXPECT_EQ(plan.status, c.status) << plan.err;
    EXPECT_EQ(FolderState(folder), before);

    const auto run = RunCli(real, c.input, folder.Path());
    EXPECT_EQ(run.out, c.log);
    EXPECT_EQ(run.err, c.reason);
    EXPECT_EQ(run.status, c.status);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DryRunAgainstRun,
    ::testing::Values(
        Foreseen{"a missing file",
                 {"gone5.jpg"},
                 "",
                 "fehlt\tgone5.jpg\tgone0005.jpg\n",
                 "gone5.jpg\ncouldnt be renamed to\ngone0005.jpg\n",
                 "velloran-cli: gone5.jpg: die Datei gibt es nicht.\n",
                 1},
        Foreseen{"a missing file without a digit",
                 {"nosuchfile.txt"},
                 "",
                 "fehlt\tnosuchfile.txt\n",
                 "nosuchfile.txt\n",
                 "velloran-cli: nosuchfile.txt: die Datei gibt es nicht.\n",
                 1},
        Foreseen{"a prefix that leads out of the folder",
                 {"--prefix", "../", "img1.jpg"},
                 "",
                 "abgelehnt\timg1.jpg\t../0001.jpg\tkein bloßer Dateiname\n",
                 "img1.jpg\ncouldnt be renamed to\n../0001.jpg\n",
                 "velloran-cli: img1.jpg: kein bloßer Dateiname.\n",
                 1},
        Foreseen{"a name longer than any file system allows",
                 {"--min-length", "252", "img1.jpg"},
                 "",
                 "abgelehnt\timg1.jpg\timg" + std::string(251, '0') +
                     "1.jpg\tder Name ist länger als 255 Zeichen\n",
                 "img1.jpg\ncouldnt be renamed to\nimg" + std::string(251, '0') + "1.jpg\n",
                 "velloran-cli: img1.jpg: der Name ist länger als 255 Zeichen.\n",
                 1},
        Foreseen{"a path with the CR of a CR LF list",
                 {"--files-from", "-"},
                 "img2.jpg\r\n",
                 "fehlt\timg2.jpg\\x0D\timg0002.jpg\\x0D\n",
                 "img2.jpg\r\ncouldnt be renamed to\nimg0002.jpg\r\n",
                 "velloran-cli: img2.jpg\\x0D: die Datei gibt es nicht (der Pfad endet mit einem "
                 "Wagenrücklauf, wie aus einer Liste mit CR LF)\n",
                 1},
        Foreseen{"names taken by a file, a folder and a link outside the selection",
                 {"img1.jpg", "img2.jpg", "img3.jpg"},
                 "",
                 "abgelehnt\timg1.jpg\timg0001.jpg\tder Name ist belegt\n"
                 "abgelehnt\timg2.jpg\timg0002.jpg\tder Name ist belegt\n"
                 "abgelehnt\timg3.jpg\timg0003.jpg\tder Name ist belegt\n",
                 "img1.jpg\ncouldnt be renamed to\nimg0001.jpg\n"
                 "img2.jpg\ncouldnt be renamed to\nimg0002.jpg\n"
                 "img3.jpg\ncouldnt be renamed to\nimg0003.jpg\n",
                 "velloran-cli: img1.jpg: der Name ist belegt.\n"
                 "velloran-cli: img2.jpg: der Name ist belegt.\n"
                 "velloran-cli: img3.jpg: der Name ist belegt.\n",
                 1},
        Foreseen{"a name already as asked, a folder, and a file chosen twice",
                 {"img0001.jpg", "dir9", "./img0001.jpg"},
                 "",
                 "bleibt\timg0001.jpg\timg0001.jpg\n"
                 "umbenennen\tdir9\tdir0009\n"
                 "doppelt\t./img0001.jpg\timg0001.jpg\n",
                 "img0001.jpg\n===> img0001.jpg\ndir9\n===> dir0009\n./img0001.jpg\n===> "
                 "img0001.jpg\n",
                 "",
                 0}),
    [](const ::testing::TestParamInfo<Foreseen>& info) {
        return "case" + std::to_string(info.index);
    });

}  // namespace
}  // namespace velloran
