#include <QApplication>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "window/application_setup.h"
#include "window/main_form.h"
#include "window/window_services.h"
#include "window_logic/velloran_window_logic.h"

namespace {

// The help, the version or wrong use on the terminal, in place of the window.
std::optional<int> Replied(const velloran::StartArguments& start) {
    const std::optional<velloran::StartReply> reply = velloran::ReplyInsteadOfWindow(start);
    if (!reply) return std::nullopt;
    std::fputs(reply->text.c_str(), reply->isError ? stderr : stdout);
    return reply->status;
}

}  // namespace

int main(int argc, char* argv[]) {
    // The help, the version and wrong use need no display; but an option
    // unknown here may be one of Qt's own (-platform NAME), which Qt takes
    // out of the arguments, so that one is judged after Qt has started.
    const velloran::StartArguments early = velloran::ReadStartArguments({argv + 1, argv + argc});
    if (early.unknownOption.empty()) {
        if (const std::optional<int> status = Replied(early)) return *status;
    }
    QApplication application(argc, argv);
    const velloran::StartArguments start = velloran::ReadStartArguments({argv + 1, argv + argc});
    if (const std::optional<int> status = Replied(start)) return *status;
    velloran::SetUpApplication(application);
    velloran::SystemServices services;
    velloran::TForm1 Form1(services);
    Form1.Logic().StartWith(start);
    Form1.show();
    return QApplication::exec();
}
