#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

#include <optional>
#include <string>
#include <vector>

#include "core/os/windows/wide_text.h"
#include "win32/application.h"
#include "win32/main_form.h"
#include "win32/window_services.h"
#include "window_logic/velloran_window_logic.h"

namespace {

// The arguments after the program's name, as the system's UTF-16 splits
// them, each as WTF-8: a file manager's "Send to" hands over any name whole.
std::vector<std::string> Arguments() {
    int count = 0;
    LPWSTR* words = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> arguments;
    for (int i = 1; words != nullptr && i < count; ++i) {
        arguments.push_back(velloran::os::Wtf8FromWide(words[i]));
    }
    LocalFree(words);
    return arguments;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE /*instance*/, HINSTANCE /*previous*/, PWSTR /*commandLine*/,
                    int show) {
    const velloran::StartArguments start = velloran::ReadStartArguments(Arguments());
    // A window program has no console: the help, the version or wrong use
    // go into a message box.
    if (const std::optional<velloran::StartReply> reply = velloran::ReplyInsteadOfWindow(start)) {
        MessageBoxW(nullptr, velloran::os::WideForDisplay(reply->text).c_str(),
                    velloran::os::WideForDisplay(velloran::kProgramName).c_str(),
                    reply->isError ? MB_ICONERROR : MB_ICONINFORMATION);
        return reply->status;
    }
    const velloran::Application application;
    velloran::SystemServices services;
    velloran::TForm1 Form1(services);
    Form1.Logic().StartWith(start);
    Form1.OnDestroyed([] { PostQuitMessage(0); });
    ShowWindow(Form1.Handle(), show);
    return velloran::RunMessageLoop(Form1);
}
