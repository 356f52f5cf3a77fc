#include <windows.h>

#include <optional>
#include <string>

#include "core/os/current_folder.h"
#include "core/os/windows/wide_text.h"

namespace velloran::os {

bool ChangeCurrentFolder(const std::string& path) noexcept {
    try {
        const std::optional<std::wstring> wide = WideFromWtf8(path);
        return wide && wide->find(L'\0') == std::wstring::npos &&
               SetCurrentDirectoryW(wide->c_str()) != 0;
    } catch (...) {  // no memory for the wide path
        return false;
    }
}

}  // namespace velloran::os
