#pragma once

// The window logic's front door: what a view (the Qt window, the Win32
// window) uses of the logic, in one include. A view implements WindowView,
// hands its events to WindowLogic and draws what comes back; everything
// that decides lives below this line. Inside the logic every file includes
// what it uses itself, never this one.

#include "window_logic/folder_files.h"
#include "window_logic/form_layout.h"
#include "window_logic/log_editing.h"
#include "window_logic/log_file.h"
#include "window_logic/log_text.h"
#include "window_logic/plan_preview.h"
#include "window_logic/run_controller.h"
#include "window_logic/screen_place.h"
#include "window_logic/settings_store.h"
#include "window_logic/start_arguments.h"
#include "window_logic/window_logic.h"
#include "window_logic/window_texts.h"
#include "window_logic/window_view.h"
