#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/plan/number_settings.h"
#include "window_logic/file_choice.h"
#include "window_logic/run_controller.h"
#include "window_logic/window_view.h"

namespace velloran {

// The name the cache's dialog lists and proposes first.
inline constexpr char kIndexFileName[] = "cache.ini";

// Everything the window decides that is not drawing: what the radio group
// and each start button do, the settings read from the controls, the
// dialogs' last choices, what files dropped onto the window stand for, and
// the runs. A view (the Qt window; a native window on another system)
// forwards its events here and does what WindowView asks.
//
// Each handler ends a failure in the error box: a refused minimum length
// before any dialog opens, a choice that may stand for other files, an error
// of the run after the run's lines.
class WindowLogic {
public:
    WindowLogic(WindowView& view, RunServices& services);

    // The window is made: no mode is shown.
    void FormCreate();
    // The user chose a radio item (a different one than before).
    void ModeChosen(int item);
    // The start button of the item's mode: its settings, its dialog, its run.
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
    void Closing() { runner_.CancelAndWait(); }
    // The view's timer during a run, and its wake-up (WindowView).
    void Tick() { runner_.Tick(); }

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

    WindowView& view_;
    RunServices& services_;
    int shownItem_ = kNoItem;
    FileChoice files_{""};              // the number modes' dialog
    FileChoice index_{kIndexFileName};  // the cache's dialog
    RunController runner_;
};

}  // namespace velloran
