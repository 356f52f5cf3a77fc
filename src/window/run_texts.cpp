/*
 * Builds the texts of a run from fixed German phrases, with the numbers in them grouped by Count.
 */
#include "window/run_texts.h"

#include <QLocale>

#include "window/byte_text.h"

namespace velloran {

namespace {

// With the German thousands separator: "100.000".
QString Count(std::size_t count) {
    // The locale is fixed, so the user's system settings do not change the separator.
    return QLocale(QLocale::German, QLocale::Germany).toString(static_cast<qulonglong>(count));
}

}  // namespace

QString ProgressText(std::size_t done, std::size_t total) {
    return QStringLiteral("%1 von %2 Dateien").arg(Count(done), Count(total));
}

QString PreparingText() {
    return QStringLiteral("Wird vorbereitet …");
}

QString CancellingText() {
    return QStringLiteral("Wird abgebrochen …");
}

QString CancelButtonText() {
    return QStringLiteral("Abbrechen");
}

std::string CancelLine(std::size_t untouched, std::size_t total) {
    // Converted to bytes for the log: 60 and 100000 give "Abgebrochen: 60 von 100.000 Dateien
    // blieben unbearbeitet."
    return ToBytes(QStringLiteral("Abgebrochen: %1 von %2 Dateien blieben unbearbeitet.")
                       .arg(Count(untouched), Count(total)));
}

}  // namespace velloran
