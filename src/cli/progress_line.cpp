/*
 * Draws a running count over itself on one terminal line. Show starts at the line's beginning and
 * remembers the text's length; Hide needs that length to blank the line.
 */
#include "progress_line.h"

#include <utility>

namespace velloran::cli {

namespace {

constexpr std::chrono::milliseconds kQuietStart(500);

}  // namespace

ProgressLine::ProgressLine(std::FILE* out, bool terminal, Clock clock)
    : out_(out), terminal_(terminal), clock_(std::move(clock)), start_(clock_()) {}

void ProgressLine::Show(std::size_t done, std::size_t total) {
    if (!terminal_ || clock_() - start_ <= kQuietStart) return;
    const std::string text = std::to_string(done) + " von " + std::to_string(total) + " Dateien";
    // The new text covers the old one: the count never gets shorter.
    std::fprintf(out_, "\r%s", text.c_str());
    std::fflush(out_);
    shownLength_ = text.size();
}

void ProgressLine::Hide() {
    if (shownLength_ == 0) return;
    // The second carriage return puts the cursor back at the start, so the next output overwrites
    // the blanks.
    std::fprintf(out_, "\r%s\r", std::string(shownLength_, ' ').c_str());
    std::fflush(out_);
    shownLength_ = 0;
}

}  // namespace velloran::cli
