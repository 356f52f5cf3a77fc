#pragma once

// What the command line needs of the console it runs in: Ctrl+C as a
// request, a closed output as an error, and whether a person watches
// standard error.
namespace velloran::cli::console {

// From now on an interrupt (Ctrl+C) ends the program at once with status
// 130 and a message: nothing is changed yet, and the program may be waiting
// for input that never comes (a list typed on a terminal, a journal read
// from a pipe).
void CatchInterrupts();

// Called before the first change on disk (and before a journal is begun):
// from now on an interrupt only sets the request, every time, and the run
// ends at the next point where the core lets it end (between renames, never
// inside a cycle), so that the journal stays true; a blocked write goes on
// afterwards.
void WaitForASafePointOnInterrupt();

// Whether an interrupt came since WaitForASafePointOnInterrupt.
bool InterruptRequested();

// A write to a pipe whose reader has gone then fails (EPIPE) as any failed
// write does, instead of ending the program wherever it is.
void TakeClosedOutputAsAnError();

// Whether standard error goes to a terminal (and so to a person who waits).
bool StandardErrorIsTerminal();

}  // namespace velloran::cli::console
