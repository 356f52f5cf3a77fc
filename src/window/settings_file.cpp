/*
 * Keeps named texts in an INI file through one QSettings object, which the constructor picks and
 * reads and writes share; std::string holds UTF-8 on the outside.
 */
#include "window/settings_file.h"

#include <QSettings>

namespace velloran {

SettingsFile::SettingsFile()
    : file_(std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                        QStringLiteral("Velloran"), QStringLiteral("Velloran"))) {}

SettingsFile::SettingsFile(const QString& path)
    : file_(std::make_unique<QSettings>(path, QSettings::IniFormat)) {}

SettingsFile::~SettingsFile() = default;

QString SettingsFile::Path() const {
    return file_->fileName();
}

std::optional<std::string> SettingsFile::Value(const std::string& name) const {
    const QVariant value = file_->value(QString::fromStdString(name));
    // An absent name gives nullopt, a stored empty text an empty string.
    if (!value.isValid()) return std::nullopt;
    return value.toString().toStdString();
}

void SettingsFile::SetValue(const std::string& name, const std::string& value) {
    file_->setValue(QString::fromStdString(name), QString::fromStdString(value));
    // QSettings would otherwise delay the write, and a crash could lose it.
    file_->sync();
}

}  // namespace velloran
