/*
 * Reads each path of a drop in two calls, the length first and then the text.
 */
#include "win32/dropped_files.h"

#include <shellapi.h>

#include "core/os/windows/wide_text.h"

namespace velloran {

std::vector<std::string> DroppedPaths(HDROP drop) {
    std::vector<std::string> paths;
    const UINT count = DragQueryFileW(drop, 0xFFFFFFFF, nullptr, 0);
    for (UINT i = 0; i < count; ++i) {
        // The length leaves out the terminating null, so one is added; the resize drops it again.
        std::wstring path(DragQueryFileW(drop, i, nullptr, 0) + 1, L'\0');
        path.resize(DragQueryFileW(drop, i, path.data(), static_cast<UINT>(path.size())));
        paths.push_back(os::Wtf8FromWide(path));
    }
    return paths;
}

}  // namespace velloran
