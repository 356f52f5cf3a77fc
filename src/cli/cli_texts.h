#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "core/language.h"

// The command line's sentences, in one table per language addressed by name
// (core/language.h): German is the source, English the second table of the
// same order. UTF-8; "%1", "%2" stand for what the caller fills in. The dry
// run's lines and the log's (output.h) are formats for scripts, the same in
// every language, and stay out of here.
namespace velloran::cli {

enum class CliText : std::uint8_t {
    // The messages of a run and of an undo, and its last line.
    PathEndsInCr,
    StrandedUnder,  // %1: the path, %2: the name, %3: why
    AlsoAlreadyNamed,
    NoJournalNoUndo,  // %1: why there is no journal
    JournalStoppedTakenBack,
    PlanRefusesFiles,
    RenameFailedTakenBack,  // %1: how many
    SomeNotBack,            // %1: the journal
    OutputClosedStopped,    // %1: why, %2: how far the run came
    EveryRenameRecorded,
    OutputClosed,
    OutputUnwritable,
    CancelCounts,
    JournalNotRead,    // %1: the folder
    LatestRunDamaged,  // %1: the damage, %2: the run's number
    NoSuchRun,
    UndoStopped,  // %1: why, %2: how many
    UndoCancelled,
    UndoSummary,
    OutOfMemory,
    InterruptedBeforeRenames,  // written by the handler of Ctrl+C
    // The history of runs.
    NumberColumn,
    CommandColumn,
    FilesColumn,
    UnknownTime,
    InTheWindow,
    // Lists of paths (--files-from).
    StandardInputList,
    NamedList,
    AList,
    ListTooLarge,  // %1: the list
    ListTooMany,
    PathTooLong,  // %2: the line or entry
    ZeroByte,
    ListNamesNoFile,
    ListLine,
    ListEntry,
    StandardInputUnreadable,
    ListCut,  // %1: the list
    // Wrong use, and the help.
    WrongUse,  // %1: the problem
    NoCommand,
    OptionBeforeCommand,
    UnknownCommand,
    OptionTakesNoValue,
    OptionNeedsValue,
    OptionForValue,  // %1: the option, %2: the value, %3: its long spelling
    OptionNotFor,
    NoFileGiven,
    NullOnlyForList,
    CacheNeedsOneIndex,
    UndoTakesOneRun,
    HistoryTakesNoOperands,
    DryRunNoJournal,
    JournalOptionsExclusive,
    AllOrNothingNeedsJournal,
    Help,  // %1: the folder of the journals
};
inline constexpr std::size_t kCliTextCount = static_cast<std::size_t>(CliText::Help) + 1;

// The text in a language, as the table holds it.
std::string_view TextIn(Language language, CliText id);

// The text in the user's language (UserLanguage()).
std::string TextOf(CliText id);
std::string TextOf(CliText id, std::initializer_list<std::string_view> parts);
// The text where nothing may be allocated (a signal's handler): the
// language has to be read before the handler can run (program.cpp).
std::string_view StaticTextOf(CliText id);

// A UTF-16 list (by its byte order mark) whose length is odd; `list` as
// the messages name it ("Die Liste liste.txt").
std::string ListCutText(const std::string& list);

}  // namespace velloran::cli
