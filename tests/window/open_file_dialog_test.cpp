#include "window/open_file_dialog.h"

#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QPushButton>
#include <QWidget>

#include "support/temp_folder.h"
#include "window/dialog_driver.h"
#include "window/window_services.h"

namespace velloran {
namespace {

using test::FileNameEdit;
using test::TempFolder;
using test::TypeAndConfirm;
using test::WhenFileDialogShows;

class OpenFileDialogTest : public ::testing::Test {
protected:
    QWidget window_;
    TempFolder folder_;
};

TEST_F(OpenFileDialogTest, SeveralFilesComeInTheDialogsOrderAndThePresetIsProposed) {
    folder_.AddFile("b2.txt");
    folder_.AddFile("a1.txt");
    OpenFileDialog dialog(&window_, OpenFileDialog::Settings::SeveralFiles());

    QString preset = QStringLiteral("unread");
    WhenFileDialogShows([&](QFileDialog& shown) {
        preset = FileNameEdit(shown).text();
        shown.setDirectory(QString::fromStdString(folder_.Path()));
        TypeAndConfirm(shown, QStringLiteral("\"b2.txt\" \"a1.txt\""));
    });
    EXPECT_EQ(dialog.Ask(""), (std::vector<std::string>{folder_ / "b2.txt", folder_ / "a1.txt"}));
    EXPECT_EQ(preset, QString());

    // A path proposed shows its name, in its folder; a cancel gives nothing.
    WhenFileDialogShows([&](QFileDialog& shown) {
        preset = FileNameEdit(shown).text();
        shown.reject();
    });
    EXPECT_EQ(dialog.Ask(folder_ / "b2.txt"), std::nullopt);
    EXPECT_EQ(preset, QStringLiteral("b2.txt"));
}

TEST_F(OpenFileDialogTest, SingleFileDialogReturnsATypedMissingNameAsFullPath) {
    OpenFileDialog dialog(&window_, OpenFileDialog::Settings::OneFile({}, {}));

    QString preset;
    WhenFileDialogShows([&](QFileDialog& shown) {
        preset = FileNameEdit(shown).text();
        shown.setDirectory(QString::fromStdString(folder_.Path()));
        TypeAndConfirm(shown, QStringLiteral("fehlt.ini"));
    });
    EXPECT_EQ(dialog.Ask("cache.ini"), std::vector<std::string>{folder_ / "fehlt.ini"});
    EXPECT_EQ(preset, QStringLiteral("cache.ini"));
}

TEST_F(OpenFileDialogTest, ButtonsReadGerman) {
    OpenFileDialog dialog(&window_, OpenFileDialog::Settings::SeveralFiles());
    QStringList captions;
    WhenFileDialogShows([&](QFileDialog& shown) {
        for (auto* button : shown.findChild<QDialogButtonBox*>()->buttons()) {
            captions << button->text().remove(u'&');
        }
        shown.reject();
    });
    EXPECT_EQ(dialog.Ask(""), std::nullopt);
    EXPECT_TRUE(captions.contains(QStringLiteral("Öffnen"))) << captions.join(u',').toStdString();
    EXPECT_TRUE(captions.contains(QStringLiteral("Abbrechen")))
        << captions.join(u',').toStdString();
}

TEST(DialogRunner, QueuedAnswersStandInForTheDialogInTheirOrder) {
    QWidget window;
    OpenFileDialog dialog(&window, OpenFileDialog::Settings::SeveralFiles());
    DialogRunner runner;
    runner.SetNextAnswer(std::vector<std::string>{"/a/x1", "/a/x2"});
    runner.SetNextAnswer(std::nullopt);
    EXPECT_EQ(runner.PendingAnswers(), 2);

    EXPECT_EQ(runner.Run(dialog, ""), (std::vector<std::string>{"/a/x1", "/a/x2"}));
    EXPECT_EQ(runner.Run(dialog, ""), std::nullopt);
    EXPECT_EQ(runner.PendingAnswers(), 0);
}

}  // namespace
}  // namespace velloran
