// rename and renumber through the real program: the files, the log lines
// (the window's, compared with the core's own run on a copy of the folder),
// the dry run, the list of --files-from and the exit statuses.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "cli/cli_program.h"
#include "cli/cli_test_helpers.h"
#include "core/plan/rename_by_number.h"
#include "core/plan/renumber.h"
#include "support/mode_runs.h"
#include "support/test_platform.h"
#include "support/vector_log.h"

namespace velloran {
namespace {

using namespace std::string_literals;
using test::CurrentFolder;
using test::FolderState;
using test::RunCli;
using test::TempFolder;
using test::TextOf;
using test::VectorLog;

struct ModeCase {
    const char* what;
    bool renumber;
    std::string prefix;
    int minLength;
    bool last;
    std::vector<std::string> present;  // the files of the folder
    std::vector<std::string> chosen;   // in the order given
    int status;
};

void PrintTo(const ModeCase& c, std::ostream* out) {
    *out << c.what;
}

class BothNumberModes : public ::testing::TestWithParam<ModeCase> {};

// The same selection, once through the program in one folder and once
// through the core (as the window calls it) in a copy: the same files end
// under the same names, and standard output holds the core's log lines.
TEST_P(BothNumberModes, EndAsTheWindowWouldWithItsLogLines) {
    const ModeCase& c = GetParam();
    TempFolder viaProgram, viaCore;
    for (const std::string& name : c.present) {
        viaProgram.AddFile(name);
        viaCore.AddFile(name);
    }
    std::vector<std::string> arguments{c.renumber ? "renumber" : "rename", "--prefix", c.prefix,
                                       "--min-length", std::to_string(c.minLength)};
    if (c.last) arguments.push_back("--last");
    arguments.push_back("--");
    arguments.insert(arguments.end(), c.chosen.begin(), c.chosen.end());

    const auto run = RunCli(arguments, "", viaProgram.Path());

    VectorLog log;
    {
        CurrentFolder inCopy(viaCore.Path());
        if (c.renumber) {
            test::RenumberFiles(c.chosen, c.prefix, c.minLength, c.last, log);
        } else {
            test::RenameByNumber(c.chosen, c.prefix, c.minLength, c.last, log);
        }
    }
    EXPECT_EQ(run.out, TextOf(log.lines));
    EXPECT_EQ(FolderState(viaProgram), FolderState(viaCore));
    EXPECT_EQ(run.status, c.status) << run.err;
    if (c.status == 0) {
        EXPECT_EQ(run.err, "");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BothNumberModes,
    ::testing::Values(
        ModeCase{"padding, and a name without a digit",
                 false,
                 "",
                 6,
                 false,
                 {"img1.jpg", "img2.jpg", "img10.jpg", "readme.txt"},
                 {"img1.jpg", "img10.jpg", "img2.jpg", "readme.txt"},
                 0},
        ModeCase{"a new prefix on the last number",
                 false,
                 "Urlaub_",
                 4,
                 true,
                 {"DSC01234.JPG", "scan2_7.tif"},
                 {"DSC01234.JPG", "scan2_7.tif"},
                 0},
        ModeCase{"a name taken by a file that was not chosen",
                 false,
                 "",
                 4,
                 false,
                 {"img1.jpg", "img0001.jpg", "img2.jpg"},
                 {"img1.jpg", "img2.jpg"},
                 1},
        ModeCase{"two files offered one name, and a missing one",
                 false,
                 "",
                 4,
                 false,
                 {"img1.jpg", "img01.jpg"},
                 {"img1.jpg", "img01.jpg", "img5.jpg"},
                 1},
        ModeCase{"renumbered in the order of the numbers, along a chain",
                 true,
                 "p",
                 1,
                 false,
                 {"p2", "p3", "x9"},
                 {"x9", "p3", "p2"},
                 0},
        ModeCase{"a leading dash after --", true, "", 2, false, {"-7", "-3"}, {"-7", "-3"}, 0}),
    [](const ::testing::TestParamInfo<ModeCase>& info) {
        return "case" + std::to_string(info.index);
    });

// Any bytes make a name: a line break, a tab, a byte that is no UTF-8, a
// CR at the end. The zero-separated list carries them; in a line list a CR
// before the line feed is part of the name, as the system sees it.
TEST(FilesFrom, TakesEveryByteOfAName) {
    VELLORAN_LINUX_ONLY("names with line breaks, tabs and bytes of no encoding");
    TempFolder folder;
    const std::vector<std::string> odd = {"line\nbreak1", "tab\t2",
                                          "latin\xE9"
                                          "3",
                                          "cr4\r"};
    for (const std::string& name : odd) folder.AddFile(name);
    folder.AddFile("first9");

    std::string zeroList;
    for (const std::string& name : odd) zeroList += folder / name + '\0';
    const auto zero = RunCli(
        {"rename", "-0", "--files-from", "-", "--min-length", "2", folder / "first9"}, zeroList);

    EXPECT_EQ(zero.status, 0) << zero.err;
    EXPECT_EQ(folder.Names(), (std::set<std::string>{"line\nbreak01", "tab\t02",
                                                     "latin\xE9"
                                                     "03",
                                                     "cr04\r", "first09"}));
    // The program's own paths come first, then the list's, in its order.
    EXPECT_EQ(zero.out.substr(0, (folder / "first9").size()), folder / "first9");

    folder.AddFile("plain5");
    const auto lines = RunCli({"rename", "--files-from", "-"}, "cr04\r\n\nplain5", folder.Path());
    EXPECT_EQ(lines.status, 0) << lines.err;
    EXPECT_TRUE(folder.Names().count("cr0004\r")) << lines.out;
    EXPECT_TRUE(folder.Names().count("plain0005"));
}

// The dry run prints the plan, escaped so that every entry is one line, and
// leaves every byte as it was.
// No Windows name holds a CR: a list written there ends its lines with CR LF.
TEST(FilesFrom, ACrLfListNamesItsFilesOnWindows) {
    VELLORAN_WINDOWS_ONLY("a Linux name may end in a CR");
    TempFolder folder;
    folder.AddFile("Übersicht1.txt");
    folder.AddFile("фото2.jpg");
    const auto run =
        RunCli({"rename", "--files-from", "-"}, "Übersicht1.txt\r\nфото2.jpg\r\n", folder.Path());
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "Übersicht1.txt\n===> Übersicht0001.txt\nфото2.jpg\n===> фото0002.jpg\n");
    EXPECT_EQ(folder.Names(), (std::set<std::string>{"Übersicht0001.txt", "фото0002.jpg"}));
}

TEST(DryRun, PrintsThePlanAndTouchesNothing) {
    VELLORAN_LINUX_ONLY("a name with a line break");
    TempFolder folder;
    for (const char* name : {"img1.jpg", "img01.jpg", "img0002.jpg", "a\nb3", "readme"}) {
        folder.AddFile(name);
    }
    const auto before = FolderState(folder);

    const auto run = RunCli(
        {"rename", "-n", "img1.jpg", "img01.jpg", "img0002.jpg", "a\nb3", "readme", "img1.jpg"}, "",
        folder.Path());

    EXPECT_EQ(run.out,
              "umbenennen\timg1.jpg\timg0001.jpg\n"
              "abgelehnt\timg01.jpg\timg0001.jpg\teine frühere Datei bekommt diesen Namen\n"
              "bleibt\timg0002.jpg\timg0002.jpg\n"
              "umbenennen\ta\\x0Ab3\ta\\x0Ab0003\n"
              "ohne-Zahl\treadme\n"
              "doppelt\timg1.jpg\timg0001.jpg\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(FolderState(folder), before);

    const auto clean = RunCli({"renumber", "--dry-run", "img0002.jpg"}, "", folder.Path());
    EXPECT_EQ(clean.out, "umbenennen\timg0002.jpg\timg0001.jpg\n");
    EXPECT_EQ(clean.status, 0);
    EXPECT_EQ(FolderState(folder), before);
}

struct BadUse {
    const char* what;
    std::vector<std::string> arguments;  // run in a folder with img1.jpg, taken.journal, sub/
    std::string input;
    std::string message;  // the whole of standard error
};

void PrintTo(const BadUse& c, std::ostream* out) {
    *out << c.what;
}

class WrongUse : public ::testing::TestWithParam<BadUse> {};

// Wrong use and errors that end the run: status 2, one German line on
// standard error with the error box's full stop, and nothing renamed.
TEST_P(WrongUse, EndsWithStatusTwoAndRenamesNothing) {
    const BadUse& c = GetParam();
    if (test::UnderWine() && c.message.find("taken.journal") != std::string::npos) {
        GTEST_SKIP() << "Wine ignores the exclusive create of the C run-time";
    }
    TempFolder folder;
    folder.AddFile("img1.jpg");
    folder.AddFile("taken.journal");
    folder.AddFolder("sub");
    const auto before = FolderState(folder);

    const auto run = RunCli(c.arguments, c.input, folder.Path());

    EXPECT_EQ(run.err, c.message);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(FolderState(folder), before);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WrongUse,
    ::testing::Values(
        BadUse{"no command",
               {},
               "",
               "velloran-cli: Kein Befehl angegeben (Hilfe: velloran-cli --help)\n"},
        BadUse{"no file",
               {"rename", "--last"},
               "",
               "velloran-cli: Keine Datei angegeben (Hilfe: velloran-cli --help)\n"},
        BadUse{"an unknown option",
               {"rename", "--lats", "img1.jpg"},
               "",
               "velloran-cli: Unbekannte Option '--lats' (Hilfe: velloran-cli --help)\n"},
        BadUse{"an option of another command",
               {"cache", "--prefix", "x", "cache.ini"},
               "",
               "velloran-cli: Die Option --prefix gilt nicht für cache (Hilfe: velloran-cli "
               "--help)\n"},
        BadUse{"a minimum length the window refuses",
               {"rename", "--min-length", "4a", "img1.jpg"},
               "",
               "velloran-cli: '4a' ist kein gültiger Integerwert.\n"},
        BadUse{"a missing list",
               {"rename", "--files-from", "none.txt"},
               "",
               "velloran-cli: Datei none.txt kann nicht geöffnet werden.\n"},
        BadUse{"a folder as the list",
               {"rename", "--files-from", "sub"},
               "",
               "velloran-cli: Datei sub kann nicht geöffnet werden.\n"},
        BadUse{"an empty list",
               {"rename", "--files-from", "-"},
               "\n\n",
               "velloran-cli: Die Liste der Standardeingabe nennt keine Datei.\n"},
        BadUse{"a journal that exists",
               {"rename", "--journal", "taken.journal", "img1.jpg"},
               "",
               "velloran-cli: Das Journal taken.journal gibt es schon.\n"},
        BadUse{"an option where a value is due",
               {"rename", "--prefix", "-n", "img1.jpg"},
               "",
               "velloran-cli: Nach --prefix steht die Option -n statt eines Wertes; ist sie als "
               "Wert gemeint, schreiben Sie --prefix=-n (Hilfe: velloran-cli --help)\n"},
        BadUse{"a missing index",
               {"cache", "cache.ini"},
               "",
               "velloran-cli: Datei cache.ini kann nicht geöffnet werden.\n"}),
    [](const ::testing::TestParamInfo<BadUse>& info) {
        return "case" + std::to_string(info.index);
    });

// On a terminal the run ends with a summary line after its log lines and
// the reasons; --quiet keeps only the reasons, --verbose brings the summary
// where standard error is no terminal.
TEST(Verbosity, ShapesWhatARunSays) {
    const std::vector<std::string> chosen = {"img1.jpg", "img2.jpg", "gone3.jpg"};
    const std::string log =
        "img1.jpg\n===> img0001.jpg\nimg2.jpg\n===> img0002.jpg\ngone3.jpg\ncouldnt be renamed "
        "to\ngone0003.jpg\n";
    const std::string reason = "velloran-cli: gone3.jpg: die Datei gibt es nicht.\n";
    const std::string summary = "2 umbenannt, 1 nicht umbenannt\n";
    const struct {
        const char* what;
        std::vector<std::string> options;
        bool terminal;
        std::string out;  // on a terminal: all it shows
        std::string err;
    } cases[] = {
        {"on a terminal", {}, true, log + reason + summary, ""},
        {"quiet on a terminal", {"-q"}, true, reason, ""},
        {"into a file", {}, false, log, reason},
        {"verbose into a file", {"--verbose"}, false, log, reason + summary},
        {"quiet into a file", {"--quiet"}, false, "", reason},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.terminal && !test::OnLinux()) continue;  // no terminal to run it in
        TempFolder folder;
        folder.AddFile("img1.jpg");
        folder.AddFile("img2.jpg");
        std::vector<std::string> arguments = {"rename"};
        arguments.insert(arguments.end(), c.options.begin(), c.options.end());
        arguments.insert(arguments.end(), chosen.begin(), chosen.end());
        const auto run = c.terminal ? test::RunInTerminal(arguments, folder.Path())
                                    : RunCli(arguments, "", folder.Path());
        EXPECT_EQ(run.out, c.out);
        EXPECT_EQ(run.err, c.err);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(folder.Names(), (std::set<std::string>{"img0001.jpg", "img0002.jpg"}));
    }
}

TEST(HelpAndVersion, GoToStandardOutput) {
    const auto help = RunCli({"rename", "--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("Aufruf: velloran-cli rename"), std::string::npos);
    const auto version = RunCli({"--version"});
    EXPECT_EQ(version.out, "velloran-cli "s + VELLORAN_VERSION + "\n");
    EXPECT_EQ(version.status, 0);
}

}  // namespace
}  // namespace velloran
