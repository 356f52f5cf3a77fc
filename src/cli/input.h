#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace velloran::cli {

// The largest list of --files-from that is read, and the most paths it may
// name: two million paths of 128 bytes fill it, 20 times the largest runs
// measured. Beyond either, a list is no list anyone meant (a device, a
// file of random bytes), and holding it would only exhaust the memory.
inline constexpr std::uint64_t kLargestPathList = std::uint64_t{256} << 20;
inline constexpr std::size_t kMostListedPaths = 4'000'000;

// The list of --files-from: one path per line, or with -0 per zero byte.
// The paths of a list, byte for byte: each ends at the separator (LF, or a
// zero byte) or at the end of the list. Nothing is trimmed or converted: a
// CR before the LF belongs to the name where the system lets a name end so
// (Linux); on Windows, where no name does, it is part of the line end. An empty
// entry (a blank line, or the separator at the very end) names no file and
// is passed over.
//
// Raises RunError as ReadPathList does for what it holds.
std::vector<std::string> SplitPathList(std::string_view list, char separator);

// Reads the list from the file, or from standard input for "-", as bytes,
// a piece at a time, and takes its text by its byte order mark (ListText). Raises CannotOpenFileError when it cannot be opened or read,
// and RunError when it names no file, and, before it has read more than a
// piece beyond, when it is larger than kLargestPathList (a file: before a
// byte is read), names more than kMostListedPaths, holds a path longer than
// any the system takes, or holds a zero byte where lines are read.
std::vector<std::string> ReadPathList(const std::string& source, char separator);

}  // namespace velloran::cli
