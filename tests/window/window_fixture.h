#pragma once

#include <gtest/gtest.h>

#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QString>
#include <QtTest/QTest>
#include <filesystem>
#include <ostream>

#include "window/error_box.h"
#include "window/open_file_dialog.h"
#include "window/rename.h"
#include "window/run_controller.h"

// Texts read as texts in a failure.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace velloran::test {

// Generous: the machine may be slow and busy.
inline constexpr int kPatience = 60000;

// A shown window, with the dialog and message box seams emptied before and
// after, and the current folder put back afterwards.
class WindowFixture : public ::testing::Test {
protected:
    void SetUp() override {
        OpenFileDialog::ClearAnswers();
        MessageBox::ClearShown();
        form_.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form_));
    }
    void TearDown() override {
        OpenFileDialog::ClearAnswers();
        MessageBox::ClearShown();
        std::filesystem::current_path(startFolder_);
    }

    void Choose(int item) { QTest::mouseClick(form_.RadioGroup1->Item(item), Qt::LeftButton); }

    // Runs act, and when it started a run, waits until the run has ended
    // and shown all it has to show.
    template <typename Act>
    void AndWaitForTheRun(Act act) {
        QSignalSpy finished(&form_.Runner(), &RunController::Finished);
        act();
        if (form_.Runner().Running() || !finished.isEmpty()) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return !finished.isEmpty(); }, kPatience));
        }
    }
    void ClickAndWait(QPushButton* start) {
        AndWaitForTheRun([&] { QTest::mouseClick(start, Qt::LeftButton); });
    }

    std::filesystem::path startFolder_ = std::filesystem::current_path();
    TForm1 form_;
};

}  // namespace velloran::test
