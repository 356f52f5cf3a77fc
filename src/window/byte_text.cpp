/*
 * Wraps QFile's file-name codec; the view's length is passed along because its bytes need not end
 * in a null.
 */
#include "window/byte_text.h"

#include <QByteArray>
#include <QFile>

namespace velloran {

QString FromBytes(std::string_view bytes) {
    return QFile::decodeName(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

std::string ToBytes(const QString& text) {
    return QFile::encodeName(text).toStdString();
}

}  // namespace velloran
