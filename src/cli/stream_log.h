#pragma once

#include <cstdio>
#include <string>

#include "error_message.h"
#include "log.h"

namespace velloran::cli {

// The run's log lines on a stream (standard output), each ended by a line
// feed, byte for byte as the window's log pane gets them; or, as messages,
// each as ErrorLine writes it (standard error). They are gathered and go
// out in one write per Flush, so that 200,000 lines do not cost 200,000
// system calls.
class StreamLog : public Log {
public:
    enum class Kind { LogLines, Messages };

    explicit StreamLog(std::FILE* out, Kind kind = Kind::LogLines) : out_(out), kind_(kind) {}
    ~StreamLog() override { Flush(); }
    StreamLog(const StreamLog&) = delete;
    StreamLog& operator=(const StreamLog&) = delete;

    void AddLogLine(const std::string& text) override {
        if (kind_ == Kind::Messages) {
            pending_ += ErrorLine(text);
        } else {
            pending_ += text;
            pending_ += '\n';
        }
    }
    void Flush() {
        if (pending_.empty()) return;
        std::fwrite(pending_.data(), 1, pending_.size(), out_);
        std::fflush(out_);
        pending_.clear();
    }

private:
    std::FILE* out_;
    Kind kind_;
    std::string pending_;
};

}  // namespace velloran::cli
