#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What the command line needs of the console it runs in: Ctrl+C as a
// request, a closed output as an error, whether a person watches standard
// error, text that shows as it is, file arguments as the shell leaves them
// to the program, and files opened by their names' bytes.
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

// The standard streams pass bytes as they are: on Windows no CR goes in
// before a line feed, none is taken out of the input, and a Ctrl+Z in a
// list of paths is no end. Called once at the start.
void UseBinaryStreams();

// Writes text (UTF-8, paths as the program holds them) to a standard
// stream, at once. A console shows it as it is, umlauts and any name, on
// Windows whatever the console's code page; a file or a pipe gets the bytes.
// False when the write failed; errno says why.
bool WriteText(std::FILE* stream, std::string_view text);

// The file arguments of a run as the program takes them. A Unix shell has
// expanded "*" and "?" already. On Windows the program expands them, as
// Windows programs do (cli/wildcards.h), whether the argument was quoted or
// not: cmd hands the quotes over, and no Windows name holds "*" or "?".
std::vector<std::string> ExpandFileArguments(const std::vector<std::string>& arguments);

// Opens the file for reading bytes, the path as the program holds it (on
// Windows WTF-8 for the wide call); null with errno set when it cannot.
std::FILE* OpenForReading(const std::string& path);

// The size of what the stream reads, when it is a regular file; nullopt
// for a pipe, a terminal or a device, whose size nobody knows beforehand.
std::optional<std::uint64_t> RegularFileSize(std::FILE* stream);

}  // namespace velloran::cli::console
