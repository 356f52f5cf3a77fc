#include <QApplication>

#include "window/application_setup.h"
#include "window/main_form.h"
#include "window/window_services.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    velloran::SetUpApplication(application);
    velloran::SystemServices services;
    velloran::TForm1 Form1(services);
    Form1.show();
    return QApplication::exec();
}
