#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "cli/cli_texts.h"
#include "core/velloran_core.h"

namespace velloran::cli {

enum class Command : std::uint8_t { Rename, Renumber, Cache, Undo, History, Help, Version };

// The mode that a run command (rename, renumber, cache) carries out, and
// back: a run command is named as its mode. Other commands have none.
std::optional<PlanKind> ModeOf(Command command);
Command CommandOf(PlanKind mode);

// How much the program says besides what goes wrong.
enum class Verbosity : std::uint8_t {
    Quiet,    // no log lines, no progress line, no summary
    Normal,   // the log lines; progress line and summary on a terminal
    Verbose,  // the summary also where standard error is no terminal
};

// What the command line asks for.
struct CommandLine {
    Command command = Command::Help;
    NumberSettings settings;  // rename and renumber
    // The files, the index, or the run to undo (a number of the history or a
    // journal), in the order given.
    std::vector<std::string> operands;
    std::optional<std::string> filesFrom;  // "-" is standard input
    bool zeroSeparated = false;
    bool dryRun = false;
    std::optional<std::string> journal;  // a file of the user's choice
    bool noJournal = false;              // none at all; else one in the user's state folder
    bool allOrNothing = false;
    bool intoGameFolders = false;  // cache: --game-folders
    Verbosity verbosity = Verbosity::Normal;
};

// Reads the arguments after the program's name, as the usual tools do:
// the command first, then options and operands in any order; "--" ends the
// options; a long option takes its value as "--name VALUE" or
// "--name=VALUE"; short flags may stand together ("-n0"). A value given as
// the next word must not be one of our options ("--prefix -n" is wrong use:
// "--prefix=-n" gives that value). A later value of an option wins, and of
// --quiet and --verbose the later. "--help" or "--version" anywhere asks for
// nothing else.
// Raises UsageError for wrong use, and NotAWholeNumberError for a minimum length
// that the window's box would refuse.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments);

// What --help prints.
std::string HelpText();
// What --version prints: "velloran-cli " and the project's version.
std::string VersionText();

// Wrong use of the program: the message says what is wrong and where the
// help is, so that ErrorLine needs to add nothing.
class UsageError : public RunError {
public:
    explicit UsageError(const std::string& problem)
        : RunError(TextOf(CliText::WrongUse, {problem})) {}
};

}  // namespace velloran::cli
