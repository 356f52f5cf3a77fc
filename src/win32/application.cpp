#include "win32/application.h"

#include <commctrl.h>
#include <objbase.h>

#include "core/velloran_core.h"
#include "win32/main_form.h"

namespace velloran {

Application::Application() {
    os::PrepareProcess();
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_PROGRESS_CLASS};
    InitCommonControlsEx(&controls);
}

Application::~Application() {
    CoUninitialize();
}

int RunMessageLoop(TForm1& form) {
    MSG message{};
    // GetMessageW returns 0 for WM_QUIT and -1 for an error, so the comparison with 0 ends the
    // loop on both.
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (form.PreTranslate(message)) continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
}

}  // namespace velloran
