#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What the window's logic asks of a view: the few things that need a
// toolkit (controls, dialogs, boxes, a timer). Everything the window
// decides lives in WindowLogic and RunController; a window on another
// toolkit implements this interface and nothing else.
//
// Every call comes on the view's own thread (the one that runs its event
// loop), except WakeFromAnyThread. Texts are bytes: UTF-8 for the window's
// own words, the file-name encoding for paths and log lines (the same on
// Linux).
namespace velloran {

// The radio group's items, one per mode, in their order.
inline constexpr int kNoItem = -1;
inline constexpr int kRenameItem = 0;
inline constexpr int kRenumberItem = 1;
inline constexpr int kCacheItem = 2;

// The window's options, each a check mark the user sets and the window
// keeps between starts.
struct WindowOptions {
    bool preview = true;        // "Vorschau vor dem Umbenennen"
    bool allOrNothing = false;  // "Alles oder nichts"
    // "Wiederhergestellte Dateien in die Spielordner einsortieren": the
    // cache's restored files go into the game's folders.
    bool gameFolders = false;

    bool operator==(const WindowOptions&) const = default;
};

class PlanPreview;

// A question with two answers, each a button's text ("&" before its
// mnemonic).
struct Question {
    std::string text;
    std::string yes;
    std::string no;
};

// The history of runs as a table: a row per run, the newest first.
struct HistoryTable {
    struct Row {
        std::vector<std::string> cells;  // one per column
        bool undoable = false;           // not yet wholly undone, and not going on
    };
    std::vector<std::string> columns;
    std::vector<Row> rows;
};

// What the progress dialog shows.
struct ProgressShown {
    std::string title;  // the mode's name
    std::string text;   // "1.234 von 100.000 Dateien", or what the run is doing
    std::size_t done = 0;
    std::size_t total = 0;    // 0: nothing known yet
    bool cancelling = false;  // "Abbrechen" was clicked: the button is off
};

// How writing the log into a file went.
struct SavedLog {
    enum class Result { Saved, NameTaken, Failed };
    Result result = Result::Saved;
    std::string reason;  // Failed: why, in the system's words
};

class WindowView {
public:
    virtual ~WindowView() = default;

    // Shows or hides the control of the layout (FormControls) by its name,
    // with what it holds: a group box its controls.
    virtual void ShowControl(std::string_view name, bool shown) = 0;
    // What the edit box of that name holds, and whether the check box of
    // that name is ticked, at the moment of asking.
    virtual std::string ControlText(std::string_view name) = 0;
    virtual bool ControlChecked(std::string_view name) = 0;
    // Checks the radio item of a mode that the logic chose (given at the
    // start), without that check coming back as the user's choice.
    virtual void CheckModeItem(int item) = 0;

    // The multi-select dialog of the number modes, modal, with `preset` (a
    // path, or empty) proposed: the full path of each chosen file in the
    // dialog's order, or nothing when the user cancelled.
    virtual std::optional<std::vector<std::string>> ChooseFiles(const std::string& preset) = 0;
    // The cache mode's dialog for its index: one path, which need not exist.
    virtual std::optional<std::string> ChooseIndex(const std::string& preset) = 0;
    // Raises a RunError when names the view hands over (from a dialog or a
    // drop) may stand for other files than the ones the user saw: a toolkit
    // that shows names it cannot decode alike. Most views have nothing to
    // check.
    virtual void CheckChosenNames(const std::vector<std::string>& /*paths*/) {}

    // The preview of a plan, before anything moves (PlanPreview): its counts,
    // its note, its rows (the visible ones asked for as they are drawn) and
    // its filter; "Umbenennen", the default button, and "Abbrechen". Called
    // again when the preview changed (the filter): the rows are new. The
    // preview stays valid until HidePreview. The window takes no other input
    // while it is shown; the view answers with WindowLogic::PreviewConfirmed,
    // PreviewCancelled or PreviewFilterChosen.
    virtual void ShowPreview(const PlanPreview& preview) = 0;
    virtual void HidePreview() = 0;

    // The options' check marks as the logic holds them.
    virtual void ShowOptions(const WindowOptions& options) = 0;
    // What the window keeps between starts, by name: a short text, or
    // nothing when none was kept. The logic decides what is kept; the view
    // keeps it where its system keeps a program's settings.
    virtual std::optional<std::string> StoredSetting(const std::string& name) = 0;
    virtual void StoreSetting(const std::string& name, const std::string& value) = 0;

    // The history of runs, modal, with "Rückgängig machen" (the default
    // button, for an undoable row only) and "Schließen": the row chosen to be
    // undone, or nothing.
    virtual std::optional<std::size_t> ChooseRunToUndo(const HistoryTable& history) = 0;
    // A message box with the question, modal: true for its first answer. A
    // box closed without an answer gives the second.
    virtual bool Ask(const Question& question) = 0;

    // The save dialog of the log, modal, with `preset` (a path, or a bare
    // name for the dialog's own folder) proposed: the path chosen, or
    // nothing. It asks nothing about a file that bears the name already;
    // the logic does.
    virtual std::optional<std::string> ChooseLogFile(const std::string& preset) = 0;
    // Writes the log pane's lines into the file as UTF-8 text with the
    // system's line ends: as a new file (NameTaken where anything bears the
    // name), or with `replace` in place of the file that bears it, whole or
    // not at all.
    virtual SavedLog SaveLog(const std::string& path, bool replace) = 0;

    // The error box, modal: the text as it stands, the program's name as its
    // caption, the stop icon and one OK button.
    virtual void ShowError(const std::string& text) = 0;

    // A run begins: the window takes no input from now on (the progress
    // dialog and the window's close button excepted), and the view calls
    // WindowLogic::Tick on a timer, about ten times a second, until RunEnded.
    virtual void RunStarted() = 0;
    // The run's lines so far, each ended by "\n", for the end of the log
    // pane, each on a line of its own also after text the user typed there.
    virtual void AddLogLines(const std::string& lines) = 0;
    // Shows the progress dialog, or brings it up to date.
    virtual void ShowProgress(const ProgressShown& progress) = 0;
    virtual void HideProgress() = 0;
    // The run is over and all it had to show is shown (the last lines, any
    // error box): the timer stops and the window takes input again.
    virtual void RunEnded() = 0;
    // Any thread: asks the view's thread to call WindowLogic::Tick soon,
    // from its event loop (the worker has finished, and the run's end need
    // not wait for the timer; a drop was taken).
    virtual void WakeFromAnyThread() = 0;
};

}  // namespace velloran
