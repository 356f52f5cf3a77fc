#pragma once

// Ctrl+C as a request: the run ends at the next point where the core lets
// it end (between renames, never inside a cycle), instead of the program
// dying wherever it is.
namespace velloran::cli::platform {

// From now on an interrupt (SIGINT on Linux) only sets the request, every
// time; a blocked write goes on afterwards.
void CatchInterrupts();

// Whether an interrupt came since CatchInterrupts.
bool InterruptRequested();

}  // namespace velloran::cli::platform
