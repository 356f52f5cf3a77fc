#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "core/text/core_texts.h"

// The words of the window that every view shows alike, in one table
// addressed by name: a second language is a second table of the same
// order. German is the source. UTF-8; "&" marks the letter that Alt goes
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
    NoRunsYet,
    NothingToUndo,
    NoJournalFolder,
    JournalStopped,  // %1: the journal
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
    FilesChosen,  // %1: how many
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
    StartHelp,        // %1, %2, %3: the radio items
    StartWrongUse,    // %1: the problem
    UnknownStartOption,  // %1: the option, quoted
    ModeMissing,
    UnknownMode,      // %1: the mode, quoted
    GivenFilesWaiting,  // %1: what was given, %2: the radio group's caption
    GivenFilesAndFolders,  // %1: the files, %2: the folders
    GivenFolders,     // %1: how many
    NothingGivenForMode,  // %1: the mode
    NoFileGiven,
    NoIndexGiven,
};

// The text in the window's language.
std::string TextOf(UiText id);
// The text with "%1", "%2"... replaced by the given parts, in their order.
std::string TextOf(UiText id, std::initializer_list<std::string_view> parts);
// Without the "&" of its mnemonic, as a title or a screen reader says it.
std::string PlainTextOf(UiText id);

// The radio item's text (kRenameItem...), which also titles the progress
// dialog of its runs.
std::string ItemText(int item);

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
