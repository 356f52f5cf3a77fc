#include "window_logic/log_file.h"

#include <gtest/gtest.h>

namespace velloran {
namespace {

// Every line ends with the system's line end, the last one too; the pane's
// own breaks, of either kind, are no part of a line.
TEST(LogFileText, EndsEveryLineWithTheSystemsLineEnd) {
    const struct {
        const char* pane;
        const char* crlf;
        const char* lf;
    } cases[] = {
        {"", "", ""},
        {"a\nb\n", "a\r\nb\r\n", "a\nb\n"},
        {"a\nb", "a\r\nb\r\n", "a\nb\n"},
        {"a\r\nb\r\n", "a\r\nb\r\n", "a\nb\n"},
        {"\n\nc", "\r\n\r\nc\r\n", "\n\nc\n"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LogFileText(c.pane, "\r\n"), c.crlf) << c.pane;
        EXPECT_EQ(LogFileText(c.pane, "\n"), c.lf) << c.pane;
    }
}

}  // namespace
}  // namespace velloran
