// Saves a picture of the window for each mode (window.png for the first,
// window-renumber.png, window-cache.png) in the folder given as the only
// argument (default: the current folder).
// Meant to run on a real display such as Xvfb, so that the fonts and the
// style are the ones a user sees.
#include <QApplication>
#include <QDir>
#include <QRadioButton>
#include <QTest>

#include "application_setup.h"
#include "rename.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    velloran::SetUpApplication(application);
    const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));

    velloran::TForm1 form;
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) return 1;
    const QString files[] = {QStringLiteral("window.png"), QStringLiteral("window-renumber.png"),
                             QStringLiteral("window-cache.png")};
    for (int item = 0; item < form.RadioGroup1->count(); ++item) {
        form.RadioGroup1->item(item)->click();
        QTest::qWait(100);
        const QString file = folder.filePath(files[item]);
        if (!form.grab().save(file)) return 1;
    }
    return 0;
}
