#pragma once

#include <optional>
#include <string>

namespace velloran::os {

// Velloran's folder in the user's state folder, made (for this user only)
// when it is not there: $XDG_STATE_HOME/velloran/ (an absolute
// XDG_STATE_HOME only), else ~/.local/state/velloran/; on Windows the
// folder Velloran in %LOCALAPPDATA%. The path ends in the separator;
// nullopt when there is no such folder and none can be made.
std::optional<std::string> UserStateFolder();

}  // namespace velloran::os
