#pragma once

#include <mutex>
#include <string>

#include "core/velloran_core.h"

namespace velloran {

// The lines of a run, gathered from the worker thread and handed to the
// view in batches: one insertion per line would make a long run slow.
class LogBatch : public Log {
public:
    // Any thread.
    void AddLogLine(const std::string& text) override;
    // Every line gathered since the last call, each ended by "\n".
    std::string Take();

private:
    std::mutex mutex_;
    std::string pending_;  // under mutex_
};

}  // namespace velloran
