#pragma once

#include <QString>
#include <memory>
#include <optional>
#include <string>

#include "window_logic/velloran_window_logic.h"

class QSettings;

namespace velloran {

// The window's settings in a file: the program's settings file of the user
// (~/.config/Velloran/Velloran.ini), or a file of one's own.
class SettingsFile : public SettingsStore {
public:
    // The user's file.
    SettingsFile();
    explicit SettingsFile(const QString& path);
    ~SettingsFile() override;
    SettingsFile(const SettingsFile&) = delete;
    SettingsFile& operator=(const SettingsFile&) = delete;

    // The file's path.
    QString Path() const;

    std::optional<std::string> Value(const std::string& name) const override;
    void SetValue(const std::string& name, const std::string& value) override;

private:
    std::unique_ptr<QSettings> file_;
};

}  // namespace velloran
