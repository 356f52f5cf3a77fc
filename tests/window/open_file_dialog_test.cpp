// The window's file dialog, through its real controls, offscreen.
#include "window/open_file_dialog.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTreeView>
#include <QWidget>
#include <filesystem>
#include <string>
#include <vector>

#include "support/temp_folder.h"
#include "window/dialog_driver.h"
#include "window/folder_model.h"
#include "window/window_services.h"

namespace velloran {
namespace {

using test::FileNameEdit;
using test::FolderListing;
using test::FolderView;
using test::PlacesList;
using test::TempFolder;
using test::TypeAndConfirm;
using test::WhenFileDialogShows;
using test::WhenMessageBoxShows;

// The names the dialog lists now, as it shows them.
QStringList Listed(OpenFileDialog& dialog) {
    QStringList names;
    for (int row = 0; row < FolderListing(dialog).rowCount(); ++row)
        names << FolderListing(dialog).Text(row);
    return names;
}

QPoint CenterOf(OpenFileDialog& dialog, int row) {
    return FolderView(dialog).visualRect(FolderListing(dialog).index(row, 0)).center();
}

void Click(OpenFileDialog& dialog, int row, Qt::KeyboardModifiers modifiers = {}) {
    QTest::mouseClick(FolderView(dialog).viewport(), Qt::LeftButton, modifiers,
                      CenterOf(dialog, row));
}

// A double click as a mouse makes it: a click, then the second press.
void DoubleClick(OpenFileDialog& dialog, int row) {
    Click(dialog, row);
    QTest::mouseDClick(FolderView(dialog).viewport(), Qt::LeftButton, {}, CenterOf(dialog, row));
}

void ClickOpen(OpenFileDialog& dialog) {
    // The text must match exactly, so a button that reads "&Öffnen" would get no click and the
    // dialog would stay open.
    for (QAbstractButton* button : dialog.findChild<QDialogButtonBox*>()->buttons()) {
        if (button->text() == QStringLiteral("Öffnen")) QTest::mouseClick(button, Qt::LeftButton);
    }
}

// The folder is new for each test, so a listing holds only what that test added. The window
// outlives the dialogs, which are locals of the test bodies.
class OpenFileDialogTest : public ::testing::Test {
protected:
    QWidget window_;
    TempFolder folder_;
};

TEST_F(OpenFileDialogTest, TypedNamesComeInTheirOrderAndThePresetIsProposed) {
    folder_.AddFile("b2.txt");
    folder_.AddFile("a1.txt");
    OpenFileDialog dialog(&window_, OpenFileDialog::Settings::SeveralFiles());

    // Starts with a text the dialog would not propose, so that the empty name expected below also
    // proves that the callback ran.
    QString preset = QStringLiteral("unread");
    // The callback is set before Ask, which returns only when the dialog has closed. It therefore
    // has to end the dialog itself, by a confirmed name, a button or reject().
    WhenFileDialogShows([&](OpenFileDialog& shown) {
        preset = FileNameEdit(shown).text();
        shown.ShowFolder(folder_.Path());
        // b2 before a1 is the reverse of name order, so a result sorted by name would fail.
        TypeAndConfirm(shown, QStringLiteral("\"b2.txt\" \"a1.txt\""));
    });
    EXPECT_EQ(dialog.Ask(""), (std::vector<std::string>{folder_ / "b2.txt", folder_ / "a1.txt"}));
    EXPECT_EQ(preset, QString());

    // A path proposed shows its name, in its folder; a cancel gives nothing.
    std::string shownFolder;
    WhenFileDialogShows([&](OpenFileDialog& shown) {
        preset = FileNameEdit(shown).text();
        shownFolder = shown.Folder();
        shown.reject();
    });
    EXPECT_EQ(dialog.Ask(folder_ / "b2.txt"), std::nullopt);
    EXPECT_EQ(preset, QStringLiteral("b2.txt"));
    EXPECT_EQ(shownFolder, folder_.Path());
}

// Folders first, then files, each in name order; hidden names are not
// listed. Clicks choose in the order they were made, a Shift click a
// stretch from top to bottom.
TEST_F(OpenFileDialogTest, ClicksChooseInTheirOrder) {
    for (const char* name : {"img10.jpg", "img2.jpg", "img1.jpg", ".versteckt.jpg"}) {
        folder_.AddFile(name);
    }
    folder_.AddFolder("Urlaub");
    OpenFileDialog dialog(&window_, OpenFileDialog::Settings::SeveralFiles());
    QStringList listed;
    QString nameBox;
    WhenFileDialogShows([&](OpenFileDialog& shown) {
        shown.ShowFolder(folder_.Path());
        listed = Listed(shown);
        Click(shown, 3);                       // img10.jpg
        Click(shown, 1, Qt::ControlModifier);  // img1.jpg
        nameBox = FileNameEdit(shown).text();
        ClickOpen(shown);
    });
    EXPECT_EQ(dialog.Ask(""), folder_.Paths({"img10.jpg", "img1.jpg"}));
    EXPECT_EQ(listed, (QStringList{"Urlaub", "img1.jpg", "img2.jpg", "img10.jpg"}));
    EXPECT_EQ(nameBox, QStringLiteral("\"img10.jpg\" \"img1.jpg\""));

    WhenFileDialogShows([&](OpenFileDialog& shown) {
        Click(shown, 3);
        Click(shown, 1, Qt::ShiftModifier);
        ClickOpen(shown);
    });
    EXPECT_EQ(dialog.Ask(folder_ / "img10.jpg"),
              folder_.Paths({"img1.jpg", "img2.jpg", "img10.jpg"}));
    EXPECT_EQ(FolderListing(dialog).rowCount(), 0) << "the listing goes with the dialog";
}

// Into a folder by double click or by its typed name, up by Backspace, back
// and forward; "Suchen in" shows the folders above.
TEST_F(OpenFileDialogTest, FoldersAreEnteredAndLeftAsUsersKnowIt) {
    folder_.AddFolder("Urlaub");
    folder_.AddFolder("Urlaub/Tag 1");
    folder_.AddFile("Urlaub/Tag 1/img1.jpg");
    OpenFileDialog dialog(&window_, OpenFileDialog::Settings::SeveralFiles());
    std::vector<std::string> visited;
    QStringList lookIn;
    WhenFileDialogShows([&](OpenFileDialog& shown) {
        shown.ShowFolder(folder_.Path());
        DoubleClick(shown, 0);
        visited.push_back(shown.Folder());
        TypeAndConfirm(shown, QStringLiteral("Tag 1"));
        visited.push_back(shown.Folder());
        auto* combo = shown.findChild<QComboBox*>(QStringLiteral("lookInCombo"));
        for (int i = 0; i < 3; ++i) lookIn << combo->itemText(i);
        FolderView(shown).setFocus();
        QTest::keyClick(&FolderView(shown), Qt::Key_Backspace);
        visited.push_back(shown.Folder());
        QTest::keyClick(&shown, Qt::Key_Left, Qt::AltModifier);
        visited.push_back(shown.Folder());
        QTest::keyClick(&shown, Qt::Key_Right, Qt::AltModifier);
        visited.push_back(shown.Folder());
        shown.reject();
    });
    EXPECT_EQ(dialog.Ask(""), std::nullopt);
    const std::string tag = folder_ / "Urlaub/Tag 1/";
    EXPECT_EQ(visited, (std::vector<std::string>{folder_ / "Urlaub/", tag, folder_ / "Urlaub/", tag,
                                                 folder_ / "Urlaub/"}));
    EXPECT_EQ(lookIn, (QStringList{QString::fromStdString(folder_ / "Urlaub/Tag 1"),
                                   QString::fromStdString(folder_ / "Urlaub"),
                                   QString::fromStdString(folder_.Path()).chopped(1)}));
}

// The file-type box and a typed wildcard narrow the list; the single-file
// dialog takes a typed name that does not exist.
TEST_F(OpenFileDialogTest, FiltersNarrowTheListAndTheIndexDialogTakesAMissingName) {
    for (const char* name : {"CACHE.INI", "a.uxx", "img1.jpg", "img2.png"}) folder_.AddFile(name);
    OpenFileDialog several(&window_, OpenFileDialog::Settings::SeveralFiles());
    QStringList filtered;
    WhenFileDialogShows([&](OpenFileDialog& shown) {
        shown.ShowFolder(folder_.Path());
        // Confirming a wildcard only filters the list and leaves the dialog open, hence the
        // reject() below.
        TypeAndConfirm(shown, QStringLiteral("*.jpg"));
        filtered = Listed(shown);
        shown.reject();
    });
    several.Ask("");
    EXPECT_EQ(filtered, QStringList{"img1.jpg"});

    OpenFileDialog index(
        &window_, OpenFileDialog::Settings::OneFile(QStringLiteral("cache.ini"),
                                                    QStringLiteral("cache.ini (cache.ini)")));
    QString preset;
    QStringList listed;
    WhenFileDialogShows([&](OpenFileDialog& shown) {
        preset = FileNameEdit(shown).text();
        shown.ShowFolder(folder_.Path());
        listed = Listed(shown);
        // Unlike the dialog for several files, which warns about a missing name and stays, this
        // one closes and gives the name as a path in the folder shown.
        TypeAndConfirm(shown, QStringLiteral("fehlt.ini"));
    });
    EXPECT_EQ(index.Ask("cache.ini"), std::vector<std::string>{folder_ / "fehlt.ini"});
    EXPECT_EQ(preset, QStringLiteral("cache.ini"));
    // The type filter ignores case: "cache.ini" lets "CACHE.INI" through and drops the other three
    // files.
    EXPECT_EQ(listed, QStringList{"CACHE.INI"});
}

// A typed wildcard narrows the folder shown, and only that: the next folder
// and the next opening list what the file-type box says.
TEST_F(OpenFileDialogTest, ATypedWildcardNarrowsOnlyTheFolderShown) {
    for (const char* name : {"DSC1.JPG", "IMG2.JPG", "Urlaub/IMG3.JPG"}) {
        if (std::string(name).starts_with("Urlaub")) folder_.AddFolder("Urlaub");
        folder_.AddFile(name);
    }
    OpenFileDialog dialog(&window_, OpenFileDialog::Settings::SeveralFiles());
    QStringList narrowed;
    QStringList below;
    QStringList back;
    WhenFileDialogShows([&](OpenFileDialog& shown) {
        shown.ShowFolder(folder_.Path());
        TypeAndConfirm(shown, QStringLiteral("DSC*"));
        narrowed = Listed(shown);
        TypeAndConfirm(shown, QStringLiteral("Urlaub"));
        below = Listed(shown);
        QTest::keyClick(&shown, Qt::Key_Left, Qt::AltModifier);
        back = Listed(shown);
        shown.reject();
    });
    dialog.Ask("");
    EXPECT_EQ(narrowed, (QStringList{"Urlaub", "DSC1.JPG"}));
    EXPECT_EQ(below, QStringList{"IMG3.JPG"});
    EXPECT_EQ(back, (QStringList{"Urlaub", "DSC1.JPG", "IMG2.JPG"}));

    QStringList reopened;
    WhenFileDialogShows([&](OpenFileDialog& shown) {
        shown.ShowFolder(folder_.Path());
        TypeAndConfirm(shown, QStringLiteral("IMG*"));
        shown.reject();
    });
    dialog.Ask("");
    WhenFileDialogShows([&](OpenFileDialog& shown) {
        shown.ShowFolder(folder_.Path());
        reopened = Listed(shown);
        shown.reject();
    });
    dialog.Ask("");
    EXPECT_EQ(reopened, (QStringList{"Urlaub", "DSC1.JPG", "IMG2.JPG"}));
}

// The name box counts a large choice; in a folder with nothing chosen it
// says nothing of it.
TEST_F(OpenFileDialogTest, TheCountOfAChoiceGoesWithItsFolder) {
    folder_.AddFolder("leer");
    for (int i = 1; i <= 150; ++i) folder_.AddFile("img" + std::to_string(i) + ".jpg", "");
    OpenFileDialog dialog(&window_, OpenFileDialog::Settings::SeveralFiles());
    QString counted;
    QString inTheOther;
    WhenFileDialogShows([&](OpenFileDialog& shown) {
        shown.ShowFolder(folder_.Path());
        Click(shown, 1);
        FolderView(shown).setFocus();
        QTest::keyClick(&FolderView(shown), Qt::Key_A, Qt::ControlModifier);
        counted = FileNameEdit(shown).placeholderText();
        shown.ShowFolder(folder_ / "leer");
        inTheOther = FileNameEdit(shown).placeholderText();
        shown.reject();
    });
    dialog.Ask("");
    EXPECT_EQ(counted, QStringLiteral("150 Dateien ausgewählt"));
    EXPECT_EQ(inTheOther, QString());
}

// The places list each card and stick mounted in the media folders, by its
// label, read afresh at each opening; a camera card's DCIM is one double
// click away. The folder here stands for /media/USER with a card in it.
TEST_F(OpenFileDialogTest, ThePlacesListTheMountedCardsEachTimeTheDialogOpens) {
    folder_.AddFolder("media");
    folder_.AddFolder("media/KAMERA");
    folder_.AddFolder("media/KAMERA/DCIM");
    folder_.AddFile("media/KAMERA/DCIM/IMG_0001.JPG");
    const std::string media = folder_ / "media/";
    OpenFileDialog dialog(&window_, OpenFileDialog::Settings::SeveralFiles(),
                          {media, folder_ / "nirgends/"});
    QStringList places;
    std::string card;
    std::string dcim;
    WhenFileDialogShows([&](OpenFileDialog& shown) {
        for (int row = 0; row < PlacesList(shown).count(); ++row) {
            places << PlacesList(shown).item(row)->text();
        }
        QListWidget& list = PlacesList(shown);
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {},
                          list.visualItemRect(list.item(2)).center());
        card = shown.Folder();
        DoubleClick(shown, 0);
        dcim = shown.Folder();
        shown.reject();
    });
    dialog.Ask("");
    EXPECT_EQ(places, (QStringList{QStringLiteral("Persönlicher Ordner"), QStringLiteral("Computer"),
                                   QStringLiteral("KAMERA")}));
    EXPECT_EQ(card, media + "KAMERA/");
    EXPECT_EQ(dcim, media + "KAMERA/DCIM/");

