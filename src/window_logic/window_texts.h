#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "core/velloran_core.h"

// The words of the window that every view shows alike, in one table per
// language addressed by name (core/language.h): German is the source,
// English the second table of the same order. What both front ends say
// alike is the core's (core_texts.h), never here again. UTF-8; "&" marks the letter that Alt goes
// with, as both Qt and Windows read it; "%1", "%2" stand for what the
// caller fills in.
namespace velloran {

enum class UiText : std::uint8_t {
    // The radio items, which also title the progress dialog of their runs.
    RenameItem,
    RenumberItem,
    CacheItem,
    // A run and its progress dialog.
    Preparing,
    Cancelling,
    CancelButton,
    // The preview.
    PreviewTitle,  // %1: the mode
    PreviewFilter,
    RenameButton,
    // The menus, their entries and what each does in a sentence.
    OptionsMenu,
    PreviewOption,
    PreviewOptionHint,
    AllOrNothingOption,
    AllOrNothingOptionHint,
    GameFoldersOption,
    GameFoldersOptionHint,
    UndoMenu,
    UndoLast,
    UndoLastHint,
    SaveLog,
    SaveLogHint,
    History,
    HistoryHint,
    HistoryMenuPath,
    // Undo and the history of runs.
    UndoTitle,
    UndoButton,
    CloseButton,
    HistoryTitle,
    // Keeping the log.
    SaveLogTitle,
    LogFileType,
    ReplaceLogFile,  // %1: the file
    ReplaceButton,
    LogNotSaved,  // %1: the file, %2: why
    // The names that screen readers give controls without a text of their own.
    LogPaneName,
    PreviewTableName,
    HistoryTableName,
    ProgressBarName,
    // The preview's column of the rows' numbers in the run.
    NumberColumn,
    // The file dialog.
    OpenTitle,
    AllFiles,
    LookIn,
    FileNameLabel,
    FileTypeLabel,
    GoBack,
    GoForward,
    GoUp,
    HomePlace,
    ComputerPlace,
    PlacesName,
    FilesChosen,   // %1: how many
    FileNotFound,  // %1: the name
    NameColumn,
    SizeColumn,
    ChangedColumn,
    // The log pane's own menu.
    Cut,
    Copy,
    Paste,
    Delete,
    SelectAll,
    // A choice that may stand for other files than the one the user saw.
    AmbiguousChoice,  // %1: the name
    // Started with files, folders or options (start_arguments.h).
    StartHelp,      // %1, %2, %3: the radio items
    StartWrongUse,  // %1: the problem
    ModeMissing,
    UnknownMode,           // %1: the mode, quoted
    GivenFilesWaiting,     // %1: what was given, %2: the radio group's caption
    GivenFilesAndFolders,  // %1: the files, %2: the folders
    GivenFolders,          // %1: how many
    NothingGivenForMode,   // %1: the mode
    NoFileGiven,
    NoIndexGiven,
    // A run's summary in the log (run_summary.h), the undo's report and the
    // endings of "Alles oder nichts" (all_or_nothing.h). "One"/"Many": the
    // words for one file and for several.
    OneFile,  // %1: how many
    ManyFiles,
    NotRenamedFor,  // %1: the files, %2: why
    RunFinished,    // %1: the counts
    RunFailed,
    RunStopped,
    AlsoNotFound,
    OneBoreItsName,
    ManyBoreTheirNames,
    OneLeftUntouched,  // %1: how many, %2: the files
    ManyLeftUntouched,
    NotRenamedBackFor,  // %1: the files, %2: why
    UndoDone,           // %1: the counts
    OneHasItsNameBack,  // %1: the files
    ManyHaveTheirNamesBack,
    AlsoNotBack,
    OneLineBack,
    ManyLinesBack,
    UndoLeftUntouched,
    OneStopsAllOrNothing,  // %1: how many stop it, %2: of how many
    ManyStopAllOrNothing,
    AllOrNothingTakenBack,  // %1: the counts
    OneKeepsItsNewName,     // %1: how many, %2: where to undo them
    ManyKeepTheirNewNames,
    // A file's row in the preview, and the preview's counts and notes.
    WillBeRenamed,
    BearsThisName,
    RefusedFor,  // %1: why
    IsMissing,
    NoNumberStays,
    SameFileAsRow,  // %1: the row, from 1
    OneFileOfPlan,
    ManyFilesOfPlan,
    OneWillBeRenamed,
    ManyWillBeRenamed,
    OneBearsItsName,
    ManyBearTheirNames,
    AlsoRefused,
    OneIsMissing,
    ManyAreMissing,
    AlsoChosenTwice,
    OldNameColumn,
    NewNameColumn,
    StateColumn,
    OneWouldStopAll,
    ManyWouldStopAll,
    IndexStaysNote,  // %1: the index's error
    IndexLosesLines,
    OneLineComesBack,
    ManyLinesComeBack,
    OneGoneFromJournal,  // %1: the files
    ManyGoneFromJournal,
    EveryNameIsOld,
    // The history of runs and the question after a crash.
    ModeColumn,
    RenamedColumn,
    ModeOfCommandLine,  // %1: the mode
    AndOneMore,         // %1: the first folder, %2: how many more
    AndMore,
    UnknownTime,
    InterruptedRun,  // %1: the mode, %2: when, %3: where, %4: the files, %5: InterruptedDamage or
                     // nothing, %6: HistoryMenuPath
    InterruptedDamage,  // %1: the damage
    TakeBackButton,
    KeepButton,
    DamagedLatestRun,  // %1: the damage, %2: HistoryMenuPath, %3: the run's number
    // The window's controls, as the layout places them (form_layout.h).
    RenameGroup,
    KeepEmptyHint,
    MinimumLength,
    NameShouldBe,
    OpenAndRename,
    OpenAndRenumber,
    LastNumberOption,
    WhatToDo,
    CacheGroup,
    ChooseCacheIni,
    RenumberGroup,
};
inline constexpr std::size_t kUiTextCount = static_cast<std::size_t>(UiText::RenumberGroup) + 1;

// The text in a language, as the table holds it.
std::string_view TextIn(Language language, UiText id);

// The text in the user's language (UserLanguage()).
std::string TextOf(UiText id);
// The text with "%1", "%2"... replaced by the given parts, in their order.
std::string TextOf(UiText id, std::initializer_list<std::string_view> parts);
// Without the "&" of its mnemonic, as a title or a screen reader says it.
std::string PlainTextOf(UiText id);

// The radio item's text (kRenameItem...), which also titles the progress
// dialog of its runs.
std::string ItemText(int item);

// The text for one or for several (`one`, `many`) with the count, grouped
// by `separator`, in the place of its "%1".
std::string CountedText(UiText one, UiText many, std::size_t count, std::string_view separator);
// "1 Datei", "1.234 Dateien".
std::string FilesText(std::size_t count, std::string_view separator);
// "1.234 von 100.000 Dateien": how far the run is.
std::string ProgressText(std::size_t done, std::size_t total, std::string_view separator);

// Started as "velloran [--mode MODE] [FILE|FOLDER...]" (start_arguments.h):
// what --help and --version print, wrong use with what is wrong, and the
// log's word on the files and folders given at the start.
std::string StartHelpText();
std::string StartVersionText();
std::string StartWrongUseText(const std::string& problem);
std::string UnknownStartOptionText(const std::string& option);
std::string ModeMissingText();
std::string UnknownModeText(const std::string& mode);
// No mode is shown yet: what waits, and for what.
std::string GivenFilesWaitingText(std::size_t files, std::size_t folders,
                                  std::string_view separator);
// The mode shown finds nothing to take among them (no file in the folders;
// the cache: no cache.ini): they wait for another mode.
std::string NothingGivenForModeText(int item);

}  // namespace velloran
