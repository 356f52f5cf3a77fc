#pragma once

#include <string>

namespace velloran {

// Where a run writes its trace: an append-only sequence of lines.
class Log {
public:
    virtual ~Log() = default;
    virtual void AddLogLine(const std::string& text) = 0;
};

}  // namespace velloran
