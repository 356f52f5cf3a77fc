#pragma once

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>
#include <QTreeView>
#include <QtTest/QTest>
#include <functional>
#include <memory>

#include "window/folder_model.h"
#include "window/open_file_dialog.h"

namespace velloran::test {

// Acts on the next dialog of this class as soon as it shows: the test arms
// this before the code under test opens the dialog and waits in its modal
// loop.
template <typename Dialog>
void WhenShown(std::function<void(Dialog&)> act, int triesLeft = 200) {
    QTimer::singleShot(triesLeft == 200 ? 0 : 10, [act = std::move(act), triesLeft]() mutable {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<Dialog*>(widget);
            if (dialog != nullptr && dialog->isVisible()) {
                act(*dialog);
                return;
            }
        }
        if (triesLeft > 0) WhenShown<Dialog>(std::move(act), triesLeft - 1);
    });
}

inline void WhenFileDialogShows(std::function<void(OpenFileDialog&)> act) {
    WhenShown<OpenFileDialog>(std::move(act));
}

inline void WhenMessageBoxShows(std::function<void(QMessageBox&)> act) {
    WhenShown<QMessageBox>(std::move(act));
}

// The dialog's parts, found by the object names it gives them.
inline QLineEdit& FileNameEdit(const OpenFileDialog& dialog) {
    return *dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
}
inline QTreeView& FolderView(const OpenFileDialog& dialog) {
    return *dialog.findChild<QTreeView*>(QStringLiteral("folderView"));
}
inline QListWidget& PlacesList(const OpenFileDialog& dialog) {
    return *dialog.findChild<QListWidget*>(QStringLiteral("places"));
}
// The model of the folder the dialog lists.
inline FolderModel& FolderListing(const OpenFileDialog& dialog) {
    return *qobject_cast<FolderModel*>(FolderView(dialog).model());
}
// The entries of the file-type box.
inline QStringList FileTypes(const OpenFileDialog& dialog) {
    const auto* box = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    QStringList types;
    for (int index = 0; index < box->count(); ++index) types << box->itemText(index);
    return types;
}

// Types names into the dialog's name box as a user would, and confirms.
inline void TypeAndConfirm(OpenFileDialog& dialog, const QString& names) {
    QApplication::setActiveWindow(&dialog);
    QLineEdit& edit = FileNameEdit(dialog);
    edit.setFocus();
    edit.clear();
    QTest::keyClicks(&edit, names);
    QTest::keyClick(&edit, Qt::Key_Return);
}

}  // namespace velloran::test
