#pragma once

#include <string>
#include <string_view>

// Splitting a path into its folder and its bare name, at the system's
// folder separator.
namespace velloran {

struct PathParts {
    std::string folder;  // up to and including the last separator; may be empty
    std::string name;    // the bare file name after it
};

PathParts StripFolder(const std::string& path);

// Where the bare name of path starts: one past its last separator, or 0.
std::size_t NameStart(std::string_view path);

}  // namespace velloran
