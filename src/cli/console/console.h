#pragma once

// What the command line needs of the console it runs in: Ctrl+C as a
// request, and whether a person watches standard error.
namespace velloran::cli::console {

// From now on an interrupt (Ctrl+C) only sets the request, every time, and
// the run ends at the next point where the core lets it end (between
// renames, never inside a cycle), instead of the program dying wherever it
// is; a blocked write goes on afterwards.
void CatchInterrupts();

// Whether an interrupt came since CatchInterrupts.
bool InterruptRequested();

// Whether standard error goes to a terminal (and so to a person who waits).
bool StandardErrorIsTerminal();

}  // namespace velloran::cli::console
