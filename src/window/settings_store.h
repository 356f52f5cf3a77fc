#pragma once

#include <QString>
#include <map>
#include <memory>
#include <optional>
#include <string>

class QSettings;

namespace velloran {

// Where the window keeps what it remembers between starts (WindowView's
// stored settings): the program's settings file of the user
// (~/.config/Velloran/Velloran.conf), a file of one's own, or, until one
// is chosen, memory alone, so that tests and benchmarks leave the user's
// settings as they are.
class SettingsStore {
public:
    SettingsStore();
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    void UseUserFile();
    void UseFile(const QString& path);

    std::optional<std::string> Value(const std::string& name) const;
    // Written to the file at once: a program that ends by a crash or a
    // power cut still knows it next time.
    void SetValue(const std::string& name, const std::string& value);

private:
    std::unique_ptr<QSettings> file_;
    std::map<std::string, std::string> memory_;
};

}  // namespace velloran
