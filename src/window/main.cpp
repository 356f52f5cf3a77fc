#include <QApplication>

#include "window/application_setup.h"
#include "window/rename.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    velloran::SetUpApplication(application);
    velloran::TForm1 Form1;
    Form1.show();
    return QApplication::exec();
}
