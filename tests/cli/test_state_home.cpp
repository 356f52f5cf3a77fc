#include <gtest/gtest.h>

#include <memory>

#include "cli/cli_test_helpers.h"

namespace velloran::test {
namespace {

// Every program the tests start writes its journals into a state folder of
// the tests' own, never into the user's (nor a Wine prefix's).
class TestStateHome : public ::testing::Environment {
public:
    void SetUp() override { home_ = std::make_unique<ScopedStateHome>(); }
    void TearDown() override { home_.reset(); }

private:
    std::unique_ptr<ScopedStateHome> home_;
};

[[maybe_unused]] ::testing::Environment* const kTestStateHome =
    ::testing::AddGlobalTestEnvironment(new TestStateHome);

}  // namespace
}  // namespace velloran::test
