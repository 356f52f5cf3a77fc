#pragma once

#include <windows.h>

#include <optional>
#include <string>

#include "core/errors.h"

// Who could have written a file or folder, from its owner in its security
// descriptor.
namespace velloran::os {

// Why someone else than the user, the administrators and the system could
// have written the file or folder open as `handle` (with READ_CONTROL),
// found at `path`; nullopt when it belongs to one of them, or when its file
// system keeps no owners (FAT). Who else may write it (its access list) is
// not judged: the user's own folders let nobody else in unless told to.
std::optional<Distrust> DistrustOf(HANDLE handle, const std::string& path);

// What stands there, for a handle that is no file on a disk, or a path
// that names a folder.
FileKind KindOf(HANDLE handle);

}  // namespace velloran::os
