#pragma once

#include "win32/error_box.h"
#include "win32/file_dialog.h"
#include "win32/settings_store.h"
#include "window_logic/run_controller.h"

namespace velloran {

// What the window gets from outside, so that a test can give its own: the
// runs' file system and progress delay, the message boxes, the dialogs and
// where the options are kept.
// The program makes one for its window; it must outlive the window.
struct WindowServices {
    RunServices run;
    MessageBoxes boxes;
    DialogRunner dialogs;
    SettingsStore settings;
};

}  // namespace velloran
