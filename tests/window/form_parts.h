#pragma once

#include <QAction>
#include <QMenuBar>

#include "window/main_form.h"
#include "window/preview_dialog.h"

// The window's parts that a test reaches, found from outside by the object
// names the window gives them.
namespace velloran::test {

inline QMenuBar* MenuBar(const TForm1& form) {
    return form.findChild<QMenuBar*>(QStringLiteral("menuBar"));
}

// The menus' actions: "undoLast", "history", "saveLog", "previewOption",
// "allOrNothingOption", "gameFoldersOption".
inline QAction* MenuAction(const TForm1& form, const char* name) {
    return form.findChild<QAction*>(QString::fromLatin1(name));
}

inline QAction* PreviewOption(const TForm1& form) {
    return MenuAction(form, "previewOption");
}
inline QAction* AllOrNothingOption(const TForm1& form) {
    return MenuAction(form, "allOrNothingOption");
}
inline QAction* GameFoldersOption(const TForm1& form) {
    return MenuAction(form, "gameFoldersOption");
}
inline QAction* UndoLastAction(const TForm1& form) {
    return MenuAction(form, "undoLast");
}
inline QAction* SaveLogAction(const TForm1& form) {
    return MenuAction(form, "saveLog");
}

// The preview, made when the first plan is previewed; null before.
inline PreviewDialog* PreviewWindow(const TForm1& form) {
    return form.findChild<PreviewDialog*>(QStringLiteral("previewDialog"));
}

}  // namespace velloran::test
