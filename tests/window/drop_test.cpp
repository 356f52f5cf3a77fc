// Files dropped from a file manager onto the window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QUrl>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "support/temp_folder.h"
#include "support/test_platform.h"
#include "window/byte_text.h"
#include "window/window_fixture.h"

namespace velloran {
namespace {

using test::TempFolder;

const std::string kKey = "ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGH";

class DropTest : public test::WindowFixture {
protected:
    // Drags paths onto the window at the place of `over` and drops them
    // there, as Qt delivers a drop: to the innermost widget at that place
    // that takes drops. Waits for a run that the drop starts.
    void Drop(QWidget* over, const std::vector<std::string>& paths) {
        QList<QUrl> urls;
        for (const std::string& path : paths) urls << QUrl::fromLocalFile(FromBytes(path));
        QMimeData data;
        data.setUrls(urls);
        QWidget* target = over;
        while (!target->acceptDrops()) target = target->parentWidget();
        const QPointF at = target->mapFromGlobal(over->mapToGlobal(QPoint(5, 5)));

        QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        ASSERT_TRUE(enter.isAccepted());
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &drop);
        EXPECT_TRUE(drop.isAccepted());
        AndWaitForTheRun([&] { QApplication::sendPostedEvents(&form_, QEvent::MetaCall); });
    }

    QString Pane() const { return form_.Memo1->Text(); }
};

// With no mode shown a drop does nothing; each mode takes the files as if
// chosen in its dialog, in the order of the drop; an empty folder stands for
// no file.
TEST_F(DropTest, ADropRunsTheShownModeOnTheDroppedFiles) {
    const struct {
        int item;  // -1: no mode shown
        std::vector<std::string> files;
        std::vector<std::string> dropped;  // "sub" is a folder
        std::set<std::string> after;
        std::vector<std::string> logged;  // a name stands for its path in the folder
        bool overPane;
    } cases[] = {
        {kNoItem, {"img1.jpg"}, {"img1.jpg"}, {"img1.jpg", "sub"}, {}, true},
        {kRenameItem,
         {"img1.jpg", "img2.jpg"},
         {"img2.jpg", "sub", "img1.jpg"},
         {"img0001.jpg", "img0002.jpg", "sub"},
         {"img2.jpg", "===> img0002.jpg", "img1.jpg", "===> img0001.jpg",
          "Fertig: 2 Dateien umbenannt, 0 nicht umbenannt."},
         true},
        {kRenumberItem,
         {"b7.jpg", "a3.jpg"},
         {"b7.jpg", "a3.jpg"},
         {"a0001.jpg", "b0002.jpg", "sub"},
         {"a3.jpg", "===> a0001.jpg", "b7.jpg", "===> b0002.jpg",
          "Fertig: 2 Dateien umbenannt, 0 nicht umbenannt."},
         false},
        {kCacheItem,
         {"notiz.txt", kKey + ".uxx"},
         {"notiz.txt", "sub", "CACHE.INI"},
         {"notiz.txt", "textures.dat", "sub", "CACHE.INI"},
         {"Fertig: 1 Datei umbenannt, 0 nicht umbenannt."},
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        TempFolder folder;
        folder.AddFolder("sub");
        for (const std::string& file : c.files) folder.AddFile(file);
        if (c.item == kCacheItem)
            folder.AddFile("CACHE.INI", "[Cache]\r\n" + kKey + "=textures.dat\r\n");
        if (c.item != kNoItem) Choose(c.item);
        form_.Memo1->Clear();

        Drop(c.overPane ? form_.Memo1->viewport() : form_.RadioGroup1, folder.Paths(c.dropped));

        EXPECT_EQ(folder.Names(), c.after);
        std::string lines;
        for (const std::string& line : c.logged) {
            const bool ownLine = line.starts_with("===> ") || line.starts_with("Fertig: ");
            lines += (ownLine ? line : folder / line) + "\n";
        }
        EXPECT_EQ(Pane(), QString::fromStdString(lines));
        EXPECT_TRUE(Boxes().empty());
        if (c.item == kNoItem) continue;
        // The mode's dialog keeps the drop as its choice.
        EXPECT_EQ(form_.Logic().Choice(c.item).FileName(),
                  folder / (c.item == kCacheItem ? "CACHE.INI" : c.dropped.front()));
        EXPECT_EQ(std::filesystem::current_path(), startFolder_) << "the process stays";
    }
}

TEST_F(DropTest, ARefusedMinimumLengthShowsTheBoxAndNothingMoves) {
    TempFolder folder;
    folder.AddFile("img1.jpg");
    Choose(kRenameItem);
    form_.txtnullen->setText(QStringLiteral("vier"));
    services_.boxes.SetNextAnswer(QMessageBox::Ok);

    Drop(form_.grpnorm, {folder / "img1.jpg"});

    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes().front().text, QStringLiteral("'vier' ist kein gültiger Integerwert."));
    EXPECT_EQ(folder.Names(), std::set<std::string>{"img1.jpg"});
    EXPECT_EQ(Pane(), QString());
    EXPECT_EQ(form_.Logic().Choice(kRenameItem).FileName(), std::string())
        << "nothing was taken as a choice";
}

// A folder reaches the window's logic as a folder, which stands for the
// files in it.
TEST_F(DropTest, ADroppedFolderStandsForTheFilesInIt) {
    TempFolder folder;
    folder.AddFolder("Scans");
    for (const char* name : {"Scans/scan10.tif", "Scans/scan2.tif"}) folder.AddFile(name);
    Choose(kRenameItem);

    Drop(form_.Memo1->viewport(), {folder / "Scans"});

    EXPECT_EQ(test::NamesIn(folder / "Scans"),
              (std::set<std::string>{"scan0002.tif", "scan0010.tif"}));
    EXPECT_EQ(Pane(), QString::fromStdString(folder / "Scans/scan2.tif" + "\n===> scan0002.tif\n" +
                                             folder / "Scans/scan10.tif" + "\n===> scan0010.tif\n" +
                                             "Fertig: 2 Dateien umbenannt, 0 nicht umbenannt.\n"));
}

// A name that is not valid UTF-8 reaches the window as the file manager
// shows it; where that may stand for another file, nothing moves.
TEST_F(DropTest, ADroppedNameThatStandsForTwoFilesIsRefused) {
    TempFolder folder;
    AddNamesThatReadAlike(folder);
    Choose(kRenameItem);
    services_.boxes.SetNextAnswer(QMessageBox::Ok);

    Drop(form_.grpnorm, {folder / test::kUndecodableName});

    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_TRUE(Boxes().front().text.startsWith(QStringLiteral("Die Auswahl ist nicht eindeutig")));
    EXPECT_EQ(folder.Names(),
              (std::set<std::string>{test::kUndecodableName, test::kReplacementName}));
    EXPECT_EQ(Pane(), QString());
}

}  // namespace
}  // namespace velloran
