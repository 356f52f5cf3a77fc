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

QMessageBox::StandardButton MessageBox::Critical(QWidget* parent, const QString& caption,
                                                 const QString& text) {
    return Show({caption, text, QMessageBox::Critical, QMessageBox::Ok}, parent);
}

void MessageBox::SetNextAnswer(QMessageBox::StandardButton answer) {
    nextAnswer = answer;
}

void MessageBox::SetRecording(bool on) {
    recording = on;
}

const std::deque<MessageBox::Shown>& MessageBox::ShownBoxes() {
    return shownBoxes;
}

void MessageBox::ClearShown() {
    shownBoxes.clear();
}

QMessageBox::StandardButton MessageBox::Show(const Shown& box, QWidget* parent) {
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
        MessageBox::Critical(parent, QCoreApplication::applicationName(),
                             FromBytes(WithFullStop(error.what())));
        return;
    }
    afterRun();
}

}  // namespace velloran