    // The card is pulled, a stick put in.
    std::filesystem::rename(media + "KAMERA", media + "USB-STICK");
    places.clear();
    WhenFileDialogShows([&](OpenFileDialog& shown) {
        for (int row = 0; row < PlacesList(shown).count(); ++row) {
            places << PlacesList(shown).item(row)->text();
        }
        shown.reject();
    });
    dialog.Ask("");
    EXPECT_EQ(places, (QStringList{QStringLiteral("Persönlicher Ordner"), QStringLiteral("Computer"),
                                   QStringLiteral("USB-STICK")}));
}

TEST_F(OpenFileDialogTest, ATypedNameThatIsNotThereIsRefusedAndTheDialogStays) {
    folder_.AddFile("img1.jpg");
    OpenFileDialog dialog(&window_, OpenFileDialog::Settings::SeveralFiles());
    QString warning;
    WhenFileDialogShows([&](OpenFileDialog& shown) {
        shown.ShowFolder(folder_.Path());
        // Set before the name is confirmed, because the warning comes up during that confirmation
        // and needs someone to close it.
        WhenMessageBoxShows([&](QMessageBox& box) {
            warning = box.text();
            box.accept();
        });
        TypeAndConfirm(shown, QStringLiteral("img9.jpg"));
        EXPECT_TRUE(shown.isVisible());
        // A name that exists ends the dialog. Without it, Ask would not return after the refusal.
        TypeAndConfirm(shown, QStringLiteral("img1.jpg"));
    });
    EXPECT_EQ(dialog.Ask(""), std::vector<std::string>{folder_ / "img1.jpg"});
    EXPECT_TRUE(warning.startsWith(QStringLiteral("img9.jpg\nDatei nicht gefunden.")))
        << warning.toStdString();
}

TEST_F(OpenFileDialogTest, TextsReadGerman) {
    OpenFileDialog dialog(&window_, OpenFileDialog::Settings::SeveralFiles());
    QStringList texts;
    WhenFileDialogShows([&](OpenFileDialog& shown) {
        for (auto* button : shown.findChild<QDialogButtonBox*>()->buttons()) {
            // The mnemonic marks are taken out, so the test pins the words and leaves the choice
            // of letters free.
            texts << button->text().remove(u'&');
        }
        for (auto* label : shown.findChildren<QLabel*>()) texts << label->text().remove(u'&');
        texts << shown.windowTitle();
        shown.reject();
    });
    EXPECT_EQ(dialog.Ask(""), std::nullopt);
    for (const char* text : {"Öffnen", "Abbrechen", "Suchen in:", "Dateiname:", "Dateityp:"}) {
        EXPECT_TRUE(texts.contains(QString::fromUtf8(text))) << text;
    }
}

// A model that counts every name the dialog reads: the work that grows with
// the files handled.
class CountingFolderModel : public FolderModel {
public:
    const std::string& Name(int row) const override {
        ++namesRead;
        return FolderModel::Name(row);
    }
    mutable std::size_t namesRead = 0;
};

// Choosing a whole folder costs work in step with its files: a choice ten
// times as large reads the names about ten times as often, never a hundred
// times, as a dialog that looks each chosen name up in the listing would.
// Counted, not timed, so that a busy machine does not matter.
TEST_F(OpenFileDialogTest, ChoosingAllOfALargeFolderGrowsOnlyWithItsFiles) {
    const auto chooseAll = [&](int count, std::size_t& work) {
        TempFolder folder;
        for (int i = 1; i <= count; ++i) folder.AddFile("img" + std::to_string(i) + ".jpg", "");
        auto* model = new CountingFolderModel;
        OpenFileDialog dialog(&window_, OpenFileDialog::Settings::SeveralFiles(), {}, model);
        std::size_t before = 0;
        QString nameBox;
        WhenFileDialogShows([&](OpenFileDialog& shown) {
            shown.ShowFolder(folder.Path());
            before = model->namesRead;
            Click(shown, 0);
            FolderView(shown).setFocus();
            QTest::keyClick(&FolderView(shown), Qt::Key_A, Qt::ControlModifier);
            nameBox = FileNameEdit(shown).placeholderText();
            ClickOpen(shown);
        });
        const std::optional<std::vector<std::string>> chosen = dialog.Ask("");
        work = model->namesRead - before;
        ASSERT_TRUE(chosen);
        ASSERT_EQ(chosen->size(), static_cast<std::size_t>(count));
        EXPECT_EQ(chosen->front(), folder / "img1.jpg");
        EXPECT_EQ(chosen->back(), folder / ("img" + std::to_string(count) + ".jpg"));
        EXPECT_TRUE(nameBox.endsWith(QStringLiteral(" Dateien ausgewählt")))
            << nameBox.toStdString();
    };
    std::size_t small = 0;
    std::size_t large = 0;
    chooseAll(2000, small);
    chooseAll(20000, large);
    EXPECT_GE(small, 2000u);
    EXPECT_LE(large, 20 * small) << "2,000 files: " << small << ", 20,000 files: " << large;
}

// The program's dialogs are the real ones, each with its preset.
TEST(ShownDialogs, RunTheDialogWithItsPreset) {
    QWidget window;
    TempFolder folder;
    folder.AddFile("a1.txt");
    OpenFileDialog dialog(&window, OpenFileDialog::Settings::SeveralFiles());
    QString preset;
    WhenFileDialogShows([&](OpenFileDialog& shown) {
        preset = FileNameEdit(shown).text();
        TypeAndConfirm(shown, QStringLiteral("a1.txt"));
    });
    ShownDialogs dialogs;
    EXPECT_EQ(dialogs.Run(dialog, folder / "a1.txt"), std::vector<std::string>{folder / "a1.txt"});
    EXPECT_EQ(preset, QStringLiteral("a1.txt"));
}

}  // namespace
}  // namespace velloran
