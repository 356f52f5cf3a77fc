/*
 * Reads and writes named strings in an INI file once one is chosen, and in a map before that; a
 * null file_ is what selects the map. Choosing a file does not carry over values already in the
 * map.
 */
#include "window/settings_store.h"

#include <QSettings>

namespace velloran {

// Defined here because the header only declares QSettings, and unique_ptr needs the full type to
// delete it.
SettingsStore::SettingsStore() = default;
SettingsStore::~SettingsStore() = default;

void SettingsStore::UseUserFile() {
    file_ = std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                        QStringLiteral("Velloran"), QStringLiteral("Velloran"));
}

void SettingsStore::UseFile(const QString& path) {
    file_ = std::make_unique<QSettings>(path, QSettings::IniFormat);
}

std::optional<std::string> SettingsStore::Value(const std::string& name) const {
    if (!file_) {
        const auto kept = memory_.find(name);
        if (kept == memory_.end()) return std::nullopt;
        return kept->second;
    }
    const QVariant value = file_->value(QString::fromStdString(name));
    // A missing name gives an invalid QVariant, which keeps it apart from a stored empty text.
    if (!value.isValid()) return std::nullopt;
    return value.toString().toStdString();
}

void SettingsStore::SetValue(const std::string& name, const std::string& value) {
    if (!file_) {
        memory_[name] = value;
        return;
    }
    file_->setValue(QString::fromStdString(name), QString::fromStdString(value));
    file_->sync();
}

}  // namespace velloran
