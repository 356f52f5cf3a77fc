#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/plan/number_settings.h"
#include "window_logic/file_choice.h"
#include "window_logic/plan_preview.h"
#include "window_logic/run_controller.h"
#include "window_logic/window_view.h"

namespace velloran {

// The name the cache's dialog lists and proposes first.
inline constexpr char kIndexFileName[] = "cache.ini";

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

    // The window is made: no mode is shown, and the options are those kept
    // from the last start.
    void FormCreate();
    // The user chose a radio item (a different one than before).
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
    // "Abbrechen" in the progress dialog.
    void CancelClicked() { runner_.Cancel(); }
    // The window closes: the run stops at its next safe point first.
    void Closing();
    // The view's timer during a run, and its wake-up (WindowView): a plan
    // made for the preview is shown once its run has ended.
    void Tick();

    // The preview's buttons: "Umbenennen" carries out the plan shown, as it
    // was decided, without planning again; "Abbrechen" moves and logs
    // nothing. Its filter shows only the refused and missing files.
    void PreviewConfirmed();
    void PreviewCancelled();
    void PreviewFilterChosen(bool onlyProblems);
    // The preview shown, or none.
    const PlanPreview* Preview() const { return preview_.get(); }

    // The user set the options' check marks: kept for the next start, and
    // the next run goes by them.
    void OptionsChosen(const WindowOptions& options);
    const WindowOptions& Options() const { return options_; }

    int ShownItem() const { return shownItem_; }
    bool Running() const { return runner_.Running(); }
    // The last choice of the item's dialog: the number modes share one.
    const FileChoice& Choice(int item) const;
    RunController& Runner() { return runner_; }

private:
    void Guarded(const std::function<void()>& handler);
    NumberSettings ReadNumberSettings(int item);
    void ChooseAndRun(int item);
    void TakeAndRun(int item, std::vector<std::string> paths, const NumberSettings& settings);
    bool Busy() const { return runner_.Running() || preview_ != nullptr; }
    RunRules Rules() const { return {options_.allOrNothing}; }

    WindowView& view_;
    RunServices& services_;
    int shownItem_ = kNoItem;
    FileChoice files_{""};              // the number modes' dialog
    FileChoice index_{kIndexFileName};  // the cache's dialog
    WindowOptions options_;
    std::unique_ptr<PlanPreview> preview_;
    RunController runner_;
};

}  // namespace velloran
