#include "window/application_setup.h"

#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QTranslator>

#include "core/velloran_core.h"
#include "window_logic/velloran_window_logic.h"

namespace velloran {

void SetUpApplication(QApplication& application) {
    os::PrepareProcess();
    QApplication::setApplicationName(QString::fromUtf8(kProgramName));
    // Wayland desktops match the program's windows with its menu entry, and
    // so with its icon, by this name (the installed
    // org.velloran.Velloran.desktop); on X11 the entry's StartupWMClass
    // names the windows' class, Velloran.
    QApplication::setDesktopFileName(QStringLiteral("org.velloran.Velloran"));

    // Qt's own dialogs and boxes speak English untranslated.
    if (UserLanguage() == Language::German) {
        auto* translator = new QTranslator(&application);
        if (translator->load(QStringLiteral("qtbase_de"),
                             QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            QApplication::installTranslator(translator);
        }
    }

    // The layout's places assume group boxes whose caption sits on the frame
    // line, as this style draws them; in others the caption takes a line of
    // its own and covers the first label.
    QApplication::setStyle(QStringLiteral("Windows"));

    // The layout was measured with "MS Sans Serif"; Liberation Sans is about
    // as wide, where Qt's usual fallback would cut the longer labels.
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
}

}  // namespace velloran
