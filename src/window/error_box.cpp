#include "window/error_box.h"

#include <QCoreApplication>
#include <exception>
#include <optional>

#include "core/run/run_error.h"
#include "window/byte_text.h"

namespace velloran {

namespace {

std::optional<QMessageBox::StandardButton> nextAnswer;
bool recording = false;
std::deque<MessageBox::Shown> shownBoxes;

}  // namespace

QMessageBox::StandardButton MessageBox::critical(QWidget* parent, const QString& caption,
                                                 const QString& text) {
    return show({caption, text, QMessageBox::Critical, QMessageBox::Ok}, parent);
}

void MessageBox::setNextAnswer(QMessageBox::StandardButton answer) {
    nextAnswer = answer;
}

void MessageBox::setRecording(bool on) {
    recording = on;
}

const std::deque<MessageBox::Shown>& MessageBox::shown() {
    return shownBoxes;
}

void MessageBox::clearShown() {
    shownBoxes.clear();
}

QMessageBox::StandardButton MessageBox::show(const Shown& box, QWidget* parent) {
    if (recording) shownBoxes.push_back(box);
    if (nextAnswer) {
        const auto answer = *nextAnswer;
        nextAnswer.reset();
        return answer;
    }
    QMessageBox dialog(box.icon, box.caption, box.text, box.buttons, parent);
    return static_cast<QMessageBox::StandardButton>(dialog.exec());
}

void RunGuarded(QWidget* parent, const std::function<void()>& handler,
                const std::function<void()>& afterRun) {
    try {
        handler();
    } catch (const std::exception& error) {
        afterRun();
        MessageBox::critical(parent, QCoreApplication::applicationName(),
                             FromBytes(WithFullStop(error.what())));
        return;
    }
    afterRun();
}

}  // namespace velloran
