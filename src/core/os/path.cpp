#include "core/os/folders.h"

namespace velloran {

std::size_t NameStart(std::string_view path) {
    // A name is short and the path before it long: look from the end.
    const char separator = os::FolderSeparator();
    std::size_t start = path.size();
    while (start > 0 && path[start - 1] != separator) --start;
    return start;
}

PathParts StripFolder(const std::string& path) {
    const std::size_t start = NameStart(path);
    return {path.substr(0, start), path.substr(start)};
}

}  // namespace velloran
