#pragma once

#include <string>
#include <vector>

class QMimeData;

namespace velloran {

// Whether a drag carries anything the window could take: a local file or
// folder, as a file manager hands them over.
bool HoldsLocalFiles(const QMimeData& data);

// The paths of the dropped local files, in the order of the drop, as byte
// strings with the system's separator, as a file dialog gives them. Folders
// and anything that is no local file are passed over.
std::vector<std::string> DroppedFiles(const QMimeData& data);

// Whether the bare name of path is "cache.ini", letter case aside, as the
// cache dialog's filter lists it.
bool IsCacheIndex(const std::string& path);

}  // namespace velloran
