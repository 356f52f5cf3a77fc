#include "window_logic/file_choice.h"

#include <utility>

#include "core/velloran_core.h"

namespace velloran {

std::string FileChoice::Proposal(const std::string& lastFolder) const {
    if (shown_ || lastFolder.empty() || !StripFolder(fileName_).folder.empty()) return fileName_;
    return lastFolder + fileName_;
}

void FileChoice::Take(std::vector<std::string> paths) {
    chosenPaths_ = std::move(paths);
    fileName_ = chosenPaths_.front();
}

}  // namespace velloran
