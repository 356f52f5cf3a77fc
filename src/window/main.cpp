#include <QApplication>

#include "application_setup.h"
#include "rename.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    velloran::SetUpApplication(application);
    velloran::TForm1 Form1;
    Form1.show();
    return QApplication::exec();
}
