#pragma once

#include <string_view>

#include "executor.h"
#include "progress_line.h"
#include "run_journal.h"
#include "stream_log.h"

namespace velloran::cli {

// What the program does while a run goes on: the settled entries' log
// lines go out, the progress line follows, each rename goes into the
// journal, and Ctrl+C, or a journal that can no longer be written, ends the
// run at the next point where the core allows it.
class FrontEndObserver : public RunObserver {
public:
    FrontEndObserver(StreamLog& log, StreamLog& messages, ProgressLine& progress,
                     RunJournal* journal)
        : log_(log), messages_(messages), progress_(progress), journal_(journal) {}

    void Progress(const RunProgress& progress, const RunResult& /*soFar*/) override {
        Finish();
        progress_.Show(progress.done, progress.total);
    }
    bool CancelRequested() override;
    void Moved(std::string_view folder, std::string_view from, std::string_view to) override {
        if (journal_ != nullptr) journal_->Renamed(folder, from, to);
    }

    // Puts the last lines out and the progress line away.
    void Finish() {
        progress_.Hide();
        log_.Flush();
        messages_.Flush();
    }

private:
    StreamLog& log_;
    StreamLog& messages_;
    ProgressLine& progress_;
    RunJournal* journal_;
};

}  // namespace velloran::cli
