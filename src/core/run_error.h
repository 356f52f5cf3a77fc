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

}  // namespace velloran
