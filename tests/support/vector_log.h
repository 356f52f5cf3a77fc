#pragma once

#include <string>
#include <vector>

#include "core/run/log.h"

namespace velloran::test {

// A log that keeps its lines for the test to compare.
class VectorLog : public Log {
public:
    void AddLogLine(const std::string& text) override { lines.push_back(text); }
    std::vector<std::string> lines;
};

}  // namespace velloran::test
