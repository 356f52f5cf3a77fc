#include <windows.h>

#include "win32/application.h"
#include "win32/main_form.h"
#include "win32/window_services.h"

int WINAPI wWinMain(HINSTANCE /*instance*/, HINSTANCE /*previous*/, PWSTR /*commandLine*/,
                    int show) {
    const velloran::Application application;
    velloran::SystemServices services;
    velloran::TForm1 Form1(services);
    Form1.OnDestroyed([] { PostQuitMessage(0); });
    ShowWindow(Form1.Handle(), show);
    return velloran::RunMessageLoop(Form1);
}
