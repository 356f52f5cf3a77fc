#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace velloran {

// The paths of the files and folders of a drop onto the window, in the
// order Explorer hands them over, as bytes (WTF-8). What they stand for is
// the window logic's to say.
std::vector<std::string> DroppedPaths(HDROP drop);

}  // namespace velloran
