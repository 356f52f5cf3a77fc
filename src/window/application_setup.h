#pragma once

class QApplication;

namespace velloran {

// What the program sets up before it makes its window: its process (a
// write beyond a file-size limit fails instead of ending it), the application
// title (the error box's caption), the name of its desktop entry, Qt's
// German texts for the dialogs and boxes where the user reads German, the style that the layout was made
// for, and a stand-in for the layout's font where it is missing.
void SetUpApplication(QApplication& application);

}  // namespace velloran
