/*
 * Checks the real main window offscreen: first its layout, texts, fonts and keyboard paths, then
 * runs started through its buttons. The tests on WindowFixture get a fresh window, services and
 * settings each, with the preview switched off, so a click on a start button leads straight to a
 * run. Answers to dialogs and message boxes are queued in the services before the click that needs
 * them, or a callback drives the real file dialog. The outcome is then read from three places: the
 * folder on disk, the log pane and the recorded boxes. The restart test builds two windows itself,
 * because it needs settings that outlive the first.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QCheckBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionButton>
#include <QtTest/QTest>
#include <filesystem>
#include <set>

#include "support/memory_settings.h"
#include "support/temp_folder.h"
#include "window/dialog_driver.h"
#include "window/inotify_watches.h"
#include "window/window_fixture.h"

namespace velloran {
namespace {

using test::FileNameEdit;
using test::FileTypes;
using test::FolderView;
using test::TempFolder;
using test::TypeAndConfirm;
using test::WhenFileDialogShows;

// The width that a button's style leaves for its text.
int TextRoom(const QAbstractButton& button) {
    // The style works the rectangle out from an option, which must carry the button's own size,
    // state and font; initFrom copies these from the widget, and the text is set by hand because
    // initFrom knows nothing of it.
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    // The push button is the default; the casts below replace it for radio buttons and check
    // boxes, whose indicator takes a part of the width that the text cannot use.
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QRadioButton*>(&button)) contents = QStyle::SE_RadioButtonContents;
    if (qobject_cast<const QCheckBox*>(&button)) contents = QStyle::SE_CheckBoxContents;
    return button.style()->subElementRect(contents, &option, &button).width();
}

// Adds to the shared fixture the question which mode box is on view, the sign by which most tests
// here tell the chosen mode.
class WindowTest : public test::WindowFixture {
protected:
    // isVisible is true just when the box and all its parents are shown, so this needs the window
    // that SetUp has shown; before that the list would be empty whatever the mode. The order is
    // fixed by the loop, and a second box left visible by mistake makes the list longer and fails
    // the comparison.
    std::vector<QGroupBox*> VisibleBoxes() const {
        std::vector<QGroupBox*> visible;
        for (QGroupBox* box : {form_.grpnorm, form_.grput, form_.grpnewnumber}) {
            if (box->isVisible()) visible.push_back(box);
        }
        return visible;
    }
};

// Nothing is clicked here: the values are those a window has right after it is shown with empty
// settings.
TEST_F(WindowTest, OpensWithNoModeAndTheDefaults) {
    EXPECT_EQ(form_.windowTitle(), QStringLiteral("Velloran Ostervane"));
    // This place holds on the 1920 x 1080 screen; window_place_test.cpp expects 279 from the left
    // on a screen of 911 x 512, so there this line would fail.
    EXPECT_EQ(form_.frameGeometry().topLeft(), QPoint(755, 167));
    // The layout's size, and the menu bar above the controls.
    EXPECT_EQ(form_.frameGeometry().size(), QSize(632, 433 + test::MenuBar(form_)->height()));
    // A missing icon resource gives a null pixmap, not an error, so it has to be asked for.
    EXPECT_FALSE(form_.windowIcon().pixmap(32).isNull());
    EXPECT_TRUE(VisibleBoxes().empty());
    EXPECT_TRUE(form_.RadioGroup1->isVisible());
    // -1 stands for no chosen item, which goes with the empty list of boxes above.
    EXPECT_EQ(form_.RadioGroup1->ItemIndex(), -1);
    EXPECT_EQ(form_.Memo1->Text(), QString());
    for (QLineEdit* length : {form_.txtnullen, form_.txtnullen2}) {
        EXPECT_EQ(length->text(), QStringLiteral("4"));
    }
    for (QLineEdit* prefix : {form_.txtnewpre, form_.txtnewpre2}) EXPECT_EQ(prefix->text(), "");
    for (QCheckBox* last : {form_.cblast, form_.cblast2}) EXPECT_FALSE(last->isChecked());
}

TEST_F(WindowTest, ControlsStandWhereTheLayoutPutsThem) {
    // Each place is left, top, width, height relative to the control's parent, as pos() gives it;
    // the parent is therefore checked first, since the same numbers under another parent would be
    // another spot in the window.
    const struct {
        QWidget* control;
        QWidget* parent;
        QRect place;
        QString text;
    } rows[] = {
        {form_.Memo1, form_.Memo1->parentWidget(), {256, 8, 361, 385}, ""},
        {form_.grpnorm, form_.Memo1->parentWidget(), {0, 8, 233, 185}, "Umbenennen"},
        {form_.Label1,
         form_.grpnorm,
         {8, 32, 212, 13},
         "Wenn keine Änderung gewünscht, freilassen"},
        {form_.Label2, form_.grpnorm, {64, 72, 123, 13}, "Mindestlänge der Nummer"},
        {form_.Label3, form_.grpnorm, {40, 16, 97, 13}, "Dateiname soll sein: "},
        {form_.txtnewpre, form_.grpnorm, {8, 48, 209, 21}, ""},
        {form_.txtnullen, form_.grpnorm, {48, 88, 113, 21}, "4"},
        {form_.btnnorm, form_.grpnorm, {40, 144, 129, 33}, "Öffnen und verarbeiten"},
        {form_.cblast2, form_.grpnorm, {40, 120, 161, 17}, "Letzte Zahl verarbeiten?"},
        {form_.RadioGroup1, form_.Memo1->parentWidget(), {0, 200, 249, 169}, "Was soll er tun?"},
        {form_.grput, form_.Memo1->parentWidget(), {0, 8, 233, 185}, "UT-Cache"},
        {form_.btnutchache, form_.grput, {40, 120, 153, 49}, " Cache.ini wählen"},
        {form_.grpnewnumber,
         form_.Memo1->parentWidget(),
         {0, 8, 249, 185},
         "Neu nummerieren und umbenennen"},
        {form_.Label5, form_.grpnewnumber, {56, 80, 123, 13}, "Mindestlänge der Nummer"},
        {form_.Label4,
         form_.grpnewnumber,
         {16, 40, 212, 13},
         "Wenn keine Änderung gewünscht, freilassen"},
        {form_.Label6, form_.grpnewnumber, {32, 24, 97, 13}, "Dateiname soll sein: "},
        {form_.btnnummerize, form_.grpnewnumber, {32, 144, 161, 33}, "Öffnen und verabeiten"},
        {form_.txtnullen2, form_.grpnewnumber, {32, 96, 161, 21}, "4"},
        {form_.txtnewpre2, form_.grpnewnumber, {8, 56, 209, 21}, ""},
        {form_.cblast, form_.grpnewnumber, {32, 120, 161, 17}, "Letzte Zahl verarbeiten?"},
    };
    for (const auto& row : rows) {
        const QString name = row.control->objectName();
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(row.control->parentWidget(), row.parent);
        // Each kind of control keeps its text under another getter, and a control matches at most
        // one of these casts. One that matches none, such as the log pane, leaves the text null,
        // which compares equal to the row's empty string.
        QString text;
        if (auto* box = qobject_cast<QGroupBox*>(row.control)) text = box->title();
        if (auto* label = qobject_cast<QLabel*>(row.control)) text = label->text();
        if (auto* edit = qobject_cast<QLineEdit*>(row.control)) text = edit->text();
        if (auto* button = qobject_cast<QAbstractButton*>(row.control)) text = button->text();
        EXPECT_EQ(text, row.text);
        EXPECT_EQ(row.control->pos(), row.place.topLeft());
        // Labels are held to a minimum and the rest to an exact size: a font slightly wider than
        // the layout's may widen a label, while a button or edit box must stay as laid out.
        if (qobject_cast<QLabel*>(row.control) != nullptr) {
            // A label may grow to its text, never shrink below its place.
            EXPECT_GE(row.control->width(), row.place.width());
            // The size hint is what the text needs in the current font, so a label that passes is
            // not cut off.
            EXPECT_GE(row.control->width(), row.control->sizeHint().width());
            EXPECT_GE(row.control->height(), row.place.height());
        } else {
            EXPECT_EQ(row.control->size(), row.place.size());
        }
    }
    // The radio items, in one column, in this order.
    ASSERT_EQ(form_.RadioGroup1->Count(), 3);
    EXPECT_EQ(form_.RadioGroup1->Item(kRenameItem)->text(), QStringLiteral("Dateien umbenennen"));
    EXPECT_EQ(form_.RadioGroup1->Item(kRenumberItem)->text(),
              QStringLiteral("Dateien umbenennen und neu nummerieren"));
    EXPECT_EQ(form_.RadioGroup1->Item(kCacheItem)->text(), QStringLiteral("UT-Cache umbenennen"));
    // Growing y values prove the order on screen, which the item indexes alone do not.
    EXPECT_LT(form_.RadioGroup1->Item(kRenameItem)->y(),
              form_.RadioGroup1->Item(kRenumberItem)->y());
    EXPECT_LT(form_.RadioGroup1->Item(kRenumberItem)->y(),
              form_.RadioGroup1->Item(kCacheItem)->y());
}

// Screen readers name every control by its own words; the two boxes of a
// number mode by their labels, not both by the group box.
TEST_F(WindowTest, EveryControlHasAnAccessibleNameAndRole) {
    // The names differ from the shown texts in places: the cache button is drawn with a leading
    // blank and the labels end in a colon and a blank, but neither is to be read out.
    const struct {
        QWidget* control;
        QAccessible::Role role;
        QString name;
    } cases[] = {
        {form_.Memo1, QAccessible::EditableText, "Protokoll"},
        {form_.txtnewpre, QAccessible::EditableText, "Dateiname soll sein"},
        {form_.txtnullen, QAccessible::EditableText, "Mindestlänge der Nummer"},
        {form_.txtnewpre2, QAccessible::EditableText, "Dateiname soll sein"},
        {form_.txtnullen2, QAccessible::EditableText, "Mindestlänge der Nummer"},
        {form_.btnnorm, QAccessible::Button, "Öffnen und verarbeiten"},
        {form_.btnutchache, QAccessible::Button, "Cache.ini wählen"},
        {form_.cblast2, QAccessible::CheckBox, "Letzte Zahl verarbeiten?"},
        {form_.grpnewnumber, QAccessible::Grouping, "Neu nummerieren und umbenennen"},
        {form_.RadioGroup1->Item(kRenumberItem), QAccessible::RadioButton,
         "Dateien umbenennen und neu nummerieren"},
    };
    for (const auto& c : cases) {
        // Qt owns the interface and keeps it in its cache, so it is not deleted here. The
        // assertion guards the calls below against a null pointer.
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(c.control);
        ASSERT_NE(accessible, nullptr);
        EXPECT_EQ(accessible->text(QAccessible::Name), c.name) << c.name.toStdString();
        EXPECT_EQ(accessible->role(), c.role) << c.name.toStdString();
    }
    // The hint above the edit box belongs in the description, so that the name stays short.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(form_.txtnewpre)->text(QAccessible::Description),
              QStringLiteral("Wenn keine Änderung gewünscht, freilassen"));
}

TEST_F(WindowTest, TextsFitTheirControlsInTheLayoutFont) {
    // QFontInfo tells which font is really drawn, after any substitution; the QFont itself would
    // just repeat what was asked for.
    const QFontInfo font(form_.Label1->font());
    EXPECT_EQ(font.pixelSize(), 11);
    EXPECT_TRUE(font.family() == "MS Sans Serif" || font.family() == "Liberation Sans")
        << font.family().toStdString();
    // The list's type is spelled out because push buttons, check boxes and radio buttons have no
    // common type that could be deduced.
    for (QAbstractButton* button : std::initializer_list<QAbstractButton*>{
             form_.btnnorm, form_.btnnummerize, form_.btnutchache, form_.cblast, form_.cblast2,
             form_.RadioGroup1->Item(kRenameItem), form_.RadioGroup1->Item(kRenumberItem),
             form_.RadioGroup1->Item(kCacheItem)}) {
        // The text is measured in the button's own font and compared with the room inside it, not
        // with its full width, which also covers the frame or the indicator.
        EXPECT_LE(button->fontMetrics().horizontalAdvance(button->text()), TextRoom(*button))
            << button->text().toStdString();
    }
}

// Qt draws its dialogs and boxes in fontconfig's sans-serif; where that
// falls to a font of fixed pitch (Liberation Mono, when Liberation is the
// only font), they read like a terminal.
TEST_F(WindowTest, DialogsAndBoxesDrawInAProportionalFont) {
    // QApplication::font() is the default for widgets without a font of their own; the file dialog
    // is asked separately below, as it could have been given another one.
    const QFontInfo font(QApplication::font());
    EXPECT_FALSE(font.fixedPitch()) << font.family().toStdString();
    EXPECT_FALSE(QFontInfo(form_.odnorm->font()).fixedPitch());
}

TEST_F(WindowTest, EachItemShowsItsOwnBoxAndTypedTextsStay) {
    // The first mode comes twice, at the start and at the end, so the way back to a box that was
    // hidden before is covered as well.
    const struct {
        int item;
        QGroupBox* box;
    } modes[] = {{kRenameItem, form_.grpnorm},
                 {kRenumberItem, form_.grpnewnumber},
                 {kCacheItem, form_.grput},
                 {kRenameItem, form_.grpnorm}};

    // The texts are set while all three boxes are still hidden, and then go through four changes
    // of mode before they are read again.
    form_.txtnewpre->setText(QStringLiteral("urlaub"));
    form_.txtnewpre2->setText(QStringLiteral("reise"));
    form_.txtnullen2->setText(QStringLiteral("7"));
    form_.cblast->setChecked(true);
    for (const auto& mode : modes) {
        Choose(mode.item);
        EXPECT_EQ(form_.RadioGroup1->ItemIndex(), mode.item);
        // Comparing the whole list checks two things at once: the right box is shown and the
        // others are gone.
        EXPECT_EQ(VisibleBoxes(), std::vector<QGroupBox*>{mode.box}) << "item " << mode.item;
    }
    EXPECT_EQ(form_.txtnewpre->text(), QStringLiteral("urlaub"));
    EXPECT_EQ(form_.txtnewpre2->text(), QStringLiteral("reise"));
    EXPECT_EQ(form_.txtnullen2->text(), QStringLiteral("7"));
    EXPECT_TRUE(form_.cblast->isChecked());
}

TEST_F(WindowTest, ChoosingTheChosenItemAgainRunsNothing) {
    // The spy has to exist before the first click, or that click would be missed and the count
    // would be 0.
    QSignalSpy clicks(form_.RadioGroup1, &RadioGroup::Click);
    Choose(kRenumberItem);
    Choose(kRenumberItem);
    // Two clicks on the same item, one signal: the second finds it already checked.
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(VisibleBoxes(), std::vector<QGroupBox*>{form_.grpnewnumber});
}

// The window's order is the log pane, the first mode's box, the radio group,
// the cache box and the renumber box; only the shown box takes part, and the
// radio group is one stop, its chosen item.
TEST_F(WindowTest, TabGoesThroughTheShownBoxInItsOwnOrder) {
    RadioGroup& radio = *form_.RadioGroup1;
    // Each list starts with the stop after the log pane and ends with the pane itself, so it also
    // proves that the circle closes and no further control takes part.
    const struct {
        int item;
        std::vector<QWidget*> afterMemo;
    } modes[] = {
        {kRenameItem,
         {form_.txtnewpre, form_.txtnullen, form_.btnnorm, form_.cblast2, radio.Item(kRenameItem),
          form_.Memo1}},
        {kRenumberItem,
         {radio.Item(kRenumberItem), form_.btnnummerize, form_.txtnullen2, form_.txtnewpre2,
          form_.cblast, form_.Memo1}},
        {kCacheItem, {radio.Item(kCacheItem), form_.btnutchache, form_.Memo1}},
    };
    // Focus and key events need an active window, and offscreen there is no window manager to
    // activate it.
    QApplication::setActiveWindow(&form_);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form_));
    for (const auto& mode : modes) {
        Choose(mode.item);
        // Every round starts from the pane, because choosing a mode by mouse can leave the focus
        // on the radio item.
        form_.Memo1->setFocus();
        std::vector<QWidget*> reached;
        for (std::size_t step = 0; step < mode.afterMemo.size(); ++step) {
            // The key goes to whatever has the focus now, as it would for a user; sending each Tab
            // to the pane would not follow the chain.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            reached.push_back(QApplication::focusWidget());
        }
        EXPECT_EQ(reached, mode.afterMemo) << "item " << mode.item;
    }
}

// The layout's size is the window's smallest; what a larger window gains,
// the log pane takes, while the other controls keep their places and sizes.
TEST_F(WindowTest, AWindowMadeLargerGivesTheRoomToTheLogPane) {
    auto* scroll = form_.findChild<QScrollArea*>();
    ASSERT_NE(scroll, nullptr);
    // Taken after showing, so it includes the menu bar and is the size that the window must
    // neither fall below nor fail to return to.
    const QSize layout = form_.size();
    form_.resize(300, 200);
    // Waiting 0 ms just runs the pending events, among them the layout's reaction to the new size;
    // without it the old geometry could be read.
    QTest::qWait(0);
    EXPECT_EQ(form_.size(), layout) << "no smaller than the layout";

    form_.resize(layout + QSize(300, 200));
    QTest::qWait(0);
    // The gain of 300 x 200 goes wholly to the pane: 361 becomes 661 and 385 becomes 585, with its
    // top left corner unmoved.
    EXPECT_EQ(form_.Memo1->geometry(), QRect(256, 8, 361 + 300, 385 + 200));
    EXPECT_EQ(form_.RadioGroup1->geometry(), QRect(0, 200, 249, 169));
    EXPECT_EQ(form_.grpnorm->geometry(), QRect(0, 8, 233, 185));
    // A scroll bar here would mean that the content had grown past the window instead of filling
    // it.
    EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(scroll->verticalScrollBar()->isVisible());

    // Shrinking back shows that the pane gives the room up again and does not keep its larger size
    // as a minimum.
    form_.resize(layout);
    QTest::qWait(0);
    EXPECT_EQ(form_.Memo1->geometry(), QRect(256, 8, 361, 385));
}

// F10 opens the first menu, Shift+F10 the focused control's own menu, as
// elsewhere on the desktop.
TEST_F(WindowTest, F10OpensTheMenuAndShiftF10TheFocusedControlsMenu) {
    QApplication::setActiveWindow(&form_);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form_));
    for (QWidget* control : std::initializer_list<QWidget*>{form_.Memo1, form_.txtnewpre}) {
        // txtnewpre sits in the first mode's box, hidden until that mode is chosen, and a hidden
        // control cannot take the focus.
        if (control == form_.txtnewpre) Choose(kRenameItem);
        // Offscreen, a closed menu gives the window no activation back.
        QApplication::setActiveWindow(&form_);
        control->setFocus();
        // Fresh for each control, so entries of the pane's menu cannot stand in for those of the
        // edit box.
        QStringList items;
        // The callback is set up before the key that opens the menu. It gathers the entries
        // without their mnemonic marks, since "&Kopieren" would not match the plain word, and
        // closes the menu so that the test can go on.
        test::WhenShown<QMenu>([&](QMenu& menu) {
            for (QAction* action : menu.actions()) items << action->text().remove(u'&');
            menu.close();
        });
        QTest::keyClick(control, Qt::Key_F10, Qt::ShiftModifier);
        QTest::qWait(0);
        // Exactly one entry: none means that no menu came or that it is not the control's own, two
        // that entries were added twice.
        EXPECT_TRUE(items.filter(QStringLiteral("Kopieren")).size() == 1)
            << control->objectName().toStdString() << ": " << items.join(u',').toStdString();
    }

    QApplication::setActiveWindow(&form_);
    form_.Memo1->setFocus();
    QTest::keyClick(form_.Memo1, Qt::Key_F10);
    QMenu* edit = test::MenuBar(form_)->actions().front()->menu();
    // The menu may open a few events after the key, hence the wait of up to two seconds; it ends
    // as soon as the menu is visible.
    EXPECT_TRUE(QTest::qWaitFor([&] { return edit->isVisible(); }, 2000));
    edit->close();
}

// Ctrl+S writes the pane's lines as shown, in UTF-8 with the system's line
// ends, into a new file; a file that bears the name is replaced only when
// the user says so.
TEST_F(WindowTest, CtrlSSavesTheLogAndReplacesAFileOnlyWhenAsked) {
    TempFolder folder;
    // Log lines and typed text both go in, because the saved file has to hold what the pane shows,
    // whoever wrote it.
    form_.Memo1->AppendLogLines("/tmp/Urlaub/img1.jpg\n===> bild0001.jpg\n");
    form_.Memo1->Type(QStringLiteral("Notiz: Südtirol"));
    QApplication::setActiveWindow(&form_);
    form_.Memo1->setFocus();
    const std::string saved = folder / "Protokoll.txt";
    services_.dialogs.SetNextSaveChoice(saved);
    QTest::keyClick(form_.Memo1, Qt::Key_S, Qt::ControlModifier);
    // The queued path is used up, which proves that the shortcut really got as far as the save
    // dialog.
    EXPECT_EQ(services_.dialogs.PendingAnswers(), 0);
    // The typed note has no line end of its own, yet the file ends with one.
    const std::string lines = "/tmp/Urlaub/img1.jpg\n===> bild0001.jpg\nNotiz: Südtirol\n";
    EXPECT_EQ(folder.Content("Protokoll.txt"), lines);

    // One more line makes the old and the new content differ; otherwise a refused and an accepted
    // replacement would look the same.
    form_.Memo1->AppendLogLines("mehr\n");
    // No has to come before Yes: after Yes the file would already hold the new line, and a
    // following No could not show that the old content was kept.
    for (const QMessageBox::StandardButton answer : {QMessageBox::No, QMessageBox::Yes}) {
        services_.dialogs.SetNextSaveChoice(saved);
        services_.boxes.SetNextAnswer(answer);
        test::SaveLogAction(form_)->trigger();
        ASSERT_FALSE(Boxes().empty());
        EXPECT_TRUE(Boxes().back().text.startsWith(QStringLiteral("Die Datei ")));
        EXPECT_EQ(Boxes().back().icon, QMessageBox::Question);
        EXPECT_EQ(folder.Content("Protokoll.txt"),
                  answer == QMessageBox::No ? lines : lines + "mehr\n");
    }
    // The folder holds the log alone, so neither the refusal nor the replacement leaves a helper
    // file behind.
    EXPECT_EQ(folder.Names(), std::set<std::string>{"Protokoll.txt"});
}

TEST_F(WindowTest, RefusedMinimumLengthShowsTheBoxAndOpensNoDialog) {
    const struct {
        int item;
        QLineEdit* length;
        QPushButton* start;
        QString typed;
        QString shown;
    } cases[] = {
        {kRenameItem, form_.txtnullen, form_.btnnorm, "", "'' ist kein gültiger Integerwert."},
        {kRenumberItem, form_.txtnullen2, form_.btnnummerize, "4a",
         "'4a' ist kein gültiger Integerwert."},
    };
    // A text already in the pane shows that a refusal neither clears it nor adds to it.
    form_.Memo1->SetText(QStringLiteral("vorher"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        Choose(c.item);
        c.length->setText(c.typed);
        // This answer is bait: it must still be pending afterwards, since the length is to be
        // checked before the file dialog opens.
        services_.dialogs.SetNextAnswer(std::vector<std::string>{"/nirgends/img1.jpg"});
        services_.boxes.SetNextAnswer(QMessageBox::Ok);
        QTest::mouseClick(c.start, Qt::LeftButton);

        ASSERT_EQ(Boxes().size(), 1u);
        EXPECT_EQ(Boxes().front().caption, QStringLiteral("Velloran"));
        EXPECT_EQ(Boxes().front().text, c.shown);
        EXPECT_EQ(Boxes().front().icon, QMessageBox::Critical);
        EXPECT_EQ(services_.dialogs.PendingAnswers(), 1) << "no dialog was opened";
        EXPECT_EQ(form_.Memo1->Text(), QStringLiteral("vorher"));
        EXPECT_EQ(VisibleBoxes().size(), 1u);
        // The refused input stays in the box, so the user can correct it.
        EXPECT_EQ(c.length->text(), c.typed);
        // The unused answer and the shown box would otherwise reach the next case, where both
        // counts of 1 would be wrong.
        services_.dialogs.ClearAnswers();
        services_.boxes.ClearShown();
    }
}

TEST_F(WindowTest, CancelledDialogChangesNothing) {
    TempFolder folder;
    folder.AddFile("img1.jpg");
    // A real index lies ready beside the image, so a cancelled cache dialog that ran all the same
    // would have something to change.
    folder.AddFile("cache.ini", "[Cache]\nABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGH=a.dat\nende\n");
    const std::set<std::string> before = folder.Names();
    for (QPushButton* start : {form_.btnnorm, form_.btnnummerize, form_.btnutchache}) {
        SCOPED_TRACE(start->objectName().toStdString());
        // Each button lies in its mode's box and can be clicked just when that box is shown; 0, 1
        // and 2 are the items in their order on the radio group.
        Choose(start == form_.btnnorm ? 0 : start == form_.btnnummerize ? 1 : 2);
        // An empty optional is the user's Cancel, as opposed to a list of paths.
        services_.dialogs.SetNextAnswer(std::nullopt);
        QTest::mouseClick(start, Qt::LeftButton);
        EXPECT_EQ(services_.dialogs.PendingAnswers(), 0);
    }
    EXPECT_EQ(folder.Names(), before);
    EXPECT_EQ(folder.Content("cache.ini"),
              "[Cache]\nABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGH=a.dat\nende\n");
    EXPECT_EQ(form_.Memo1->Text(), QString());
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(std::filesystem::current_path(), startFolder_);
    EXPECT_EQ(form_.Logic().Choice(kRenameItem).FileName(), "");
    // The cache dialog starts with a proposed name, so unchanged means "cache.ini" here and an
    // empty name for the first mode.
    EXPECT_EQ(form_.Logic().Choice(kCacheItem).FileName(), "cache.ini");
}

TEST_F(WindowTest, FirstModeRenamesTwoFilesChosenInTheRealDialog) {
    TempFolder folder;
    folder.AddFile("img1.jpg");
    folder.AddFile("img2.jpg");
    folder.AddFile("notiz.txt");
    Choose(kRenameItem);
    form_.txtnewpre->setText(QStringLiteral("bild"));

    // Set before the click, because the dialog opens inside the click's handling and waits there
    // for input.
    WhenFileDialogShows([&](OpenFileDialog& dialog) {
        dialog.ShowFolder(folder.Path());
        // The names are typed in reverse, which tells order and number apart: the log follows the
        // typed order, while img2.jpg still becomes bild0002.jpg because the number comes from its
        // name.
        TypeAndConfirm(dialog, QStringLiteral("\"img2.jpg\" \"img1.jpg\""));
    });
    ClickAndWait(form_.btnnorm);

    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(folder.Names(), (std::set<std::string>{"bild0001.jpg", "bild0002.jpg", "notiz.txt"}));
    // AddFile without a content writes the file's name into it, so the content tells which old
    // file lies under the new name.
    EXPECT_EQ(folder.Content("bild0001.jpg"), "img1.jpg");
    EXPECT_EQ(folder.Content("bild0002.jpg"), "img2.jpg");
    EXPECT_EQ(form_.Memo1->Text(),
              QString::fromStdString(folder / "img2.jpg" + "\n===> bild0002.jpg\n" +
                                     folder / "img1.jpg" + "\n===> bild0001.jpg\n" +
                                     "Fertig: 2 Dateien umbenannt, 0 nicht umbenannt.\n"));
    EXPECT_EQ(std::filesystem::current_path(), startFolder_) << "the process stays in its folder";
    // The index's dialog, not shown yet, opens beside the chosen files.
    std::string shownFolder;
    // From here on the dialog is just looked at and rejected, so no second run starts.
    WhenFileDialogShows([&](OpenFileDialog& dialog) {
        shownFolder = dialog.Folder();
        dialog.reject();
    });
    Choose(kCacheItem);
    QTest::mouseClick(form_.btnutchache, Qt::LeftButton);
    EXPECT_EQ(shownFolder, folder.Path());
}

// The dialog keeps the last chosen path, not a model of the folder: once it
// has closed, nothing watches the folder, so the renames of the run that
// follows cost the window nothing.
TEST_F(WindowTest, ARunChosenInTheRealDialogLeavesNoFolderWatched) {
    TempFolder folder;
    std::vector<std::string> names;
    for (int i = 1; i <= 50; ++i) names.push_back("img" + std::to_string(i) + ".jpg");
    for (const std::string& name : names) folder.AddFile(name);
    Choose(kRenameItem);
    // Two of the fifty files are enough for a run; the rest give the dialog a folder worth
    // listing.
    WhenFileDialogShows([&](OpenFileDialog& dialog) {
        dialog.ShowFolder(folder.Path());
        TypeAndConfirm(dialog, QStringLiteral("\"img1.jpg\" \"img2.jpg\""));
    });
    ClickAndWait(form_.btnnorm);

    // Proves that the run took place, since an unwatched folder would mean little if nothing had
    // been chosen. The empty prefix keeps "img", and 1 is padded to the default length of 4.
    EXPECT_EQ(folder.Names().count("img0001.jpg"), 1u);
    // Watches are compared by inode, as the kernel lists them without a path.
    EXPECT_EQ(test::WatchedInodes().count(test::InodeOf(folder.Path())), 0u);
}

// Each number mode reads its own boxes; the last-number boxes are crosswise
// (cblast2 belongs to the first mode, cblast to the second).
TEST_F(WindowTest, EachNumberModeReadsItsOwnSettings) {
    // For the first mode the expected name is the prefix "neu", the last number 22 padded to the
    // length 3, and the old ending: neu022.txt. With the other mode's length of 5 it would be
    // neu00022.txt, and with its prefix anders022.txt.
    const struct {
        int item;
        QLineEdit* prefix;
        QLineEdit* length;
        QCheckBox* last;
        QPushButton* start;
        std::string newName;
    } modes[] = {
        {kRenameItem, form_.txtnewpre, form_.txtnullen, form_.cblast2, form_.btnnorm, "neu022.txt"},
        {kRenumberItem, form_.txtnewpre2, form_.txtnullen2, form_.cblast, form_.btnnummerize,
         "neu001.txt"},
    };
    for (const auto& mode : modes) {
        SCOPED_TRACE(mode.item);
        // A new folder for each mode, as the run renames the one file and the next mode needs it
        // under its old name.
        TempFolder folder;
        folder.AddFile("a1b22.txt");
        Choose(mode.item);
        // The other mode's boxes hold other values, so a mixed-up read shows.
        for (QLineEdit* prefix : {form_.txtnewpre, form_.txtnewpre2}) prefix->setText("anders");
        for (QLineEdit* length : {form_.txtnullen, form_.txtnullen2}) length->setText("5");
        for (QCheckBox* last : {form_.cblast, form_.cblast2}) last->setChecked(false);
        // The mode's own values come after the loops, which write to its boxes too and would
        // overwrite them.
        mode.prefix->setText(QStringLiteral("neu"));
        mode.length->setText(QStringLiteral("3"));
        mode.last->setChecked(true);
        services_.dialogs.SetNextAnswer(std::vector<std::string>{folder / "a1b22.txt"});
        ClickAndWait(mode.start);

        EXPECT_TRUE(Boxes().empty());
        EXPECT_EQ(folder.Names(), std::set<std::string>{mode.newName});
        // Just the end is compared, because the pane may still hold the lines of the mode before.
        EXPECT_TRUE(form_.Memo1->Text().endsWith(
            QString::fromStdString(folder / "a1b22.txt\n===> " + mode.newName +
                                   "\nFertig: 1 Datei umbenannt, 0 nicht umbenannt.\n")));
    }
}

TEST_F(WindowTest, TypedMissingIndexEndsInTheOpenError) {
    TempFolder folder;
    Choose(kCacheItem);
    WhenFileDialogShows([&](OpenFileDialog& dialog) {
        dialog.ShowFolder(folder.Path());
        // The folder is empty: the dialog for the index accepts a name that does not exist, and
        // the failure comes later, when the file is opened.
        TypeAndConfirm(dialog, QStringLiteral("cache.ini"));
    });
    services_.boxes.SetNextAnswer(QMessageBox::Ok);
    ClickAndWait(form_.btnutchache);

    // The choice is taken although the file cannot be opened, in contrast to the ambiguous name
    // that is refused further below.
    EXPECT_EQ(form_.Logic().Choice(kCacheItem).FileName(), folder / "cache.ini");
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes().front().text, QString::fromStdString("Datei " + folder / "cache.ini" +
                                                           " kann nicht geöffnet werden."));
    EXPECT_EQ(Boxes().front().icon, QMessageBox::Critical);
    // The attempt to open must not create the missing file.
    EXPECT_TRUE(folder.Names().empty());
    EXPECT_EQ(form_.Memo1->Text(), QString());
}

// "\xFF" is no UTF-8: the dialog shows it as the replacement character and
// lists the two files below as one row, whose path names the second one.
// Choosing that row must not go on as if the user had seen that file.
TEST_F(WindowTest, ANameChosenThatStandsForTwoFilesIsRefused) {
    TempFolder folder;
    AddNamesThatReadAlike(folder);
    Choose(kRenameItem);
    services_.boxes.SetNextAnswer(QMessageBox::Ok);
    WhenFileDialogShows([&](OpenFileDialog& dialog) {
        dialog.ShowFolder(folder.Path());
        // The test tool types only plain ASCII keys: the name goes in whole.
        QApplication::setActiveWindow(&dialog);
        // The reference belongs to the dialog and is valid while the callback runs.
        QLineEdit& edit = FileNameEdit(dialog);
        edit.setFocus();
        edit.setText(QString::fromUtf8(test::kReplacementName.c_str()));
        QTest::keyClick(&edit, Qt::Key_Return);
    });
    // No run starts here, and the wait copes with that: it waits when a run is going on or has
    // just ended, and otherwise returns at once.
    ClickAndWait(form_.btnnorm);

    ASSERT_EQ(Boxes().size(), 1u);
    // The escaped bytes are the German quotation marks in UTF-8; the string is split after them so
    // that the name can be put between.
    EXPECT_EQ(Boxes().front().text.toStdString(),
              "Die Auswahl ist nicht eindeutig: \xE2\x80\x9E" + test::kReplacementName +
                  "\xE2\x80\x9C steht hier für mehr als eine Datei, weil ein Dateiname kein "
                  "gültiges UTF-8 ist. Es wurde nichts umbenannt.");
    EXPECT_EQ(folder.Names(),
              (std::set<std::string>{test::kUndecodableName, test::kReplacementName}));
    EXPECT_EQ(form_.Logic().Choice(kRenameItem).FileName(), "") << "the choice was not taken";

    // Without the twin, the name is what it reads.
    TempFolder alone;
    // The same replacement character in the name is accepted here, so the refusal above depends on
    // the second file and not on the character.
    alone.AddFile(test::kReplacementName);
    services_.dialogs.SetNextAnswer(std::vector<std::string>{alone / test::kReplacementName});
    ClickAndWait(form_.btnnorm);
    // Still the one box from before, so this choice brought no new one.
    EXPECT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(form_.Logic().Choice(kRenameItem).FileName(), alone / test::kReplacementName);
}

// The dialog opens in the folder of the last choice, with its first file
// proposed, also at the window's next start.
TEST(WindowRestart, TheDialogOpensInTheFolderOfTheLastChoice) {
    // This test has no fixture to put the current folder back, so it keeps the start folder and
    // restores it at the end.
    const std::filesystem::path startFolder = std::filesystem::current_path();
    TempFolder folder;
    folder.AddFile("img1.jpg");
    // Declared outside the inner block, because it is the one thing both windows share and must
    // outlive the first.
    test::MemorySettings kept;
    {
        test::TestServices services;
        services.store = &kept;
        TForm1 form(services);
        test::PreviewOption(form)->setChecked(false);
        form.RadioGroup1->Item(kRenameItem)->click();
        // With a minimum length of 1 the number in img1.jpg needs no padding, so the file keeps
        // its name and the proposal checked below still names an existing file.
        form.txtnullen->setText(QStringLiteral("1"));
        // Connected before the click, as a run of one file could end before a later spy is in
        // place.
        QSignalSpy finished(&form, &TForm1::RunFinished);
        services.dialogs.SetNextAnswer(std::vector<std::string>{folder / "img1.jpg"});
        form.btnnorm->click();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !finished.isEmpty(); }, test::kPatience));
    }
    // New services and a new window stand for the next start; what they know of the last choice
    // can come just from the kept settings.
    test::TestServices services;
    services.store = &kept;
    TForm1 form(services);
    form.RadioGroup1->Item(kRenameItem)->click();
    std::string shownFolder;
    QString proposed;
    WhenFileDialogShows([&](OpenFileDialog& dialog) {
        shownFolder = dialog.Folder();
        proposed = FileNameEdit(dialog).text();
        // Rejecting ends the dialog without a run, after folder and proposal have been copied out
        // for the checks below.
        dialog.reject();
    });
    form.btnnorm->click();
    EXPECT_EQ(shownFolder, folder.Path());
    EXPECT_EQ(proposed, QStringLiteral("img1.jpg"));
    std::filesystem::current_path(startFolder);
}

TEST_F(WindowTest, CacheDialogListsOnlyTheIndexAndProposesIt) {
    // The two dialogs are inspected without being opened, so these are the properties they have
    // from the window's construction.
    const OpenFileDialog& dialog = *form_.odut;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("cache.ini"));
    EXPECT_EQ(FileTypes(dialog), QStringList{QStringLiteral("cache.ini (cache.ini)")});
    EXPECT_EQ(FolderView(dialog).selectionMode(), QAbstractItemView::SingleSelection)
        << "one name, which need not exist";
    EXPECT_FALSE(dialog.isSizeGripEnabled());
    EXPECT_EQ(form_.Logic().Choice(kCacheItem).FileName(), "cache.ini");

    // The counterpart: the dialog for images takes several files of any type and proposes no name.
    const OpenFileDialog& several = *form_.odnorm;
    EXPECT_EQ(FolderView(several).selectionMode(), QAbstractItemView::ExtendedSelection);
    EXPECT_TRUE(several.isSizeGripEnabled());
    EXPECT_EQ(FileTypes(several), QStringList{QStringLiteral("Alle Dateien (*)")});
    EXPECT_EQ(form_.Logic().Choice(kRenameItem).FileName(), "");
}

}  // namespace
}  // namespace velloran
