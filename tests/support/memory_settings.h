#pragma once

#include <map>
#include <optional>
#include <string>

#include "window_logic/settings_store.h"

namespace velloran::test {

// Settings kept in memory alone, so that a test leaves the user's as they
// are and starts from the defaults.
class MemorySettings : public SettingsStore {
public:
    std::optional<std::string> Value(const std::string& name) const override {
        const auto kept = values_.find(name);
        if (kept == values_.end()) return std::nullopt;
        return kept->second;
    }
    void SetValue(const std::string& name, const std::string& value) override {
        values_[name] = value;
    }

private:
    std::map<std::string, std::string> values_;
};

}  // namespace velloran::test
