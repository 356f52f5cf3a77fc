// The real window on a real display, with accessibility on, for the test
// that reads it through the AT-SPI bus: the first mode shown and two lines
// in the log pane. It stays until it is ended.
#include <QApplication>
#include <QRadioButton>

#include "window/application_setup.h"
#include "window/main_form.h"
#include "window/test_services.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    velloran::SetUpApplication(application);
    velloran::test::TestServices services;
    velloran::TForm1 form(services);
    form.show();
    form.RadioGroup1->Item(velloran::kRenameItem)->click();
    form.Memo1->AppendLogLines("Zeile eins\nZeile zwei\n");
    return QApplication::exec();
}
