#include "window/error_box.h"

#include <gtest/gtest.h>

#include <QWidget>
#include <stdexcept>

namespace velloran {
namespace {

class RunGuardedTest : public ::testing::Test {
protected:
    void SetUp() override { MessageBox::ClearShown(); }
    void TearDown() override { MessageBox::ClearShown(); }
    QWidget window_;
};

TEST_F(RunGuardedTest, ExceptionEndsInOneCriticalBoxAfterTheRunsTrace) {
    std::vector<std::string> steps;
    MessageBox::SetNextAnswer(QMessageBox::Ok);
    RunGuarded(
        &window_,
        [&] {
            steps.push_back("run");
            throw std::runtime_error("Datei x fehlt");
        },
        [&] {
            steps.push_back("after");
            EXPECT_TRUE(MessageBox::ShownBoxes().empty())
                << "trace must be in place before the box";
        });

    EXPECT_EQ(steps, (std::vector<std::string>{"run", "after"}));
    ASSERT_EQ(MessageBox::ShownBoxes().size(), 1u);
    const auto& box = MessageBox::ShownBoxes().front();
    EXPECT_EQ(box.caption, QStringLiteral("Velloran"));
    EXPECT_EQ(box.text, QStringLiteral("Datei x fehlt."));
    EXPECT_EQ(box.icon, QMessageBox::Critical);
    EXPECT_EQ(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
}

TEST_F(RunGuardedTest, RunWithoutExceptionShowsNoBox) {
    int after = 0;
    RunGuarded(
        &window_, [] {}, [&] { ++after; });
    EXPECT_EQ(after, 1);
    EXPECT_TRUE(MessageBox::ShownBoxes().empty());
}

}  // namespace
}  // namespace velloran
