// The window's runs with their journals on a small file system: a run
// whose journal has no room renames nothing and the error box says so.
#include <gtest/gtest.h>

#include <string>

#include "support/long_runs.h"
#include "support/posix/tiny_file_system.h"
#include "support/temp_folder.h"
#include "window_logic/fake_view.h"
#include "window_logic/window_logic.h"

namespace velloran {
namespace {

using test::FakeView;
using test::TempFolder;
using test::TinyFileSystem;

TEST(FullDiskInTheWindow, ARunWhoseJournalHasNoRoomRenamesNothing) {
    const TinyFileSystem disk(64 * 1024);
    if (!disk.WhyNot().empty()) GTEST_SKIP() << disk.WhyNot();
    TempFolder folder;
    test::TestRunServices services;
    services.journalFolder = disk.Path();
    FakeView view;
    WindowLogic logic(view, services);
    logic.FormCreate();
    logic.OptionsChosen({.preview = false, .allOrNothing = true});
    view.boxes[kRenameItem].minLength = "6";
    view.fileAnswers = {test::AddImages(folder, 5000)};

    logic.StartClicked(kRenameItem);
    view.RunToTheEnd(logic);
    logic.Closing();

    ASSERT_EQ(view.errors.size(), 1u) << view.pane;
    EXPECT_NE(view.errors[0].find("ist kein Platz"), std::string::npos) << view.errors[0];
    EXPECT_NE(view.errors[0].find("nichts wurde umbenannt"), std::string::npos) << view.errors[0];
    EXPECT_TRUE(folder.Names().contains("img5000.jpg"));
    EXPECT_FALSE(folder.Names().contains("img005000.jpg"));
}

}  // namespace
}  // namespace velloran
