// Taking runs back through the real window, offscreen: Ctrl+Z after a run,
// the edit boxes' own Ctrl+Z, and a window run killed with SIGKILL whose
// next start offers to take it back.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QtTest/QTest>
#include <chrono>
#include <filesystem>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "support/temp_folder.h"
#include "support/test_platform.h"
#include "window/window_fixture.h"

extern char** environ;

namespace velloran {
namespace {

using test::TempFolder;

// Each name with its content.
std::map<std::string, std::string> FolderState(const TempFolder& folder) {
    std::map<std::string, std::string> state;
    for (const std::string& name : folder.Names()) state[name] = folder.Content(name);
    return state;
}

std::vector<std::string> AddImages(const TempFolder& folder, int count) {
    std::vector<std::string> names;
    for (int i = 1; i <= count; ++i) names.push_back("img" + std::to_string(i) + ".jpg");
    for (const std::string& name : names) folder.AddFile(name);
    return folder.Paths(names);
}

// How many names bear a number of six digits: "img000001.jpg".
int RenamedIn(const std::string& folder) {
    int renamed = 0;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.path().filename().string().size() == 13) ++renamed;
    }
    return renamed;
}

class UndoWindowTest : public test::WindowFixture {
protected:
    void SetUp() override {
        test::WindowFixture::SetUp();
        QApplication::setActiveWindow(&form_);
        Choose(kRenameItem);
        form_.txtnullen->setText(QStringLiteral("6"));
    }

    void RenameAll(const std::vector<std::string>& paths) {
        services_.dialogs.SetNextAnswer(paths);
        ClickAndWait(form_.btnnorm);
    }
    void CtrlZIn(QWidget* widget) {
        AndWaitForTheRun([&] { QTest::keyClick(widget, Qt::Key_Z, Qt::ControlModifier); });
    }

    TempFolder folder_;
};

TEST_F(UndoWindowTest, CtrlZAfterARunPutsEveryFileBack) {
    const std::vector<std::string> paths = AddImages(folder_, 200);
    const auto before = FolderState(folder_);
    RenameAll(paths);
    ASSERT_EQ(RenamedIn(folder_.Path()), 200);

    form_.txtnewpre->setFocus();
    CtrlZIn(form_.txtnewpre);
    EXPECT_EQ(FolderState(folder_), before);
    EXPECT_TRUE(form_.Memo1->Text().endsWith(
        QStringLiteral("Rückgängig gemacht: 200 Dateien haben ihre alten Namen zurück.\n")))
        << form_.Memo1->Text().right(100).toStdString();
    EXPECT_TRUE(Boxes().empty());
}

// An edit box with typing of its own to undo takes Ctrl+Z for it; once it
// has nothing left, Ctrl+Z takes the last run back.
TEST_F(UndoWindowTest, AnEditBoxKeepsCtrlZWhileItHasSomethingToUndo) {
    RenameAll(AddImages(folder_, 3));
    form_.txtnewpre->setFocus();
    QTest::keyClicks(form_.txtnewpre, QStringLiteral("neu"));

    CtrlZIn(form_.txtnewpre);
    EXPECT_EQ(form_.txtnewpre->text(), QString());
    EXPECT_EQ(RenamedIn(folder_.Path()), 3);

    CtrlZIn(form_.txtnewpre);
    EXPECT_EQ(RenamedIn(folder_.Path()), 0);
}

// The menu "Bearbeiten" before "Optionen", and its entries by keyboard.
TEST_F(UndoWindowTest, TheMenuIsReachedByKeyboard) {
    const QList<QAction*> menus = test::MenuBar(form_)->actions();
    ASSERT_EQ(menus.size(), 2);
    EXPECT_EQ(menus[0]->text(), QStringLiteral("&Bearbeiten"));
    EXPECT_EQ(menus[1]->text(), QStringLiteral("&Optionen"));
    EXPECT_EQ(test::UndoLastAction(form_)->shortcut(), QKeySequence(QKeySequence::Undo));

    RenameAll(AddImages(folder_, 3));
    services_.dialogs.SetNextRunChoice(0);
    AndWaitForTheRun([&] {
        QTest::keyClick(&form_, Qt::Key_B, Qt::AltModifier);
        QMenu* edit = menus[0]->menu();
        ASSERT_TRUE(QTest::qWaitFor([&] { return edit->isVisible(); }, test::kPatience));
        QTest::keyClick(edit, Qt::Key_V);
    });
    EXPECT_EQ(RenamedIn(folder_.Path()), 0);
    EXPECT_EQ(services_.dialogs.PendingAnswers(), 0);
}

// Starts the real window in a process of its own on the folder's files and
// kills it once `renamed` files bear their new names (or at once for 0).
// Returns whether it was killed before its run ended.
bool RunWindowAndKill(const TempFolder& folder, int renamed) {
    std::string program = VELLORAN_WINDOW_RUN_CHILD;
    std::string path = folder.Path();
    std::vector<char*> argv = {program.data(), path.data(), nullptr};
    pid_t child = 0;
    EXPECT_EQ(posix_spawn(&child, program.c_str(), nullptr, nullptr, argv.data(), environ), 0);
    int status = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (waitpid(child, &status, WNOHANG) == 0) {
        if (RenamedIn(folder.Path()) >= renamed || std::chrono::steady_clock::now() > deadline) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

// A window run of 4,000 files killed at six moments, from its first rename
// to its last: the next start offers the run back, and taking it gives
// every file its old name and content, with nothing else in the folder.
// A run that ended before the kill is undone from the menu instead.
TEST(KilledWindowRun, TheNextStartTakesItBackWhenEverTheKillCame) {
    TempFolder folder;
    AddImages(folder, 4000);
    const auto before = FolderState(folder);
    int killed = 0;
    for (const int moment : {1, 300, 1000, 2000, 3000, 3990}) {
        SCOPED_TRACE("killed after " + std::to_string(moment) + " renames");
        if (RunWindowAndKill(folder, moment)) ++killed;

        test::TestServices services;
        services.boxes.SetNextAnswer(QMessageBox::Yes);
        TForm1 form(services);
        test::PreviewOption(form)->setChecked(false);
        QSignalSpy finished(&form, &TForm1::RunFinished);
        form.show();
        QCoreApplication::processEvents();  // the window looks for a run cut off
        if (services.boxes.ShownBoxes().empty()) {
            test::UndoLastAction(form)->trigger();
        } else {
            EXPECT_EQ(services.boxes.ShownBoxes().front().icon, QMessageBox::Question);
            EXPECT_TRUE(services.boxes.ShownBoxes().front().text.startsWith(
                QStringLiteral("Ein Lauf wurde unterbrochen")));
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return !finished.isEmpty(); }, test::kPatience));
        ASSERT_EQ(FolderState(folder), before);
    }
    EXPECT_GE(killed, 4);
}

}  // namespace
}  // namespace velloran
