#pragma once

#include <string>

#include "platform/file_system.h"

namespace velloran::platform {

// The folder part of a path, up to and including its last separator; empty
// for a bare name.
inline std::string FolderOf(const std::string& path) {
    const auto cut = path.rfind(FolderSeparator());
    return cut == std::string::npos ? std::string() : path.substr(0, cut + 1);
}

}  // namespace velloran::platform
