#include <windows.h>

#include "core/os/current_folder.h"

namespace velloran::os {

bool ChangeCurrentFolder(const std::string& path) noexcept {
    return path.find('\0') == std::string::npos && SetCurrentDirectoryA(path.c_str()) != 0;
}

}  // namespace velloran::os
