// Saves a picture of the window for each mode (window.png for the first,
// window-renumber.png, window-cache.png), one of the preview of a long run
// (window-preview.png) and one during that run with its progress dialog
// (window-progress.png) in the folder given as the only argument (default:
// the current folder).
// Meant to run on a real display such as Xvfb, so that the fonts and the
// style are the ones a user sees.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>
#include <string>
#include <vector>

#include "support/gated_file_system.h"
#include "window/application_setup.h"
#include "window/byte_text.h"
#include "window/form_parts.h"
#include "window/main_form.h"
#include "window/preview_dialog.h"
#include "window/progress_dialog.h"
#include "window/test_services.h"

namespace {

using namespace std::chrono_literals;

constexpr int kPatience = 60000;

bool SaveModes(const QDir& folder) {
    velloran::test::TestServices services;
    velloran::TForm1 form(services);
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) return false;
    const QString files[] = {QStringLiteral("window.png"), QStringLiteral("window-renumber.png"),
                             QStringLiteral("window-cache.png")};
    for (int item = 0; item < form.RadioGroup1->Count(); ++item) {
        form.RadioGroup1->Item(item)->click();
        QTest::qWait(100);
        if (!form.grab().save(folder.filePath(files[item]))) return false;
    }
    return true;
}

// DSC00001.JPG ... in a fresh folder; their paths in that order.
std::vector<std::string> MakePhotos(const QTemporaryDir& photos, int count) {
    std::vector<std::string> paths;
    for (int i = 1; i <= count; ++i) {
        const QString path =
            photos.filePath(QStringLiteral("DSC%1.JPG").arg(i, 5, 10, QChar(u'0')));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly)) return {};
        paths.push_back(velloran::ToBytes(path));
    }
    return paths;
}

// The window renaming 3,000 photos, held at the 1,235th so that the
// progress dialog shows "1.234 von 3.000 Dateien" (the core reports every
// third file here); the dialog is drawn where it stands over the window.
bool SaveLongRun(const QDir& folder) {
    const QTemporaryDir photos(QDir::tempPath() + QStringLiteral("/Urlaub-XXXXXX"));
    const std::vector<std::string> paths = MakePhotos(photos, 3000);
    if (paths.empty()) return false;
    velloran::test::GatedFileSystem gate(1235);
    velloran::test::TestServices services;
    services.run.fileSystem = &gate;
    services.run.progressDelay = 0ms;
    velloran::TForm1 form(services);
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) return false;
    form.RadioGroup1->Item(velloran::kRenameItem)->click();
    form.txtnewpre->setText(QStringLiteral("Urlaub_"));
    services.dialogs.SetNextAnswer(paths);
    form.btnnorm->click();
    // The preview of the run comes first: its picture, then "Umbenennen".
    if (!QTest::qWaitFor([&] { return form.Logic().Preview() != nullptr; }, kPatience)) {
        return false;
    }
    velloran::PreviewDialog& preview = *velloran::test::PreviewWindow(form);
    QTest::qWait(300);
    if (!preview.grab().save(folder.filePath(QStringLiteral("window-preview.png")))) return false;
    velloran::test::RenameButton(preview)->click();

    const auto shown = [&] {
        auto* dialog = form.findChild<velloran::ProgressDialog*>();
        return gate.Paused() && dialog != nullptr && dialog->isVisible() &&
               velloran::test::ProgressText(*dialog)->text().startsWith(QStringLiteral("1.234 "));
    };
    const bool held = QTest::qWaitFor(shown, kPatience);

    QTest::qWait(300);  // the last batch of lines is painted
    bool saved = false;
    if (held) {
        auto* dialog = form.findChild<velloran::ProgressDialog*>();
        QPixmap picture = form.grab();
        QPainter painter(&picture);
        // Without a window manager the dialog has no frame: a line stands for it.
        const QRect place(dialog->geometry().topLeft() - form.geometry().topLeft(), dialog->size());
        painter.drawPixmap(place.topLeft(), dialog->grab());
        painter.setPen(dialog->palette().color(QPalette::Dark));
        painter.drawRect(place.adjusted(0, 0, -1, -1));
        painter.end();
        saved = picture.save(folder.filePath(QStringLiteral("window-progress.png")));
    }
    gate.Release();
    return QTest::qWaitFor([&] { return !form.Logic().Running(); }, kPatience) && saved;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    velloran::SetUpApplication(application);
    const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
    return SaveModes(folder) && SaveLongRun(folder) ? 0 : 1;
}
