#pragma once

#include <optional>
#include <string>

namespace velloran {

// Where a window keeps what it remembers between starts (WindowView's
// stored settings): short texts by name, where its system keeps a
// program's settings.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;

    // The text kept under the name, or nothing when none was kept.
    virtual std::optional<std::string> Value(const std::string& name) const = 0;
    // Written at once: a program that ends by a crash or a power cut still
    // knows it next time.
    virtual void SetValue(const std::string& name, const std::string& value) = 0;
};

}  // namespace velloran
