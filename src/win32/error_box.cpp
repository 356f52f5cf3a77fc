#include "win32/error_box.h"

#include <utility>

#include "core/os/windows/wide_text.h"

namespace velloran {

int MessageBoxes::Critical(HWND owner, const std::string& caption, const std::string& text) {
    const UINT type = MB_ICONERROR | MB_OK;
    if (recording_) shown_.push_back({caption, text, type});
    if (nextAnswer_) return *std::exchange(nextAnswer_, std::nullopt);
    return MessageBoxW(owner, os::WideForDisplay(text).c_str(), os::WideForDisplay(caption).c_str(),
                       type);
}

}  // namespace velloran
