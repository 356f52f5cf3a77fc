#include "window_logic/log_batch.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>

namespace velloran {
namespace {

// A run writes from its worker thread while the view's thread takes the
// batches.
TEST(LogBatch, LinesFromARunningWorkerArriveWholeAndInOrder) {
    constexpr int kLines = 20000;
    LogBatch batch;
    std::atomic<bool> written = false;
    std::thread worker([&] {
        for (int i = 0; i < kLines; ++i) batch.AddLogLine("Zeile " + std::to_string(i));
        written = true;
    });
    std::string taken;
    while (!written) taken += batch.Take();
    worker.join();
    taken += batch.Take();

    std::string expected;
    for (int i = 0; i < kLines; ++i) expected += "Zeile " + std::to_string(i) + "\n";
    EXPECT_EQ(taken, expected);
    EXPECT_EQ(batch.Take(), "");
}

}  // namespace
}  // namespace velloran
