#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QString>
#include <QtTest/QTest>
#include <filesystem>
#include <ostream>
#include <string>

#include "support/temp_folder.h"
#include "window/form_parts.h"
#include "window/main_form.h"
#include "window/test_services.h"

// Texts read as texts in a failure.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace velloran::test {

// Generous: the machine may be slow and busy.
inline constexpr int kPatience = 60000;

// Two names that Qt shows alike: "\xFF" is no UTF-8 and shows as the
// replacement character, which the second name holds.
inline const std::string kUndecodableName =
    "\xFF"
    "7.bin";
inline const std::string kReplacementName =
    "\xEF\xBF\xBD"
    "7.bin";

// A shown window with services of its own: every message box is kept for
// the test, and the current folder is put back afterwards. Its runs go the
// old direct way, without a preview (preview_test.cpp tests the preview);
// its settings stay in memory.
class WindowFixture : public ::testing::Test {
protected:
    WindowFixture() { PreviewOption(form_)->setChecked(false); }
    void SetUp() override {
        form_.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form_));
    }
    void TearDown() override { std::filesystem::current_path(startFolder_); }

    // Two files whose names Qt shows alike.
    static void AddNamesThatReadAlike(const TempFolder& folder) {
        folder.AddFile(kUndecodableName);
        folder.AddFile(kReplacementName);
    }

    void Choose(int item) { QTest::mouseClick(form_.RadioGroup1->Item(item), Qt::LeftButton); }
    const std::deque<RecordedBoxes::Shown>& Boxes() const { return services_.boxes.ShownBoxes(); }

    // Runs act, and when it started a run, waits until the run has ended
    // and shown all it has to show.
    template <typename Act>
    void AndWaitForTheRun(Act act) {
        QSignalSpy finished(&form_, &TForm1::RunFinished);
        act();
        if (form_.Logic().Running() || !finished.isEmpty()) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return !finished.isEmpty(); }, kPatience));
        }
    }
    void ClickAndWait(QPushButton* start) {
        AndWaitForTheRun([&] { QTest::mouseClick(start, Qt::LeftButton); });
    }

    std::filesystem::path startFolder_ = std::filesystem::current_path();
    TestServices services_;
    TForm1 form_{services_};
};

}  // namespace velloran::test
