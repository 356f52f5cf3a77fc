#include <pwd.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "core/os/state_folder.h"

namespace velloran::os {

namespace {

std::string HomeFolder() {
    if (const char* home = getenv("HOME"); home != nullptr && home[0] == '/') return home;
    if (const passwd* user = getpwuid(getuid()); user != nullptr && user->pw_dir != nullptr) {
        return user->pw_dir;
    }
    return {};
}

// Makes the folder and the ones above it that are missing; the new ones
// are the user's alone.
bool MakeFolders(const std::string& path) {
    for (std::size_t slash = path.find('/', 1); slash != std::string::npos;
         slash = path.find('/', slash + 1)) {
        if (mkdir(path.substr(0, slash).c_str(), 0700) != 0 && errno != EEXIST) return false;
    }
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace

std::optional<std::string> UserStateFolder() {
    std::string base;
    // The base directory specification: a relative path is to be ignored.
    if (const char* state = getenv("XDG_STATE_HOME"); state != nullptr && state[0] == '/') {
        base = state;
    } else {
        base = HomeFolder();
        if (base.empty()) return std::nullopt;
        base += "/.local/state";
    }
    if (base.back() != '/') base += '/';
    const std::string folder = base + "velloran/";
    if (!MakeFolders(folder)) return std::nullopt;
    return folder;
}

}  // namespace velloran::os
