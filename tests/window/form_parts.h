#pragma once

#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTableView>

#include "window/main_form.h"
#include "window/preview_dialog.h"
#include "window/progress_dialog.h"

// The parts of the window and its dialogs that a test reaches, found from
// outside by the object names they are given.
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

// The preview's parts.
inline QLabel* PreviewCounts(const PreviewDialog& preview) {
    return preview.findChild<QLabel*>(QStringLiteral("previewCounts"));
}
inline QCheckBox* OnlyProblems(const PreviewDialog& preview) {
    return preview.findChild<QCheckBox*>(QStringLiteral("onlyProblems"));
}
inline QTableView* PreviewTable(const PreviewDialog& preview) {
    return preview.findChild<QTableView*>(QStringLiteral("previewTable"));
}
inline QPushButton* RenameButton(const PreviewDialog& preview) {
    return preview.findChild<QPushButton*>(QStringLiteral("renameButton"));
}

// "Abbrechen" of the preview or the progress dialog.
inline QPushButton* CancelButton(const QDialog& dialog) {
    return dialog.findChild<QPushButton*>(QStringLiteral("cancelButton"));
}

// How far the long run is, as its dialog says.
inline QLabel* ProgressText(const ProgressDialog& progress) {
    return progress.findChild<QLabel*>(QStringLiteral("progressText"));
}

}  // namespace velloran::test
