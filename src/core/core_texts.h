#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "core/language.h"

// Every sentence of the core that a user reads about a run, its undo and
// its journal, in one table per language addressed by name (language.h):
// German is the source, English the second table of the same order. On the
// bottom floor beside errors.h, whose messages come from here, so that the
// texts and the system (text/, os/) both read it. UTF-8; "%1", "%2"
// stand for what the caller fills in. The log's line formats (report.h)
// are data and stay out of here.
namespace velloran {

enum class CoreText : std::uint8_t {
    // Why a file keeps its name: the plan's refusals...
    KeyChosenBefore,
    NameClaimed,
    NameKept,
    NameStaysTaken,
    NotABareName,
    NameTooLongForThePlan,
    Refused,
    // ... and the system's reasons (both in one list, where they agree).
    NameTaken,
    NoSuchFile,
    OtherVolume,
    FolderInTheWay,
    NameNotAllowed,
    CharacterUnknown,
    NameTooLong,
    WriteProtected,
    NoPermission,
    NotPermitted,
    DiskFull,
    QuotaExhausted,
    FileInUse,
    DiskIoError,
    DiskGone,
    NotSupported,
    StoppedBefore,
    SystemErrorNumber,    // %1: the code
    SystemErrorWithText,  // %1: the code, %2: the system's words
    // A run with its journal.
    NoJournalFolder,   // %1: where one was looked for
    FolderOrElse,      // %1: the folder, %2: the one where %1's variable is not set
    NoNewJournal,      // %1: the folder
    NoRoomForJournal,  // %1: the journal, %2: KB, %3: why
    AllOrNothingNeedsJournal,
    AllOrNothingTakesBack,
    JournalExists,             // %1: the journal
    JournalInUse,              // %1: the journal
    JournalStopped,            // %1: the journal
    JournalStoppedTheRun,      // %1: the journal
    JournalStoppedIndexStays,  // %1: the journal
    JournalNotContinued,       // %1: the journal
    NotAJournal,               // %1: the path
    JournalDamaged,            // %1: the journal, %2: the line, %3: what is wrong
    // Undo.
    EveryRunUndone,
    NothingLeftInJournal,
    DamagedJournalNote,  // %1: JournalDamaged
    FolderNotHere,       // %1: the folder
    FileGone,            // %1: the file
    NotTheRunsFile,      // %1: the file
    FolderOnOtherVolume,  // %1: the folder
    UndoNotRecorded,      // %1: the journal
    // How a run of the history stands.
    StateInterrupted,
    StateInterruptedKept,
    StateRunning,
    StateUndone,
    StatePartlyUndone,
    StateDamaged,  // %1: the line
    StateAsLeft,
    // What both front ends say alike: how far a run is, its counts, the
    // history's columns, an unknown option.
    Progress,       // %1: done, %2: of how many
    RenamedAndNot,  // %1: renamed, %2: not renamed
    AlsoNoNumber,   // %1: how many
    Cancelled,      // %1: how far it came
    NoRunsYet,
    StartColumn,
    StateColumn,
    FolderColumn,
    UnknownOption,  // %1: the option, quoted
    // Files, folders and the journals' folder (errors.h, os/stored_files.h).
    CannotOpen,
    CannotCreate,
    WriteFailed,
    AFolder,
    APipe,
    ADevice,
    ASocket,
    SomethingElse,
    NoFolder,
    StateFolderNotMade,
    FailedFolder,
    StateFolderUntrusted,
    ItBelongsToOther,
    FolderBelongsToOther,
    OthersWriteIntoIt,
    OthersWriteIntoFolder,
    JournalUntrusted,
    JournalBelongsToOther,
    OthersMayChangeJournal,
    JournalNotRegular,
    JournalTooLarge,
    IndexTooLarge,
    NotAnInteger,
    // What is wrong with a damaged journal's line (JournalDamaged's %3).
    NoJournalOfOurs,
    ChecksumWrong,
    WrongFieldCount,
    NotANumber,
    NotAnExitStatus,
    BadEscape,
    NotABareNameField,
    NotAnAbsolutePath,
    UnknownVersion,
    EndAfterUndo,
    EndWithoutUndo,
    SecondCommand,
    IndexOutOfPlace,
    FoldersOutOfOrder,
    FolderWithoutSeparator,
    UnknownFolder,
    RenamesOutOfOrder,
    NotAFileIdentity,
    NotAVolumeIdentity,  // %1: the field, quoted
    NoRenameNumbered,
    IndexLineWithoutIndex,
    EmptyIndexLine,
    IndexLinesOverlap,
    NoIndexLineAt,
    UnknownRecord,
    UnknownCommand,
    NoRenames,
};
inline constexpr std::size_t kCoreTextCount = static_cast<std::size_t>(CoreText::NoRenames) + 1;

// The text in a language, as the table holds it.
std::string_view TextIn(Language language, CoreText id);

// The text in the user's language (UserLanguage()).
std::string TextOf(CoreText id);
std::string TextOf(CoreText id, std::initializer_list<std::string_view> parts);

// The pattern with "%1", "%2"... replaced by the given parts, in their
// order; a "%" before any other character stands for itself. Every
// catalogue fills its texts in so.
std::string FilledIn(std::string_view pattern, std::initializer_list<std::string_view> parts);

// A count with the thousands separator of the regional settings
// (os::ThousandsSeparator): "100.000", "100,000".
std::string GroupedNumber(std::size_t count, std::string_view separator);

}  // namespace velloran
