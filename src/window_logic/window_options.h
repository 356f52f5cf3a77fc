#pragma once

#include <string>

#include "window_logic/window_view.h"

namespace velloran {

// The names under which a view keeps the options between starts.
inline constexpr char kPreviewSetting[] = "preview";
inline constexpr char kAllOrNothingSetting[] = "allOrNothing";
inline constexpr char kGameFoldersSetting[] = "gameFolders";

// The options read back at the window's start; a missing or unreadable
// value gives the default.
WindowOptions LoadOptions(WindowView& view);
void StoreOptions(WindowView& view, const WindowOptions& options);

}  // namespace velloran
