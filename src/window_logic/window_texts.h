#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The German words of the window that every view shows alike: the modes'
// names and the texts of a run besides the core's log lines. UTF-8.
namespace velloran {

// The radio item's text, which also titles the progress dialog of its runs.
std::string ItemText(int item);

// A count with the thousands separator of the regional settings: "100.000".
std::string GroupedNumber(std::size_t count, std::string_view separator);
// "1 Datei", "1.234 Dateien".
std::string FilesText(std::size_t count, std::string_view separator);
// "1.234 von 100.000 Dateien": how far the run is.
std::string ProgressText(std::size_t done, std::size_t total, std::string_view separator);
// Before the first progress (the files are read, the plan is made).
std::string PreparingText();
// After "Abbrechen", until the core reaches a point where it may stop.
std::string CancellingText();
std::string CancelButtonText();

// The preview: its title, its filter and the button that carries the plan
// out. "&" marks the letter that Alt goes with, as both Qt and Windows read it.
std::string PreviewTitle(const std::string& modeName);
std::string PreviewFilterText();
std::string RenameButtonText();

// The menu of the options, its check marks, and what each does in a
// sentence (shown when the pointer rests on it).
std::string OptionsMenuText();
std::string PreviewOptionText();
std::string PreviewOptionHint();
std::string AllOrNothingOptionText();
std::string AllOrNothingOptionHint();
std::string GameFoldersOptionText();
std::string GameFoldersOptionHint();

// The menu that takes runs back, before the options: its two entries, the
// way to the history in words for the log, and the title of an undo (its
// progress dialog and its preview).
std::string UndoMenuText();
std::string UndoLastText();
std::string UndoLastHint();
std::string HistoryText();
std::string HistoryHint();
std::string HistoryMenuPath();
std::string UndoTitle();
std::string UndoButtonText();
std::string CloseButtonText();
// When every run is undone, or none was journaled.
std::string NothingToUndoText();
// There is no state folder for the journals.
std::string NoJournalFolderText();
// The journal could not be written on: the run stopped.
std::string JournalStoppedText(const std::string& journalPath);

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
