#pragma once

#include <map>
#include <optional>
#include <string>

namespace velloran {

// Where the window keeps what it remembers between starts (WindowView's
// stored settings): the user's part of the registry, under
// HKEY_CURRENT_USER\Software\Velloran\Velloran, or, until that is chosen,
// memory alone, so that tests leave the user's settings as they are.
class SettingsStore {
public:
    void UseRegistry() { registry_ = true; }

    std::optional<std::string> Value(const std::string& name) const;
    // Written to the registry at once: a program that ends by a crash still
    // knows it next time.
    void SetValue(const std::string& name, const std::string& value);

private:
    bool registry_ = false;
    std::map<std::string, std::string> memory_;
};

}  // namespace velloran
