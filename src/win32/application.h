#pragma once

#include <windows.h>

namespace velloran {

class TForm1;

// What the program sets up before its window: COM for the file dialog (a
// single-threaded apartment, as the dialog needs) and the common controls
// of version 6 that the manifest asks for. Undone when the object goes.
class Application {
public:
    Application();
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
};

// Handles the thread's messages until the window is gone (WM_QUIT); the
// window's dialog keys and its input during a run go through
// TForm1::PreTranslate. Returns the code of the quit.
int RunMessageLoop(TForm1& form);

}  // namespace velloran
