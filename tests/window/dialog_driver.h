#pragma once

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <QtTest/QTest>
#include <functional>
#include <memory>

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

inline QLineEdit& FileNameEdit(OpenFileDialog& dialog) {
    return dialog.NameEdit();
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
