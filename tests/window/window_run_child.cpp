// The real window, offscreen, renaming every file of a folder the direct
// way (no preview), with a minimum length of 6, then ending: a run for a
// test to kill. Its journal goes where the user's would (XDG_STATE_HOME).
//   velloran_window_run_child FOLDER
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "window/application_setup.h"
#include "window/form_parts.h"
#include "window/main_form.h"
#include "window/test_services.h"

int main(int argc, char* argv[]) {
    if (argc != 2) return 2;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    std::vector<std::string> paths;
    for (const auto& entry : std::filesystem::directory_iterator(argv[1])) {
        paths.push_back(entry.path().string());
    }
    std::sort(paths.begin(), paths.end());

    QApplication application(argc, argv);
    velloran::SetUpApplication(application);
    velloran::test::TestServices services;
    velloran::TForm1 form(services);
    velloran::test::PreviewOption(form)->setChecked(false);
    form.txtnullen->setText(QStringLiteral("6"));
    services.dialogs.SetNextAnswer(paths);
    QObject::connect(&form, &velloran::TForm1::RunFinished, &application, &QApplication::quit);
    form.show();
    QTimer::singleShot(0, &form, [&] {
        form.RadioGroup1->Item(velloran::kRenameItem)->click();
        form.btnnorm->click();
    });
    return QApplication::exec();
}
