// Journals are obeyed, so the real program reads and writes them only where
// nobody else could have put them: a journal planted in a state folder
// that others may write, or one that belongs to another user, is refused,
// and so is a journal path that names no regular file. And where no state
// folder can be made, the message says which folder and why.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <optional>
#include <ostream>
#include <set>
#include <string>

#include "cli/cli_program.h"
#include "cli/cli_test_helpers.h"
#include "support/posix/scoped_variable.h"
#include "support/temp_folder.h"
#include "support/test_platform.h"

namespace velloran {
namespace {

using test::FolderState;
using test::RunCli;
using test::ScopedStateHome;
using test::TempFolder;

std::string WithoutSlash(std::string path) {
    if (path.ends_with('/')) path.pop_back();
    return path;
}

// The journal another user would write to hide the victim's thesis: its
// undo renames thesis.odt to .hidden-by-4242. Named as the newest run.
std::string PlantJournal(const std::string& journals, const TempFolder& victim) {
    const std::string path = journals + "2099-01-01T00-00-00Z-001.journal";
    EXPECT_TRUE(test::WriteWholeFile(path, "velloran-journal\t2\n"
                                           "started\t2099-01-01T00:00:00Z\tcli\n"
                                           "command\trename\n"
                                           "folder\t1\t" +
                                               victim.Path() +
                                               "\n"
                                               "batch\t1\n"
                                               "rename\t1\t1\t.hidden-by-4242\tthesis.odt\n"
                                               "end\t0\t1\n"));
    return path;
}

struct Planted {
    const char* what;
    // Makes the journals' folder, the folder above it or the journal what
    // another user could have written; false where the process may not.
    std::function<bool(const std::string& journals, const std::string& journal)> spoil;
    // The reason in the message; JOURNALS, ABOVE and JOURNAL stand for the
    // journals' folder, the folder above it and the journal.
    std::string reason;
    bool wholeFolder;  // the whole store is refused, not one journal
};

void PrintTo(const Planted& c, std::ostream* out) {
    *out << c.what;
}

std::string Filled(std::string text, const std::string& journals, const std::string& journal) {
    for (const auto& [name, value] :
         {std::pair<std::string, std::string>{"JOURNALS", WithoutSlash(journals)},
          {"ABOVE", WithoutSlash(journals.substr(0, journals.rfind('/', journals.size() - 2)))},
          {"JOURNAL", journal}}) {
        for (auto at = text.find(name); at != std::string::npos; at = text.find(name, at)) {
            text.replace(at, name.size(), value);
        }
    }
    return text;
}

class PlantedJournal : public ::testing::TestWithParam<Planted> {};

// The victim's plain undo takes the newest journal: the planted one would
// hide the thesis. It is refused, and so are the history and a new run.
TEST_P(PlantedJournal, IsRefusedNotObeyed) {
    VELLORAN_LINUX_ONLY("owners and permission bits");
    const ScopedStateHome home;
    TempFolder victim;
    victim.AddFile("thesis.odt");
    victim.AddFile("img1.jpg");
    ASSERT_EQ(RunCli({"history"}).status, 0);  // makes the journals' folder
    const std::string journal = PlantJournal(home.Journals(), victim);
    if (!GetParam().spoil(home.Journals(), journal)) {
        GTEST_SKIP() << "only root may hand a file to another user";
    }
    const auto before = FolderState(victim);
    const std::string reason = Filled(GetParam().reason, home.Journals(), journal);

    const auto undo = RunCli({"undo"});
    EXPECT_EQ(undo.status, 2);
    EXPECT_NE(undo.err.find(reason), std::string::npos) << undo.err;
    EXPECT_EQ(undo.out, "");
    EXPECT_EQ(FolderState(victim), before);

    const auto history = RunCli({"history"});
    EXPECT_EQ(history.status, 2);
    EXPECT_NE(history.err.find(reason), std::string::npos) << history.err;

    const auto run = RunCli({"rename", "--min-length", "3", victim / "img1.jpg"});
    if (GetParam().wholeFolder) {
        EXPECT_EQ(run.status, 2);
        EXPECT_NE(run.err.find(reason), std::string::npos) << run.err;
        EXPECT_EQ(FolderState(victim), before);
    } else {
        // A journal of its own is of no concern to a new run.
        EXPECT_EQ(run.status, 0) << run.err;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlantedJournal,
    ::testing::Values(
        Planted{"a journals' folder that everyone may write",
                [](const std::string& journals, const std::string&) {
                    return test::SetPermissions(journals, 0777);
                },
                "velloran-cli: Dem Ordner JOURNALS der Journale ist nicht zu trauen: auch andere "
                "Benutzer dürfen hineinschreiben (chmod go-w JOURNALS); kein Journal darin wird "
                "gelesen oder angelegt",
                true},
        Planted{"a journals' folder that another group may write",
                [](const std::string& journals, const std::string&) {
                    return test::ChangeOwner(journals, geteuid(), test::kUsersGroup) &&
                           test::SetPermissions(journals, 0770);
                },
                "auch andere Benutzer dürfen hineinschreiben (chmod go-w JOURNALS)", true},
        Planted{"a journals' folder of another user",
                [](const std::string& journals, const std::string&) {
                    return test::ChangeOwner(journals, test::kNobody, test::kNobody);
                },
                "Dem Ordner JOURNALS der Journale ist nicht zu trauen: er gehört einem anderen "
                "Benutzer (nobody)",
                true},
        Planted{"a folder above it that everyone may write, not sticky",
                [](const std::string& journals, const std::string&) {
                    return test::SetPermissions(
                        journals.substr(0, journals.rfind('/', journals.size() - 2)), 0777);
                },
                "Dem Ordner JOURNALS der Journale ist nicht zu trauen: in den Ordner ABOVE dürfen "
                "auch andere Benutzer schreiben (chmod go-w ABOVE)",
                true},
        Planted{"a journal of another user",
                [](const std::string&, const std::string& journal) {
                    return test::ChangeOwner(journal, test::kNobody, test::kNobody);
                },
                "velloran-cli: Dem Journal JOURNAL ist nicht zu trauen: es gehört einem anderen "
                "Benutzer (nobody); es wird nicht gelesen.\n",
                false},
        Planted{"a journal that everyone may write",
                [](const std::string&, const std::string& journal) {
                    return test::SetPermissions(journal, 0666);
                },
                "velloran-cli: Dem Journal JOURNAL ist nicht zu trauen: auch andere Benutzer "
                "dürfen es ändern (chmod go-w JOURNAL); es wird nicht gelesen.\n",
                false}),
    [](const ::testing::TestParamInfo<Planted>& info) {
        return "case" + std::to_string(info.index);
    });

// A folder above the journals' that everyone may write is fine when it is
// sticky, as /tmp is: nobody removes or renames another user's folder there.
TEST(StateFolder, MayLieInAStickyFolderThatEveryoneMayWrite) {
    VELLORAN_LINUX_ONLY("permission bits");
    const ScopedStateHome home;
    ASSERT_EQ(RunCli({"history"}).status, 0);
    const std::string journals = home.Journals();
    const std::string above = journals.substr(0, journals.rfind('/', journals.size() - 2));
    ASSERT_TRUE(test::SetPermissions(above, 01777));
    TempFolder folder;
    folder.AddFile("img1.jpg");

    EXPECT_EQ(RunCli({"rename", "--min-length", "2", folder / "img1.jpg"}).status, 0);
    const auto undo = RunCli({"undo"});
    EXPECT_EQ(undo.status, 0) << undo.err;
    EXPECT_EQ(folder.Names(), (std::set<std::string>{"img1.jpg"}));
}

// A journal named on the command line is judged the same way, by the file
// that undo opened.
TEST(Undo, RefusesANamedJournalThatEveryoneMayWrite) {
    VELLORAN_LINUX_ONLY("permission bits");
    TempFolder victim;
    victim.AddFile("thesis.odt");
    const std::string journal = PlantJournal(victim.Path(), victim);
    ASSERT_TRUE(test::SetPermissions(journal, 0666));
    const auto before = FolderState(victim);

    const auto undo = RunCli({"undo", journal});

    EXPECT_EQ(undo.status, 2);
    EXPECT_EQ(undo.err, "velloran-cli: Dem Journal " + journal +
                            " ist nicht zu trauen: auch andere Benutzer dürfen es ändern (chmod "
                            "go-w " +
                            journal + "); es wird nicht gelesen.\n");
    EXPECT_EQ(FolderState(victim), before);
}

// A journal that undo would wait for (a pipe nobody writes), read for ever
// (a device) or cannot read (a folder) is refused at once by what it is.
TEST(Undo, RefusesAJournalThatIsNoRegularFileAtOnce) {
    VELLORAN_LINUX_ONLY("pipes and devices");
    TempFolder folder;
    ASSERT_TRUE(test::MakeFifo(folder / "pipe.journal"));
    folder.AddFolder("folder.journal");
    for (const auto& [path, kind] :
         {std::pair<std::string, std::string>{folder / "pipe.journal", "eine Pipe"},
          {"/dev/zero", "ein Gerät"},
          {folder / "folder.journal", "ein Ordner"}}) {
        // A program that waited for the pipe would be ended after a minute.
        const auto started = std::chrono::steady_clock::now();
        const auto undo = test::RunCliAndKill({"undo", path}, "", folder.Path(), [&] {
            return std::chrono::steady_clock::now() - started > std::chrono::seconds(60);
        });

        EXPECT_EQ(undo.status, 2) << path;
        EXPECT_EQ(undo.err, "velloran-cli: Das Journal " + path +
                                " ist keine gewöhnliche Datei, sondern " + kind + ".\n");
    }
}

// The state folder is made under HOME when XDG_STATE_HOME is unset.
struct ScopedHome {
    explicit ScopedHome(const std::string& home) : home("HOME", home) {}
    test::ScopedVariable home;
    test::ScopedVariable stateHome{"XDG_STATE_HOME", std::nullopt};
};

// Where the journals' folder cannot be made, the message names the folder
// that could not be made and the system's reason, not a missing variable.
TEST(StateFolder, ThatCannotBeMadeIsNamedWithTheReason) {
    VELLORAN_LINUX_ONLY("HOME and permission bits");
    TempFolder folder;
    folder.AddFile("home-file");
    folder.AddFile("img1.jpg");
    const ScopedHome home(folder / "home-file");

    const auto run = RunCli({"rename", "--min-length", "2", folder / "img1.jpg"});

    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "velloran-cli: Der Ordner " + folder / "home-file" +
                           "/.local/state/velloran für die Journale lässt sich nicht anlegen: " +
                           folder / "home-file" +
                           ": das ist kein Ordner; ohne Journal (--no-journal) lässt sich der "
                           "Lauf nicht rückgängig machen.\n");
    EXPECT_TRUE(folder.Names().contains("img1.jpg"));
}

// Unprivileged, with a HOME that the user may not write.
TEST(StateFolder, InAHomeTheUserMayNotWriteIsNamedWithTheReason) {
    VELLORAN_LINUX_ONLY("users and permission bits");
    if (geteuid() != 0) GTEST_SKIP() << "needs root, to run the program as nobody";
    TempFolder folder;
    ASSERT_TRUE(test::SetPermissions(folder.Path(), 0755));
    folder.AddFolder("home");
    ASSERT_TRUE(test::SetPermissions(folder / "home", 0755));
    const ScopedHome home(folder / "home");

    const auto history = test::RunCliAsNobody({"history"}, "/");

    EXPECT_EQ(history.status, 2);
    EXPECT_EQ(history.err, "velloran-cli: Der Ordner " + folder / "home" +
                               "/.local/state/velloran für die Journale lässt sich nicht anlegen: " +
                               folder / "home/.local" + ": keine Berechtigung.\n");
}

}  // namespace
}  // namespace velloran
