// What the program writes besides the log: messages with the error box's
// full stop, and the progress line.
#include "cli/output.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/core_texts.h"

namespace velloran::cli {
namespace {

using namespace std::string_literals;

// The table pins the rule at its border: a last byte above 0x2E gets a full stop, so "/" (0x2F)
// and "0" do, while "-", ")" and "." itself do not. The final byte of "ß", 0x9F, passes only if
// compared as unsigned. An empty message gets none.
TEST(ErrorLine, AddsAFullStopAfterAByteAboveThatOfAFullStop) {
    const struct {
        std::string message;
        std::string line;
    } cases[] = {
        {"Stream-Schreibfehler", "velloran-cli: Stream-Schreibfehler.\n"},
        {"Datei a.txt kann nicht erstellt werden",
         "velloran-cli: Datei a.txt kann nicht erstellt werden.\n"},
        {"schon.", "velloran-cli: schon.\n"},
        {"bis -", "velloran-cli: bis -\n"},
        {"(Hilfe)", "velloran-cli: (Hilfe)\n"},
        {"a/", "velloran-cli: a/.\n"},
        {"0", "velloran-cli: 0.\n"},
        {"gr\xC3\xBC\xC3\x9F", "velloran-cli: gr\xC3\xBC\xC3\x9F.\n"},
        {"", "velloran-cli: \n"},
    };
    for (const auto& c : cases) EXPECT_EQ(ErrorLine(c.message), c.line) << c.message;
}

// The command line groups as the window does, by the regional settings;
// the German ones write a point.
TEST(GroupedCount, GroupsThousandsWithAPoint) {
    EXPECT_EQ(GroupedNumber(0, "."), "0");
    EXPECT_EQ(GroupedNumber(999, "."), "999");
    EXPECT_EQ(GroupedNumber(1000, "."), "1.000");
    EXPECT_EQ(GroupedNumber(99998, "."), "99.998");
    EXPECT_EQ(GroupedNumber(1234567, "."), "1.234.567");
}

// Failed, Stranded and SameFile go in once each, yet the line says 2: one of the three belongs to
// neither figure.
TEST(RunSummary, CountsTheOutcomesOfARun) {
    RunResult result;
    for (int i = 0; i < 99998; ++i) result.outcomes.push_back({RenameOutcome::Renamed});
    result.outcomes.push_back({RenameOutcome::Failed});
    result.outcomes.push_back({RenameOutcome::Stranded});
    result.outcomes.push_back({RenameOutcome::SameFile});
    // Outcomes that did not occur are left out of the line instead of being shown as 0.
    EXPECT_EQ(RunSummary(CountOutcomes(result), "."), "99.998 umbenannt, 2 nicht umbenannt");
    result.outcomes.push_back({RenameOutcome::AlreadyNamed});
    result.outcomes.push_back({RenameOutcome::Skipped});
    result.outcomes.push_back({RenameOutcome::Skipped});
    EXPECT_EQ(RunSummary(CountOutcomes(result), "."),
              "99.998 umbenannt, 2 nicht umbenannt, 1 schon so benannt, 2 ohne Zahl");
}

// The output of a progress line, caught in a memory stream.
class ProgressLineTest : public ::testing::Test {
protected:
    ~ProgressLineTest() override { std::fclose(stream_); }

    // Everything written so far (a file, which every system has; a memory
    // stream is Linux's).
    std::string Written() {
        // The stream is both written and read, so it is flushed and rewound between the two.
        // Reading on to the end of the file puts the position back where the next write must
        // append, and each call returns the whole text from the start.
        std::fflush(stream_);
        std::rewind(stream_);
        std::string text;
        char buffer[4096];
        while (const std::size_t got = std::fread(buffer, 1, sizeof buffer, stream_)) {
            text.append(buffer, got);
        }
        return text;
    }
    // The lambda reads now_ at each call, so a test moves time by changing the field, without
    // sleeping.
    ProgressLine::Clock Clock() {
        return [this] { return std::chrono::steady_clock::time_point(now_); };
    }

    std::chrono::milliseconds now_{1000};
    std::FILE* stream_ = std::tmpfile();
};

TEST_F(ProgressLineTest, ShowsOnATerminalOnceTheRunHasLastedHalfASecond) {
    ProgressLine progress(stream_, true, ".", Clock());
    // The line starts at 1000 ms; at 1500 ms exactly half a second has passed, which is not yet
    // enough. One millisecond more is.
    now_ += std::chrono::milliseconds(500);
    progress.Show(10, 100000);
    EXPECT_EQ(Written(), "");

    now_ += std::chrono::milliseconds(1);
    progress.Show(20, 100000);
    progress.Show(300, 100000);
    EXPECT_EQ(Written(), "\r20 von 100.000 Dateien\r300 von 100.000 Dateien");

    progress.Hide();
    // "300 von 100.000 Dateien" is 23 columns wide: as many spaces wipe it, and the last "\r"
    // returns the cursor.
    EXPECT_EQ(Written(),
              "\r20 von 100.000 Dateien\r300 von 100.000 Dateien\r" + std::string(23, ' ') + "\r");
}

TEST_F(ProgressLineTest, ShowsNothingWhenStandardErrorIsNoTerminal) {
    {
        // The inner scope destroys the line before the check, so output from its destructor would
        // be caught too.
        ProgressLine progress(stream_, false, ".", Clock());
        now_ += std::chrono::seconds(10);
        progress.Show(20, 100);
    }
    EXPECT_EQ(Written(), "");
}

}  // namespace
}  // namespace velloran::cli
