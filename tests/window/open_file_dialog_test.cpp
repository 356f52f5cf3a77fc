#include "window/open_file_dialog.h"

#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QPushButton>
#include <QWidget>
#include <filesystem>

#include "support/temp_folder.h"
#include "window/chosen_names.h"
#include "window/dialog_driver.h"

namespace velloran {
namespace {

using test::FileNameEdit;
using test::TempFolder;
using test::TypeAndConfirm;
using test::WhenFileDialogShows;

std::string WithoutTrailingSlash(std::string path) {
    if (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

class OpenFileDialogTest : public ::testing::Test {
protected:
    void SetUp() override { OpenFileDialog::ClearAnswers(); }
    void TearDown() override {
        OpenFileDialog::ClearAnswers();
        std::filesystem::current_path(startFolder_);
    }

    std::filesystem::path startFolder_ = std::filesystem::current_path();
    QWidget window_;
    TempFolder folder_;
};

TEST_F(OpenFileDialogTest, SeveralFilesKeepTheirOrderAndTheFirstIsTheNextPreset) {
    folder_.AddFile("b2.txt");
    folder_.AddFile("a1.txt");
    OpenFileDialog dialog(&window_, OpenFileDialog::Settings::SeveralFiles());
    EXPECT_EQ(dialog.FileName(), "");

    QString preset = QStringLiteral("unread");
    WhenFileDialogShows([&](QFileDialog& shown) {
        preset = FileNameEdit(shown).text();
        shown.setDirectory(QString::fromStdString(folder_.Path()));
        TypeAndConfirm(shown, QStringLiteral("\"b2.txt\" \"a1.txt\""));
    });
    ASSERT_TRUE(dialog.RunDialog());

    EXPECT_EQ(preset, QString());
    EXPECT_EQ(dialog.ChosenPaths(),
              (std::vector<std::string>{folder_ / "b2.txt", folder_ / "a1.txt"}));
    EXPECT_EQ(dialog.FileName(), folder_ / "b2.txt");
    EXPECT_EQ(std::filesystem::current_path().string(), WithoutTrailingSlash(folder_.Path()));

    // The next run proposes the first file of the last choice; a cancel
    // keeps it and leaves no chosen paths.
    WhenFileDialogShows([&](QFileDialog& shown) {
        preset = FileNameEdit(shown).text();
        shown.reject();
    });
    EXPECT_FALSE(dialog.RunDialog());
    EXPECT_EQ(preset, QStringLiteral("b2.txt"));
    EXPECT_TRUE(dialog.ChosenPaths().empty());
    EXPECT_EQ(dialog.FileName(), folder_ / "b2.txt");
}

TEST_F(OpenFileDialogTest, SingleFileDialogReturnsATypedMissingNameAsFullPath) {
    OpenFileDialog dialog(&window_, OpenFileDialog::Settings::OneFile({}, {}, "cache.ini"));
    EXPECT_EQ(dialog.FileName(), "cache.ini");

    QString preset;
    WhenFileDialogShows([&](QFileDialog& shown) {
        preset = FileNameEdit(shown).text();
        shown.setDirectory(QString::fromStdString(folder_.Path()));
        TypeAndConfirm(shown, QStringLiteral("fehlt.ini"));
    });
    ASSERT_TRUE(dialog.RunDialog());

    EXPECT_EQ(preset, QStringLiteral("cache.ini"));
    EXPECT_EQ(dialog.FileName(), folder_ / "fehlt.ini");
    EXPECT_EQ(dialog.ChosenPaths(), std::vector<std::string>{folder_ / "fehlt.ini"});
    EXPECT_EQ(std::filesystem::current_path().string(), WithoutTrailingSlash(folder_.Path()));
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
    EXPECT_FALSE(dialog.RunDialog());
    EXPECT_TRUE(captions.contains(QStringLiteral("Öffnen"))) << captions.join(u',').toStdString();
    EXPECT_TRUE(captions.contains(QStringLiteral("Abbrechen")))
        << captions.join(u',').toStdString();
}

TEST_F(OpenFileDialogTest, QueuedAnswersStandInForTheDialog) {
    folder_.AddFolder("sub");
    OpenFileDialog dialog(&window_, OpenFileDialog::Settings::SeveralFiles());
    OpenFileDialog::SetNextAnswer(std::vector<std::string>{folder_ / "sub/x1", folder_ / "sub/x2"});
    OpenFileDialog::SetNextAnswer(std::nullopt);

    ASSERT_TRUE(dialog.RunDialog());
    EXPECT_EQ(dialog.ChosenPaths().size(), 2u);
    EXPECT_EQ(std::filesystem::current_path().string(), folder_ / "sub");

    EXPECT_FALSE(dialog.RunDialog());
    EXPECT_TRUE(dialog.ChosenPaths().empty());
    EXPECT_EQ(dialog.FileName(), folder_ / "sub/x1");
    EXPECT_EQ(OpenFileDialog::PendingAnswers(), 0);
}

// "\xFF" is no UTF-8: the dialog shows it as the replacement character and
// lists the two files below as one row, whose path names the second one.
// Choosing that row must not go on as if the user had seen that file.
TEST_F(OpenFileDialogTest, ANameThatStandsForTwoFilesIsRefused) {
    const std::string invalid =
        "\xFF"
        "7.bin";
    const std::string replacement =
        "\xEF\xBF\xBD"
        "7.bin";
    folder_.AddFile(invalid);
    folder_.AddFile(replacement);
    OpenFileDialog dialog(&window_, OpenFileDialog::Settings::SeveralFiles());

    WhenFileDialogShows([&](QFileDialog& shown) {
        shown.setDirectory(QString::fromStdString(folder_.Path()));
        // The test tool types only plain ASCII keys: the name goes in whole.
        QApplication::setActiveWindow(&shown);
        QLineEdit& edit = FileNameEdit(shown);
        edit.setFocus();
        edit.setText(QString::fromUtf8(replacement.c_str()));
        QTest::keyClick(&edit, Qt::Key_Return);
    });
    try {
        dialog.RunDialog();
        ADD_FAILURE() << "the ambiguous choice was taken";
    } catch (const EAmbiguousChoice& error) {
        EXPECT_EQ(std::string(error.what()),
                  "Die Auswahl ist nicht eindeutig: \xE2\x80\x9E" + replacement +
                      "\xE2\x80\x9C steht hier für mehr als eine Datei, weil ein Dateiname kein "
                      "gültiges UTF-8 ist. Es wurde nichts umbenannt");
    }
    EXPECT_TRUE(dialog.ChosenPaths().empty());
    EXPECT_EQ(dialog.FileName(), "");

    // Without the twin, the name is what it reads.
    TempFolder alone;
    alone.AddFile(replacement);
    OpenFileDialog::SetNextAnswer(std::vector<std::string>{alone / replacement});
    EXPECT_TRUE(dialog.RunDialog());
    EXPECT_EQ(dialog.ChosenPaths(), std::vector<std::string>{alone / replacement});
}

}  // namespace
}  // namespace velloran
