/*
 * Resolves a folder through realpath, so a missing one yields nullopt.
 */
#include <stdlib.h>

#include <memory>

#include "core/os/folders.h"

namespace velloran::os {

std::optional<std::string> AbsoluteFolder(const std::string& folder) {
    // realpath would stop at the zero byte and resolve a shorter path.
    if (folder.find('\0') != std::string::npos) return std::nullopt;
    const std::unique_ptr<char, decltype(&free)> resolved(
        realpath(folder.empty() ? "." : folder.c_str(), nullptr), &free);
    if (!resolved) return std::nullopt;
    std::string path = resolved.get();
    // Only the root already ends in one: "/" stays, "/tmp" becomes "/tmp/".
    if (path.back() != '/') path += '/';
    return path;
}

}  // namespace velloran::os
