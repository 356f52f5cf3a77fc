#include <fcntl.h>
#include <pwd.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <string>

#include "core/core_texts.h"
#include "core/errors.h"
#include "core/os/posix/file_trust_posix.h"
#include "core/os/system_errors.h"
#include "core/os/user_settings.h"

namespace velloran::os {

namespace {

std::string HomeFolder() {
    if (const char* home = getenv("HOME"); home != nullptr && home[0] == '/') return home;
    if (const passwd* user = getpwuid(getuid()); user != nullptr && user->pw_dir != nullptr) {
        return user->pw_dir;
    }
    return {};
}

std::string WithoutSlash(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

// Makes the folder and the ones above it that are missing; the new ones
// are the user's alone. Raises StateFolderMakeError with the folder that
// could not be made and the system's reason.
void MakeFolders(const std::string& path) {
    for (std::size_t slash = path.find('/', 1); slash != std::string::npos;
         slash = path.find('/', slash + 1)) {
        const std::string folder = path.substr(0, slash);
        if (mkdir(folder.c_str(), 0700) == 0) continue;
        const int error = errno;
        struct stat info {};
        if (stat(folder.c_str(), &info) == 0) {
            if (S_ISDIR(info.st_mode)) continue;
            throw StateFolderMakeError(WithoutSlash(path), folder, NoFolderReason());
        }
        throw StateFolderMakeError(WithoutSlash(path), folder, ReasonText(error));
    }
}

// The real path, without links; empty when there is none.
std::string RealPath(const std::string& path) {
    const std::unique_ptr<char, decltype(&free)> real(realpath(path.c_str(), nullptr), &free);
    return real ? std::string(real.get()) : std::string();
}

// Raises UntrustedStateFolderError when the folder, or one above it up to
// the home folder (or the root), is not to be trusted.
void CheckTrusted(const std::string& folder, const std::string& home) {
    const std::string shown = WithoutSlash(folder);
    struct stat info {};
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0 || fstat(fd, &info) != 0) {
        const int error = errno;
        if (fd >= 0) close(fd);
        throw StateFolderMakeError(shown, shown, ReasonText(error));
    }
    close(fd);
    if (auto distrust = DistrustOf(info, shown)) throw UntrustedStateFolderError(shown, *distrust);
    const std::string realHome = RealPath(home);
    std::string above = RealPath(folder);
    while (!above.empty() && above != "/" && above != realHome) {
        // The folder above; "/" above "/tmp".
        above.resize(std::max<std::size_t>(1, above.rfind('/')));
        if (stat(above.c_str(), &info) != 0) {
            throw StateFolderMakeError(shown, above, ReasonText(errno));
        }
        if (auto distrust = DistrustOf(info, above, true)) {
            throw UntrustedStateFolderError(shown, *distrust);
        }
    }
}

}  // namespace

std::string UserStateFolder() {
    const std::string home = HomeFolder();
    std::string base;
    // The base directory specification: a relative path is to be ignored.
    if (const char* state = getenv("XDG_STATE_HOME"); state != nullptr && state[0] == '/') {
        base = state;
    } else {
        if (home.empty()) throw NoStateFolderError("XDG_STATE_HOME, HOME");
        base = home + "/.local/state";
    }
    if (base.back() != '/') base += '/';
    const std::string folder = base + "velloran/";
    MakeFolders(folder);
    CheckTrusted(folder, home);
    return folder;
}

std::string StateFolderInWords() {
    return TextOf(CoreText::FolderOrElse, {"$XDG_STATE_HOME/velloran", "~/.local/state/velloran"});
}

}  // namespace velloran::os
