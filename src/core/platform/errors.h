#pragma once

#include <exception>
#include <string>

namespace velloran {

// The failures that end a run. Each carries the German message that the
// error box shows; what() returns it unchanged.
class PlatformError : public std::exception {
public:
    explicit PlatformError(std::string message) : message_(std::move(message)) {}
    const char* what() const noexcept override { return message_.c_str(); }

private:
    std::string message_;
};

// A text that is no whole number.
class EConvertError : public PlatformError {
public:
    explicit EConvertError(const std::string& text)
        : PlatformError("'" + text + "' ist kein gültiger Integerwert") {}
};

// A file that cannot be opened for reading.
class EFOpenError : public PlatformError {
public:
    explicit EFOpenError(const std::string& path)
        : PlatformError("Datei " + path + " kann nicht geöffnet werden") {}
};

// A file that cannot be created for writing.
class EFCreateError : public PlatformError {
public:
    explicit EFCreateError(const std::string& path)
        : PlatformError("Datei " + path + " kann nicht erstellt werden") {}
};

// A write that stored fewer bytes than it was handed.
class EWriteError : public PlatformError {
public:
    EWriteError() : PlatformError("Stream-Schreibfehler") {}
};

}  // namespace velloran
