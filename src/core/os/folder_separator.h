#pragma once

namespace velloran::os {

// The character that separates folders in a path ('/' on Linux, '\' on
// Windows). The only place that knows it.
char FolderSeparator();

}  // namespace velloran::os
