#pragma once

#include <string>

#include "core/run/run_error.h"

// The file errors of the system, with its German messages.
namespace velloran {

// A file that cannot be opened for reading.
class EFOpenError : public RunError {
public:
    explicit EFOpenError(const std::string& path)
        : RunError("Datei " + path + " kann nicht geöffnet werden") {}
};

// A file that cannot be created for writing.
class EFCreateError : public RunError {
public:
    explicit EFCreateError(const std::string& path)
        : RunError("Datei " + path + " kann nicht erstellt werden") {}
};

// A write that stored fewer bytes than it was handed.
class EWriteError : public RunError {
public:
    EWriteError() : RunError("Stream-Schreibfehler") {}
};

}  // namespace velloran
