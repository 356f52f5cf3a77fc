#pragma once

#include <optional>
#include <string>

#include "window_logic/velloran_window_logic.h"

namespace velloran {

// The window's settings in the user's part of the registry, under
// HKEY_CURRENT_USER\Software\Velloran\Velloran.
class RegistrySettings : public SettingsStore {
public:
    std::optional<std::string> Value(const std::string& name) const override;
    void SetValue(const std::string& name, const std::string& value) override;
};

}  // namespace velloran
