#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFileDialog>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionButton>
#include <QtTest/QTest>
#include <filesystem>

#include "support/temp_folder.h"
#include "window/dialog_driver.h"
#include "window/error_box.h"
#include "window/rename.h"
#include "window/window_fixture.h"

namespace velloran {
namespace {

using test::FileNameEdit;
using test::TempFolder;
using test::TypeAndConfirm;
using test::WhenFileDialogShows;

// The width that a button's style leaves for its text.
int TextRoom(const QAbstractButton& button) {
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QRadioButton*>(&button)) contents = QStyle::SE_RadioButtonContents;
    if (qobject_cast<const QCheckBox*>(&button)) contents = QStyle::SE_CheckBoxContents;
    return button.style()->subElementRect(contents, &option, &button).width();
}

class WindowTest : public test::WindowFixture {
protected:
    std::vector<QGroupBox*> VisibleBoxes() const {
        std::vector<QGroupBox*> visible;
        for (QGroupBox* box : {form.grpnorm, form.grput, form.grpnewnumber}) {
            if (box->isVisible()) visible.push_back(box);
        }
        return visible;
    }
};

TEST_F(WindowTest, OpensWithNoModeAndTheDefaults) {
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Velloran Ostervane"));
    EXPECT_EQ(form.frameGeometry().topLeft(), QPoint(755, 167));
    EXPECT_EQ(form.frameGeometry().size(), QSize(632, 433));
    EXPECT_FALSE(form.windowIcon().pixmap(32).isNull());
    EXPECT_TRUE(VisibleBoxes().empty());
    EXPECT_TRUE(form.RadioGroup1->isVisible());
    EXPECT_EQ(form.RadioGroup1->ItemIndex(), -1);
    EXPECT_EQ(form.Memo1->toPlainText(), QString());
    for (QLineEdit* length : {form.txtnullen, form.txtnullen2}) {
        EXPECT_EQ(length->text(), QStringLiteral("4"));
    }
    for (QLineEdit* prefix : {form.txtnewpre, form.txtnewpre2}) EXPECT_EQ(prefix->text(), "");
    for (QCheckBox* last : {form.cblast, form.cblast2}) EXPECT_FALSE(last->isChecked());
}

TEST_F(WindowTest, ControlsStandWhereTheLayoutPutsThem) {
    const struct {
        QWidget* control;
        QWidget* parent;
        QRect place;
        QString text;
    } rows[] = {
        {form.Memo1, form.Memo1->parentWidget(), {256, 8, 361, 385}, ""},
        {form.grpnorm, form.Memo1->parentWidget(), {0, 8, 233, 185}, "Umbenennen"},
        {form.Label1, form.grpnorm, {8, 32, 212, 13}, "Wenn keine Änderung gewünscht, freilassen"},
        {form.Label2, form.grpnorm, {64, 72, 123, 13}, "Mindestlänge der Nummer"},
        {form.Label3, form.grpnorm, {40, 16, 97, 13}, "Dateiname soll sein: "},
        {form.txtnewpre, form.grpnorm, {8, 48, 209, 21}, ""},
        {form.txtnullen, form.grpnorm, {48, 88, 113, 21}, "4"},
        {form.btnnorm, form.grpnorm, {40, 144, 129, 33}, "Öffnen und verarbeiten"},
        {form.cblast2, form.grpnorm, {40, 120, 161, 17}, "Letzte Zahl verarbeiten?"},
        {form.RadioGroup1, form.Memo1->parentWidget(), {0, 200, 249, 169}, "Was soll er tun?"},
        {form.grput, form.Memo1->parentWidget(), {0, 8, 233, 185}, "UT-Cache"},
        {form.btnutchache, form.grput, {40, 120, 153, 49}, " Cache.ini wählen"},
        {form.grpnewnumber,
         form.Memo1->parentWidget(),
         {0, 8, 249, 185},
         "Neu nummerieren und umbenennen"},
        {form.Label5, form.grpnewnumber, {56, 80, 123, 13}, "Mindestlänge der Nummer"},
        {form.Label4,
         form.grpnewnumber,
         {16, 40, 212, 13},
         "Wenn keine Änderung gewünscht, freilassen"},
        {form.Label6, form.grpnewnumber, {32, 24, 97, 13}, "Dateiname soll sein: "},
        {form.btnnummerize, form.grpnewnumber, {32, 144, 161, 33}, "Öffnen und verabeiten"},
        {form.txtnullen2, form.grpnewnumber, {32, 96, 161, 21}, "4"},
        {form.txtnewpre2, form.grpnewnumber, {8, 56, 209, 21}, ""},
        {form.cblast, form.grpnewnumber, {32, 120, 161, 17}, "Letzte Zahl verarbeiten?"},
    };
    for (const auto& row : rows) {
        const QString name = row.control->objectName();
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(row.control->parentWidget(), row.parent);
        QString text;
        if (auto* box = qobject_cast<QGroupBox*>(row.control)) text = box->title();
        if (auto* label = qobject_cast<QLabel*>(row.control)) text = label->text();
        if (auto* edit = qobject_cast<QLineEdit*>(row.control)) text = edit->text();
        if (auto* button = qobject_cast<QAbstractButton*>(row.control)) text = button->text();
        EXPECT_EQ(text, row.text);
        EXPECT_EQ(row.control->pos(), row.place.topLeft());
        if (qobject_cast<QLabel*>(row.control) != nullptr) {
            // A label may grow to its text, never shrink below its place.
            EXPECT_GE(row.control->width(), row.place.width());
            EXPECT_GE(row.control->width(), row.control->sizeHint().width());
            EXPECT_GE(row.control->height(), row.place.height());
        } else {
            EXPECT_EQ(row.control->size(), row.place.size());
        }
    }
    // The radio items, in one column, in this order.
    ASSERT_EQ(form.RadioGroup1->count(), 3);
    EXPECT_EQ(form.RadioGroup1->item(0)->text(), QStringLiteral("Dateien umbenennen"));
    EXPECT_EQ(form.RadioGroup1->item(1)->text(),
              QStringLiteral("Dateien umbenennen und neu nummerieren"));
    EXPECT_EQ(form.RadioGroup1->item(2)->text(), QStringLiteral("UT-Cache umbenennen"));
    EXPECT_LT(form.RadioGroup1->item(0)->y(), form.RadioGroup1->item(1)->y());
    EXPECT_LT(form.RadioGroup1->item(1)->y(), form.RadioGroup1->item(2)->y());
}

TEST_F(WindowTest, TextsFitTheirControlsInTheLayoutFont) {
    const QFontInfo font(form.Label1->font());
    EXPECT_EQ(font.pixelSize(), 11);
    EXPECT_TRUE(font.family() == "MS Sans Serif" || font.family() == "Liberation Sans")
        << font.family().toStdString();
    for (QAbstractButton* button : std::initializer_list<QAbstractButton*>{
             form.btnnorm, form.btnnummerize, form.btnutchache, form.cblast, form.cblast2,
             form.RadioGroup1->item(0), form.RadioGroup1->item(1), form.RadioGroup1->item(2)}) {
        EXPECT_LE(button->fontMetrics().horizontalAdvance(button->text()), TextRoom(*button))
            << button->text().toStdString();
    }
}

TEST_F(WindowTest, EachItemShowsItsOwnBoxAndTypedTextsStay) {
    const struct {
        int item;
        QGroupBox* box;
    } modes[] = {{0, form.grpnorm}, {1, form.grpnewnumber}, {2, form.grput}, {0, form.grpnorm}};

    form.txtnewpre->setText(QStringLiteral("urlaub"));
    form.txtnewpre2->setText(QStringLiteral("reise"));
    form.txtnullen2->setText(QStringLiteral("7"));
    form.cblast->setChecked(true);
    for (const auto& mode : modes) {
        Choose(mode.item);
        EXPECT_EQ(form.RadioGroup1->ItemIndex(), mode.item);
        EXPECT_EQ(VisibleBoxes(), std::vector<QGroupBox*>{mode.box}) << "item " << mode.item;
    }
    EXPECT_EQ(form.txtnewpre->text(), QStringLiteral("urlaub"));
    EXPECT_EQ(form.txtnewpre2->text(), QStringLiteral("reise"));
    EXPECT_EQ(form.txtnullen2->text(), QStringLiteral("7"));
    EXPECT_TRUE(form.cblast->isChecked());
}

TEST_F(WindowTest, ChoosingTheChosenItemAgainRunsNothing) {
    QSignalSpy clicks(form.RadioGroup1, &RadioGroup::Click);
    Choose(1);
    Choose(1);
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(VisibleBoxes(), std::vector<QGroupBox*>{form.grpnewnumber});
}

// The window's order is the log pane, the first mode's box, the radio group,
// the cache box and the renumber box; only the shown box takes part, and the
// radio group is one stop, its chosen item.
TEST_F(WindowTest, TabGoesThroughTheShownBoxInItsOwnOrder) {
    RadioGroup& radio = *form.RadioGroup1;
    const struct {
        int item;
        std::vector<QWidget*> afterMemo;
    } modes[] = {
        {0,
         {form.txtnewpre, form.txtnullen, form.btnnorm, form.cblast2, radio.item(0), form.Memo1}},
        {1,
         {radio.item(1), form.btnnummerize, form.txtnullen2, form.txtnewpre2, form.cblast,
          form.Memo1}},
        {2, {radio.item(2), form.btnutchache, form.Memo1}},
    };
    QApplication::setActiveWindow(&form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    for (const auto& mode : modes) {
        Choose(mode.item);
        form.Memo1->setFocus();
        std::vector<QWidget*> reached;
        for (std::size_t step = 0; step < mode.afterMemo.size(); ++step) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            reached.push_back(QApplication::focusWidget());
        }
        EXPECT_EQ(reached, mode.afterMemo) << "item " << mode.item;
    }
}

TEST_F(WindowTest, SmallerWindowScrolls) {
    auto* scroll = form.findChild<QScrollArea*>();
    ASSERT_NE(scroll, nullptr);
    form.resize(300, 200);
    QTest::qWait(0);
    EXPECT_TRUE(scroll->horizontalScrollBar()->isVisible());
    EXPECT_TRUE(scroll->verticalScrollBar()->isVisible());
    EXPECT_EQ(form.Memo1->size(), QSize(361, 385)) << "controls keep their sizes";

    form.resize(632, 433);
    QTest::qWait(0);
    EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(scroll->verticalScrollBar()->isVisible());
}

TEST_F(WindowTest, RefusedMinimumLengthShowsTheBoxAndOpensNoDialog) {
    const struct {
        int item;
        QLineEdit* length;
        QPushButton* start;
        QString typed;
        QString shown;
    } cases[] = {
        {0, form.txtnullen, form.btnnorm, "", "'' ist kein gültiger Integerwert."},
        {1, form.txtnullen2, form.btnnummerize, "4a", "'4a' ist kein gültiger Integerwert."},
    };
    form.Memo1->setPlainText(QStringLiteral("vorher"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        Choose(c.item);
        c.length->setText(c.typed);
        OpenFileDialog::setNextAnswer(std::vector<std::string>{"/nirgends/img1.jpg"});
        MessageBox::setNextAnswer(QMessageBox::Ok);
        QTest::mouseClick(c.start, Qt::LeftButton);

        ASSERT_EQ(MessageBox::shown().size(), 1u);
        EXPECT_EQ(MessageBox::shown().front().caption, QStringLiteral("Velloran"));
        EXPECT_EQ(MessageBox::shown().front().text, c.shown);
        EXPECT_EQ(MessageBox::shown().front().icon, QMessageBox::Critical);
        EXPECT_EQ(OpenFileDialog::pendingAnswers(), 1) << "no dialog was opened";
        EXPECT_EQ(form.Memo1->toPlainText(), QStringLiteral("vorher"));
        EXPECT_EQ(VisibleBoxes().size(), 1u);
        EXPECT_EQ(c.length->text(), c.typed);
        OpenFileDialog::clearAnswers();
        MessageBox::clearShown();
    }
}

TEST_F(WindowTest, CancelledDialogChangesNothing) {
    TempFolder folder;
    folder.addFile("img1.jpg");
    folder.addFile("cache.ini", "[Cache]\nABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGH=a.dat\nende\n");
    const std::set<std::string> before = folder.names();
    for (QPushButton* start : {form.btnnorm, form.btnnummerize, form.btnutchache}) {
        SCOPED_TRACE(start->objectName().toStdString());
        Choose(start == form.btnnorm ? 0 : start == form.btnnummerize ? 1 : 2);
        OpenFileDialog::setNextAnswer(std::nullopt);
        QTest::mouseClick(start, Qt::LeftButton);
        EXPECT_EQ(OpenFileDialog::pendingAnswers(), 0);
    }
    EXPECT_EQ(folder.names(), before);
    EXPECT_EQ(folder.content("cache.ini"),
              "[Cache]\nABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGH=a.dat\nende\n");
    EXPECT_EQ(form.Memo1->toPlainText(), QString());
    EXPECT_TRUE(MessageBox::shown().empty());
    EXPECT_EQ(std::filesystem::current_path(), startFolder);
    EXPECT_EQ(form.odnorm->FileName(), "");
    EXPECT_EQ(form.odut->FileName(), "cache.ini");
}

TEST_F(WindowTest, FirstModeRenamesTwoFilesChosenInTheRealDialog) {
    TempFolder folder;
    folder.addFile("img1.jpg");
    folder.addFile("img2.jpg");
    folder.addFile("notiz.txt");
    Choose(0);
    form.txtnewpre->setText(QStringLiteral("bild"));

    WhenFileDialogShows([&](QFileDialog& dialog) {
        dialog.setDirectory(QString::fromStdString(folder.path()));
        TypeAndConfirm(dialog, QStringLiteral("\"img2.jpg\" \"img1.jpg\""));
    });
    ClickAndWait(form.btnnorm);

    EXPECT_TRUE(MessageBox::shown().empty());
    EXPECT_EQ(folder.names(), (std::set<std::string>{"bild0001.jpg", "bild0002.jpg", "notiz.txt"}));
    EXPECT_EQ(folder.content("bild0001.jpg"), "img1.jpg");
    EXPECT_EQ(folder.content("bild0002.jpg"), "img2.jpg");
    EXPECT_EQ(form.Memo1->toPlainText(),
              QString::fromStdString(folder / "img2.jpg" + "\n===> bild0002.jpg\n" +
                                     folder / "img1.jpg" + "\n===> bild0001.jpg\n"));
    EXPECT_EQ(std::filesystem::current_path() / "", std::filesystem::path(folder.path()));
}

// Each number mode reads its own boxes; the last-number boxes are crosswise
// (cblast2 belongs to the first mode, cblast to the second).
TEST_F(WindowTest, EachNumberModeReadsItsOwnSettings) {
    const struct {
        int item;
        QLineEdit* prefix;
        QLineEdit* length;
        QCheckBox* last;
        QPushButton* start;
        std::string newName;
    } modes[] = {
        {0, form.txtnewpre, form.txtnullen, form.cblast2, form.btnnorm, "neu022.txt"},
        {1, form.txtnewpre2, form.txtnullen2, form.cblast, form.btnnummerize, "neu001.txt"},
    };
    for (const auto& mode : modes) {
        SCOPED_TRACE(mode.item);
        TempFolder folder;
        folder.addFile("a1b22.txt");
        Choose(mode.item);
        // The other mode's boxes hold other values, so a mixed-up read shows.
        for (QLineEdit* prefix : {form.txtnewpre, form.txtnewpre2}) prefix->setText("anders");
        for (QLineEdit* length : {form.txtnullen, form.txtnullen2}) length->setText("5");
        for (QCheckBox* last : {form.cblast, form.cblast2}) last->setChecked(false);
        mode.prefix->setText(QStringLiteral("neu"));
        mode.length->setText(QStringLiteral("3"));
        mode.last->setChecked(true);
        OpenFileDialog::setNextAnswer(std::vector<std::string>{folder / "a1b22.txt"});
        ClickAndWait(mode.start);

        EXPECT_TRUE(MessageBox::shown().empty());
        EXPECT_EQ(folder.names(), std::set<std::string>{mode.newName});
        EXPECT_TRUE(form.Memo1->toPlainText().endsWith(
            QString::fromStdString(folder / "a1b22.txt\n===> " + mode.newName + "\n")));
    }
}

TEST_F(WindowTest, TypedMissingIndexEndsInTheOpenError) {
    TempFolder folder;
    Choose(2);
    WhenFileDialogShows([&](QFileDialog& dialog) {
        dialog.setDirectory(QString::fromStdString(folder.path()));
        TypeAndConfirm(dialog, QStringLiteral("cache.ini"));
    });
    MessageBox::setNextAnswer(QMessageBox::Ok);
    ClickAndWait(form.btnutchache);

    EXPECT_EQ(form.odut->FileName(), folder / "cache.ini");
    ASSERT_EQ(MessageBox::shown().size(), 1u);
    EXPECT_EQ(
        MessageBox::shown().front().text,
        QString::fromStdString("Datei " + folder / "cache.ini" + " kann nicht geöffnet werden."));
    EXPECT_EQ(MessageBox::shown().front().icon, QMessageBox::Critical);
    EXPECT_TRUE(folder.names().empty());
    EXPECT_EQ(form.Memo1->toPlainText(), QString());
}

TEST_F(WindowTest, CacheDialogListsOnlyTheIndexAndProposesIt) {
    QFileDialog& dialog = form.odut->dialog();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("cache.ini"));
    EXPECT_EQ(dialog.nameFilters(), QStringList{QStringLiteral("cache.ini (cache.ini)")});
    EXPECT_EQ(dialog.fileMode(), QFileDialog::AnyFile);
    EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptOpen);
    EXPECT_TRUE(dialog.testOption(QFileDialog::DontUseNativeDialog));
    EXPECT_EQ(form.odut->FileName(), "cache.ini");

    QFileDialog& several = form.odnorm->dialog();
    EXPECT_EQ(several.fileMode(), QFileDialog::ExistingFiles);
    EXPECT_TRUE(several.nameFilters().isEmpty() ||
                several.nameFilters() == QStringList{QFileDialog::tr("All Files (*)")});
    EXPECT_TRUE(several.testOption(QFileDialog::DontUseNativeDialog));
    EXPECT_EQ(form.odnorm->FileName(), "");
}

}  // namespace
}  // namespace velloran
