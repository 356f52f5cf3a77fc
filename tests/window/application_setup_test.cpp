#include "window/application_setup.h"

#include <gtest/gtest.h>

#include <csignal>

namespace velloran {
namespace {

// The tests' main sets the application up as the program does. Under a
// file-size limit a write beyond it must fail as a short write does, not
// end the program half-way through rewriting an index.
TEST(SetUpApplication, LeavesTheFileSizeSignalIgnored) {
    struct sigaction action {};
    ASSERT_EQ(sigaction(SIGXFSZ, nullptr, &action), 0);
    EXPECT_EQ(action.sa_handler, SIG_IGN);
}

}  // namespace
}  // namespace velloran
