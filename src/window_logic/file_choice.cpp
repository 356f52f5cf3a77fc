#include "window_logic/file_choice.h"

#include <utility>

#include "core/os/current_folder.h"
#include "core/os/path.h"

namespace velloran {

void FileChoice::Take(std::vector<std::string> paths) {
    chosenPaths_ = std::move(paths);
    fileName_ = chosenPaths_.front();
    const std::string folder = StripFolder(fileName_).folder;
    if (!folder.empty()) os::ChangeCurrentFolder(folder);
}

}  // namespace velloran
