#pragma once

namespace velloran::os {

// What every program of ours sets up about its process before it does
// anything else: on Linux a write beyond a file-size limit (ulimit -f) then
// fails as any short write does, instead of killing the program half-way
// through rewriting an index and leaving the temporary file behind.
void PrepareProcess();

}  // namespace velloran::os
