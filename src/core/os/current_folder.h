#pragma once

#include <optional>
#include <string>

namespace velloran::os {

// Makes path the process's current folder; a bare name then resolves there.
// Returns false when the folder cannot be entered; never throws.
bool ChangeCurrentFolder(const std::string& path) noexcept;

// The absolute path of a folder as a plan names it (empty: the current
// folder), links resolved, ending in the separator; nullopt when the folder
// is not there.
std::optional<std::string> AbsoluteFolder(const std::string& folder);

}  // namespace velloran::os
