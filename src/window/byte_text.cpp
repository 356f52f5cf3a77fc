#include "window/byte_text.h"

#include <QByteArray>
#include <QFile>

namespace velloran {

QString FromBytes(const std::string& bytes) {
    return QFile::decodeName(QByteArray::fromStdString(bytes));
}

std::string ToBytes(const QString& text) {
    return QFile::encodeName(text).toStdString();
}

}  // namespace velloran
