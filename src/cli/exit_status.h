#pragma once

namespace velloran::cli {

// The program's exit status.
enum ExitStatus : int {
    kEveryFileAsAsked = 0,
    kSomeNotRenamed = 1,  // taken, refused, missing
    kRunFailed = 2,       // wrong use, or an error that ends the run
    kCancelled = 130,     // Ctrl+C, as a shell reports a program it interrupted
    // Standard output was closed (the reader of a pipe went, as with
    // "| head") or could not be written: the run stopped at its next safe
    // point. The status a shell reports for a program that SIGPIPE ended.
    kOutputClosed = 141,
};

}  // namespace velloran::cli
