#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace velloran::cli {

// Appends every byte of the stream up to its end. False on a read error (a
// folder in place of a file, a device that fails).
bool ReadWholeStream(std::FILE* stream, std::string& bytes);

// The same for the file at path; false also when it cannot be opened.
bool ReadWholeFile(const std::string& path, std::string& bytes);

// The list of --files-from: one path per line, or with -0 per zero byte.
// The paths of a list, byte for byte: each ends at the separator (LF, or a
// zero byte) or at the end of the list. Nothing is trimmed or converted: a
// CR before the LF belongs to the name where the system lets a name end so
// (Linux); on Windows, where no name does, it is part of the line end. An empty
// entry (a blank line, or the separator at the very end) names no file and
// is passed over.
std::vector<std::string> SplitPathList(std::string_view list, char separator);

// Reads the list from the file, or from standard input for "-", as bytes.
// Raises EFOpenError when it cannot be opened or read, and RunError when it
// names no file.
std::vector<std::string> ReadPathList(const std::string& source, char separator);

}  // namespace velloran::cli
