#pragma once

#include <string>
#include <vector>

class QMimeData;

namespace velloran {

// Whether a drag carries anything the window could take: a local file or
// folder, as a file manager hands them over.
bool HoldsLocalFiles(const QMimeData& data);

// The paths of the dropped local files and folders, in the order of the
// drop, as byte strings with the system's separator, as a file dialog gives
// them; anything that is no local file is passed over. What they stand for
// is the window logic's to say.
std::vector<std::string> DroppedPaths(const QMimeData& data);

}  // namespace velloran
