#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/velloran_core.h"
#include "window_logic/file_choice.h"
#include "window_logic/form_place.h"
#include "window_logic/plan_preview.h"
#include "window_logic/run_controller.h"
#include "window_logic/start_arguments.h"
#include "window_logic/window_view.h"

namespace velloran {

// The name the cache's dialog lists and proposes first.
inline constexpr char kIndexFileName[] = "cache.ini";
// The name the save dialog of the log proposes first.
inline constexpr char kLogFileName[] = "Protokoll.txt";

// Ctrl+Z belongs to an edit box only while the box has typing of its own to
// undo; anywhere else, and in a box with nothing to undo, it takes the last
// run back (WindowLogic::UndoLastClicked).
bool EditBoxTakesUndoKey(bool inEditBox, bool boxCanUndo);

// Everything the window decides that is not drawing: what the radio group
// and each start button do, the settings read from the controls, the
// dialogs' last choices, what files dropped onto the window stand for, the
// preview of each plan, the options kept between starts, and the runs. A view (the Qt window; a
// native window on another system) forwards its events here and does what WindowView asks.
//
// Each handler ends a failure in the error box: a refused minimum length
// before any dialog opens, a choice that may stand for other files, an error
// of the run after the run's lines.
class WindowLogic {
public:
    WindowLogic(WindowView& view, RunServices& services);

    // The window is made: no mode is shown, and the options and the
    // dialogs' last choices are those kept from the last start.
    void FormCreate();
    // Where the window opens (OpeningPlace): where it was left at the last
    // start, else at the layout's place (its outer frame in the view's
    // pixels, scaled to the screen). The view asks before FormCreate.
    ScreenRect OpeningPlace(const ScreenRect& layoutPlace, const WorkAreaAt& workAreaAt);
    // The window closes with this outer frame (its place when it is not
    // maximised or minimised): kept for the next start.
    void KeepFormPlace(const ScreenRect& frame);
    // The user chose a radio item: its mode's box shows, alone. Choosing
    // the item that is shown changes nothing.
    void ModeChosen(int item);
    // The start button of the item's mode: its settings, its dialog, then
    // the preview of its plan or, with the preview off, its run.
    void StartClicked(int item);
    // Files or folders dropped onto the window, in the order of the drop:
    // the shown mode runs on them as if they were chosen in its dialog. A
    // folder stands for the files its dialog would show in it (FilesOfFolder);
    // the cache mode takes the first index (kIndexFileName) among them. With
    // no mode shown, or nothing to take, nothing happens.
    void FilesDropped(const std::vector<std::string>& paths);
    // A drop as the view receives it: taken at once, so that the file
    // manager is free, and run from the event loop (the view's wake, then
    // Tick) as FilesDropped. A drop onto a busy window is not taken.
    void Dropped(std::vector<std::string> paths);
    // The files and folders the program was started with, and its mode if
    // one was given (start_arguments.h); called once, after FormCreate. They
    // are taken as a drop is, once the window is shown and a mode is chosen,
    // and their plan is always previewed first, whatever the option says:
    // the user has not seen the mode's settings yet. A mode given is chosen
    // at once; without one the log says what waits. Until the user chooses
    // other files, they wait for a mode that finds something among them.
    void StartWith(const StartArguments& start);
    // "Abbrechen" in the progress dialog.
    void CancelClicked() { runner_.Cancel(); }
    // The window closes: the run stops at its next safe point first.
    void Closing();
    // The view's timer during a run, and its wake-up (WindowView): a plan
    // made for the preview is shown once its run has ended, a drop taken is
    // run.
    void Tick();

    // The preview's buttons: "Umbenennen" carries out the plan shown, as it
    // was decided, without planning again (an undo's preview: the undo,
    // which decides afresh from the journal and the disk); "Abbrechen" moves
    // and logs nothing. Its filter shows only the refused and missing files.
    void PreviewConfirmed();
    void PreviewCancelled();
    void PreviewFilterChosen(bool onlyProblems);
    // The preview shown, or none.
    const PlanPreview* Preview() const { return preview_.get(); }

    // The window is shown for the first time. When the newest run was cut
    // off (the program or the system went down during it) and nobody has
    // answered for it yet, the user is asked whether to take its renames
    // back (an undo, as of any run) or keep them.
    void FormShown();
    // "Letzten Lauf rückgängig machen": the newest run not yet wholly
    // undone, from the window or the command line.
    void UndoLastClicked();
    // "Verlauf der Läufe": the runs in a table; the one chosen is undone.
    void HistoryClicked();
    // "Protokoll speichern": the log pane's lines into a file chosen in the
    // save dialog. A file that bears the name is replaced only when the
    // user says so; the next save proposes the same file.
    void SaveLogClicked();

    // The user set the options' check marks: kept for the next start, and
    // the next run goes by them. While the window is busy they stay as
    // they were, and the view shows them so again.
    void OptionsChosen(const WindowOptions& options);
    const WindowOptions& Options() const { return options_; }

    int ShownItem() const { return shownItem_; }
    bool Running() const { return runner_.Running(); }
    // While a run lasts, a preview waits for its answer or a handler waits
    // in a dialog or a box, the window takes no input (the progress dialog,
    // the preview and the close button aside) and ignores a drop and the
    // options.
    bool Busy() const { return runner_.Running() || preview_ != nullptr || handling_ > 0; }
    // The last choice of the item's dialog: the number modes share one.
    const FileChoice& Choice(int item) const;
    RunController& Runner() { return runner_; }

private:
    void Guarded(const std::function<void()>& handler);
    NumberSettings ReadNumberSettings(int item);
    void ChooseAndRun(int item);
    bool TakeDrop(const std::vector<std::string>& paths, bool preview);
    void TakeAndRun(int item, std::vector<std::string> paths, const NumberSettings& settings,
                    bool preview);
    void OfferGivenFiles();
    JournalStore Journals() const;
    void UndoRun(const std::string& journalPath);
    void ShowPlannedUndo(UndoPreview undo);
    void SaveLog(const std::string& path);
    RunRules Rules() const { return {options_.allOrNothing}; }

    WindowView& view_;
    RunServices& services_;
    int shownItem_ = kNoItem;
    FileChoice files_{""};              // the number modes' dialog
    FileChoice index_{kIndexFileName};  // the cache's dialog
    std::string lastFolder_;            // of the last choice in any dialog, or drop
    WindowOptions options_;
    std::unique_ptr<PlanPreview> preview_;
    std::string previewedUndo_;  // the journal of the undo previewed, if one is
    std::vector<std::vector<std::string>> drops_;  // taken, not yet run
    std::string logFile_ = kLogFileName;           // the save dialog's proposal
    int handling_ = 0;                             // handlers under way
    std::vector<std::string> given_;  // the files given at the start, while they wait
    int foundNothingFor_ = kNoItem;   // the mode that found nothing among them, said once
    bool shown_ = false;              // FormShown came
    RunController runner_;
};

}  // namespace velloran
