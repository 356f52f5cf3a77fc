#pragma once

#include <exception>
#include <string>
#include <utility>

namespace velloran {

// A failure that ends a run. It carries the German message that the error
// box shows; what() returns it unchanged.
class RunError : public std::exception {
public:
    explicit RunError(std::string message) : message_(std::move(message)) {}
    const char* what() const noexcept override { return message_.c_str(); }

private:
    std::string message_;
};

// A run's error as the front ends show it (the window's error box, the
// command line's standard error): a full stop is added when the message is
// not empty and its last byte, read as an unsigned 8-bit code, lies above
// that of "." (0x2E).
inline std::string WithFullStop(const std::string& message) {
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') {
        return message + ".";
    }
    return message;
}

}  // namespace velloran
