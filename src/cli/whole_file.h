#pragma once

#include <cstdio>
#include <string>

namespace velloran::cli {

// Appends every byte of the stream up to its end. False on a read error (a
// folder in place of a file, a device that fails).
bool ReadWholeStream(std::FILE* stream, std::string& bytes);

// The same for the file at path; false also when it cannot be opened.
bool ReadWholeFile(const std::string& path, std::string& bytes);

}  // namespace velloran::cli
