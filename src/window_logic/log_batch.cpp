/*
 * Gathers text in one string under a mutex; taking it hands over everything and leaves it empty.
 */
#include "window_logic/log_batch.h"

#include <utility>

namespace velloran {

void LogBatch::AddLogLine(const std::string& text) {
    const std::lock_guard lock(mutex_);
    pending_ += text;
    pending_ += '\n';
}

std::string LogBatch::Take() {
    const std::lock_guard lock(mutex_);
    return std::exchange(pending_, {});
}

}  // namespace velloran
