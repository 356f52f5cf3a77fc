// The preview through the real window: files chosen in the real dialog are
// shown before anything moves, "Umbenennen" renames them, "Abbrechen" leaves
// them; the options in the menu bar, by keyboard, kept in the settings file
// across a restart of the window.
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest/QTest>
#include <set>
#include <string>

#include "support/temp_folder.h"
#include "window/byte_text.h"
#include "window/dialog_driver.h"
#include "window/preview_dialog.h"
#include "window/window_fixture.h"

namespace velloran {
namespace {

using test::TempFolder;
using test::TypeAndConfirm;
using test::WhenFileDialogShows;

// Takes a test from the choice of files to a visible preview, and reads the preview's table.
class PreviewWindowTest : public test::WindowFixture {
protected:
    // Set here so that these tests do not hang on the option's default.
    PreviewWindowTest() { test::PreviewOption(form_)->setChecked(true); }

    // Chooses the names in the real dialog of the rename mode, with the
    // prefix "bild", and waits until the preview shows.
    void ChooseAndWaitForThePreview(const TempFolder& folder, const QString& names) {
        Choose(kRenameItem);
        form_.txtnewpre->setText(QStringLiteral("bild"));
        // Registered before the click below, as the dialog runs inside that click.
        WhenFileDialogShows([&](OpenFileDialog& dialog) {
            dialog.ShowFolder(folder.Path());
            TypeAndConfirm(dialog, names);
        });
        // The spy has to exist before the click: a signal sent while the click is still being
        // handled would otherwise be missed and the wait would run out.
        QSignalSpy shown(&form_, &TForm1::PreviewShown);
        QTest::mouseClick(form_.btnnorm, Qt::LeftButton);
        // ASSERT_ macros leave the function by a plain return, so this helper has to stay void.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !shown.isEmpty(); }, test::kPatience));
        ASSERT_NE(test::PreviewWindow(form_), nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(test::PreviewWindow(form_)));
    }

    QString Cell(int row, int column) const {
        // Asks the model the table shows, so row counts the rows left by the filter, from 0. The
        // columns read below are 0 the old name, 1 the new name, 2 the state and 3 the folder.
        const QAbstractItemModel* model = test::PreviewTable(*test::PreviewWindow(form_))->model();
        return model->data(model->index(row, column)).toString();
    }
};

TEST_F(PreviewWindowTest, ARealChoiceIsShownFirstAndUmbenennenRenamesIt) {
    TempFolder folder;
    for (const char* name : {"img1.jpg", "img2.jpg", "foto2.jpg"}) folder.AddFile(name);
    // The number comes from the file's own name, not from its place: img1 gives bild0001, foto2
    // gives bild0002, and img2 would give bild0002 again. foto2 stands before img2 in the choice,
    // so img2 is the one refused.
    ChooseAndWaitForThePreview(folder, QStringLiteral("\"img1.jpg\" \"foto2.jpg\" \"img2.jpg\""));

    PreviewDialog& preview = *test::PreviewWindow(form_);
    EXPECT_EQ(test::PreviewCounts(preview)->text(),
              QStringLiteral("3 Dateien: 2 werden umbenannt, 1 abgelehnt."));
    EXPECT_EQ(test::PreviewTable(preview)->model()->rowCount(), 3);
    EXPECT_EQ(Cell(1, 0), QStringLiteral("foto2.jpg"));
    EXPECT_EQ(Cell(1, 1), QStringLiteral("bild0002.jpg"));
    EXPECT_EQ(Cell(2, 2), QStringLiteral("abgelehnt: eine frühere Datei bekommt diesen Namen"));
    EXPECT_EQ(Cell(2, 3), FromBytes(folder.Path()));
    // Up to here only the preview has worked: the folder holds the old names and the log is empty.
    EXPECT_EQ(folder.Names(), (std::set<std::string>{"img1.jpg", "img2.jpg", "foto2.jpg"}));
    EXPECT_EQ(form_.Memo1->Text(), QString());

    // A screen reader reads the table's rows and cells.
    QAccessibleInterface* table =
        QAccessible::queryAccessibleInterface(test::PreviewTable(preview));
    // Qt gives null for an object it has no accessible interface for, and the lines below would
    // dereference it.
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->text(QAccessible::Name), QStringLiteral("Dateien und ihre neuen Namen"));
    ASSERT_NE(table->tableInterface(), nullptr);
    EXPECT_EQ(table->tableInterface()->rowCount(), 3);
    EXPECT_EQ(table->tableInterface()->cellAt(1, 1)->text(QAccessible::Name),
              QStringLiteral("bild0002.jpg"));

