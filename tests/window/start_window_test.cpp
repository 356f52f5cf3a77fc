// The window started with a mode and a folder, as a desktop action of the
// file manager starts it: the mode's radio item is checked, its box shown,
// and the preview of the folder's files comes up in the real window.
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTableView>
#include <QtTest/QTest>
#include <set>
#include <string>

#include "support/temp_folder.h"
#include "window/preview_dialog.h"
#include "window/window_fixture.h"
#include "window_logic/start_arguments.h"

namespace velloran {
namespace {

using test::TempFolder;

class StartWindowTest : public test::WindowFixture {};

TEST_F(StartWindowTest, AGivenModeIsCheckedAndThePreviewOfTheGivenFolderShows) {
    TempFolder folder;
    for (const char* name : {"img1.jpg", "img2.jpg"}) folder.AddFile(name);
    QSignalSpy shown(&form_, &TForm1::PreviewShown);

    form_.Logic().StartWith(ReadStartArguments({"--mode", "renumber", folder.Path()}));

    EXPECT_TRUE(form_.RadioGroup1->Item(kRenumberItem)->isChecked());
    EXPECT_EQ(form_.RadioGroup1->ItemIndex(), kRenumberItem);
    EXPECT_TRUE(form_.grpnewnumber->isVisible());
    EXPECT_FALSE(form_.grpnorm->isVisible());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !shown.isEmpty(); }, test::kPatience));
    ASSERT_NE(test::PreviewWindow(form_), nullptr);
    EXPECT_EQ(test::PreviewTable(*test::PreviewWindow(form_))->model()->rowCount(), 2);

    QTest::mouseClick(test::CancelButton(*test::PreviewWindow(form_)), Qt::LeftButton);
    EXPECT_EQ(folder.Names(), (std::set<std::string>{"img1.jpg", "img2.jpg"}));
    // A click on another item still chooses it.
    Choose(kCacheItem);
    EXPECT_TRUE(form_.grput->isVisible());
}

}  // namespace
}  // namespace velloran
