/*
 * Carries the three option flags to and from the view's stored settings as the words "true" and
 * "false", using the same setting names in both directions.
 */
#include "window_logic/window_options.h"

#include <optional>

namespace velloran {

namespace {

constexpr char kOn[] = "true";
constexpr char kOff[] = "false";

bool LoadFlag(WindowView& view, const char* name, bool byDefault) {
    const std::optional<std::string> stored = view.StoredSetting(name);
    // An empty optional equals neither word, so a missing value and another spelling such as
    // "True" or "1" both end at the default.
    if (stored == kOn) return true;
    if (stored == kOff) return false;
    return byDefault;
}

}  // namespace

WindowOptions LoadOptions(WindowView& view) {
    const WindowOptions defaults;
    return {LoadFlag(view, kPreviewSetting, defaults.preview),
            LoadFlag(view, kAllOrNothingSetting, defaults.allOrNothing),
            LoadFlag(view, kGameFoldersSetting, defaults.gameFolders)};
}

void StoreOptions(WindowView& view, const WindowOptions& options) {
    view.StoreSetting(kPreviewSetting, options.preview ? kOn : kOff);
    view.StoreSetting(kAllOrNothingSetting, options.allOrNothing ? kOn : kOff);
    view.StoreSetting(kGameFoldersSetting, options.gameFolders ? kOn : kOff);
}

}  // namespace velloran