    // The filter, by its mnemonic: the refused file alone, under its number.
    QApplication::setActiveWindow(&preview);
    // The mnemonic is a shortcut, which Qt matches only in the active window, hence the activation
    // first.
    QTest::keyClick(&preview, Qt::Key_A, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return test::OnlyProblems(preview)->isChecked(); }));
    EXPECT_EQ(test::PreviewTable(preview)->model()->rowCount(), 1);
    // The refused file was third in the choice; as the only row left it has index 0 but keeps the
    // header 3.
    EXPECT_EQ(test::PreviewTable(preview)->model()->headerData(0, Qt::Vertical).toString(), "3");

    // The window takes no input meanwhile.
    services_.dialogs.SetNextAnswer(std::nullopt);
    // The queued nullopt stands for a cancelled dialog. Had the click opened one, it would have
    // taken the answer and left 0 pending.
    QTest::mouseClick(form_.btnnorm, Qt::LeftButton);
    EXPECT_EQ(services_.dialogs.PendingAnswers(), 1) << "no dialog opened";
    // The unused answer must not be left for a later dialog.
    services_.dialogs.ClearAnswers();

    // Enter: "Umbenennen", the default button.
    AndWaitForTheRun([&] { QTest::keyClick(test::PreviewTable(preview), Qt::Key_Return); });
    EXPECT_FALSE(preview.isVisible());
    EXPECT_EQ(folder.Names(), (std::set<std::string>{"bild0001.jpg", "bild0002.jpg", "img2.jpg"}));
    // The file's content is still its old name, which tells that foto2.jpg and not img2.jpg became
    // bild0002.jpg.
    EXPECT_EQ(folder.Content("bild0002.jpg"), "foto2.jpg");
    EXPECT_TRUE(form_.Memo1->Text().endsWith(
        QStringLiteral("Fertig: 2 Dateien umbenannt, 1 nicht umbenannt.\n")));
    // The refused file is counted in the log and brings up no message box.
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(PreviewWindowTest, AbbrechenLeavesTheFilesAndTheLog) {
    TempFolder folder;
    folder.AddFile("img1.jpg");
    ChooseAndWaitForThePreview(folder, QStringLiteral("img1.jpg"));

    // Escape stands in for a click on "Abbrechen".
    QTest::keyClick(test::PreviewWindow(form_), Qt::Key_Escape);

    EXPECT_FALSE(test::PreviewWindow(form_)->isVisible());
    EXPECT_EQ(form_.Logic().Preview(), nullptr);
    // Keeps the event loop going for a moment, so that a rename started by mistake would have time
    // to show in the folder.
    QTest::qWait(50);
    EXPECT_EQ(folder.Names(), std::set<std::string>{"img1.jpg"});
    EXPECT_EQ(form_.Memo1->Text(), QString());
    // The window takes input again.
    services_.dialogs.SetNextAnswer(std::nullopt);
    QTest::mouseClick(form_.btnnorm, Qt::LeftButton);
    // The reverse of the check in the test above: the dialog opens, takes the queued cancel, and
    // the count falls from 1 to 0.
    EXPECT_EQ(services_.dialogs.PendingAnswers(), 0);
}

// The options are check marks in the menu "Optionen", reached by keyboard
// (Alt+O, then each entry's letter), and the window's next start has them
// as they were left.
TEST(PreviewOptions, AreReachedByKeyboardAndKeptAcrossARestart) {
    // A fresh folder, so the first window finds no settings stored and shows its defaults.
    QTemporaryDir home;
    const QString file = home.filePath(QStringLiteral("Velloran.ini"));
    {
        // The order of these locals matters: the form uses the services, and they point to the
        // settings, so the form has to be destroyed first. The block ends the first window before
        // the second is made.
        SettingsFile settings(file);
        test::TestServices services;
        // Replaces the settings in memory, and does so before the form is made with these
        // services.
        services.store = &settings;
        TForm1 form(services);
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        QApplication::setActiveWindow(&form);
        EXPECT_TRUE(test::PreviewOption(form)->isChecked()) << "on at the first start";
        EXPECT_FALSE(test::AllOrNothingOption(form)->isChecked());

        QTest::keyClick(&form, Qt::Key_O, Qt::AltModifier);
        QMenu* options = nullptr;
        for (QMenu* menu : test::MenuBar(form)->findChildren<QMenu*>()) {
            // The title includes the '&' that marks its mnemonic.
            if (menu->title() == QStringLiteral("&Optionen")) options = menu;
        }
        ASSERT_NE(options, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([&] { return options->isVisible(); }, test::kPatience));
        // The key goes to the open menu itself. Choosing an entry closes the menu, so Alt+O comes
        // again before each of the next two.
        QTest::keyClick(options, Qt::Key_V);
        EXPECT_FALSE(form.Logic().Options().preview);
        QTest::keyClick(&form, Qt::Key_O, Qt::AltModifier);
        ASSERT_TRUE(QTest::qWaitFor([&] { return options->isVisible(); }, test::kPatience));
        QTest::keyClick(options, Qt::Key_A);
        EXPECT_TRUE(form.Logic().Options().allOrNothing);
        EXPECT_FALSE(test::GameFoldersOption(form)->isChecked());
        QTest::keyClick(&form, Qt::Key_O, Qt::AltModifier);
        ASSERT_TRUE(QTest::qWaitFor([&] { return options->isVisible(); }, test::kPatience));
        QTest::keyClick(options, Qt::Key_S);
        EXPECT_TRUE(form.Logic().Options().gameFolders);
    }

    // This window shares nothing with the first but the path of the settings file.
    SettingsFile settings(file);
    test::TestServices services;
    services.store = &settings;
    TForm1 form(services);
    EXPECT_FALSE(test::PreviewOption(form)->isChecked());
    EXPECT_TRUE(test::AllOrNothingOption(form)->isChecked());
    EXPECT_TRUE(test::GameFoldersOption(form)->isChecked());
    // All three options were turned round, from on, off, off to off, on, on, so a window that fell
    // back to its defaults would fail here.
    EXPECT_EQ(form.Logic().Options(),
              (WindowOptions{.preview = false, .allOrNothing = true, .gameFolders = true}));
}

}  // namespace
}  // namespace velloran
