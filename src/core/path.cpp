/*
 * Splits a path after its last folder separator, so that folder and name joined give the path
 * again; without a separator the folder is empty.
 */
#include "path.h"

#include "platform/folder_separator.h"

namespace velloran {

std::size_t NameStart(std::string_view path) {
    const std::size_t cut = path.rfind(platform::FolderSeparator());
    return cut == std::string_view::npos ? 0 : cut + 1;
}

PathParts StripFolder(const std::string& path) {
    const std::size_t start = NameStart(path);
    return {path.substr(0, start), path.substr(start)};
}

}  // namespace velloran
