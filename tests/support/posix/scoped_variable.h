#pragma once

#include <stdlib.h>

#include <optional>
#include <string>
#include <utility>

namespace velloran::test {

// An environment variable set to the value (unset for nullopt) for the life
// of the object, and put back as it was afterwards; the programs a test
// starts meanwhile inherit it. Linux only.
class ScopedVariable {
public:
    ScopedVariable(std::string name, const std::optional<std::string>& value)
        : name_(std::move(name)), old_(Get(name_)) {
        Set(name_, value);
    }
    ~ScopedVariable() { Set(name_, old_); }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    static std::optional<std::string> Get(const std::string& name) {
        const char* value = getenv(name.c_str());
        return value == nullptr ? std::nullopt : std::optional<std::string>(value);
    }
    static void Set(const std::string& name, const std::optional<std::string>& value) {
        if (value) {
            setenv(name.c_str(), value->c_str(), 1);
        } else {
            unsetenv(name.c_str());
        }
    }

    std::string name_;
    std::optional<std::string> old_;
};

}  // namespace velloran::test
