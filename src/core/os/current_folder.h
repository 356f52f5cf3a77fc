#pragma once

#include <string>

namespace velloran::os {

// Makes path the process's current folder; a bare name then resolves there.
// Returns false when the folder cannot be entered; never throws.
bool ChangeCurrentFolder(const std::string& path) noexcept;

}  // namespace velloran::os
