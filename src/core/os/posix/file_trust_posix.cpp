#include "core/os/posix/file_trust_posix.h"

#include <grp.h>
#include <pwd.h>
#include <unistd.h>

#include <string>

namespace velloran::os {

namespace {

// The user's login name, else the number.
std::string UserName(uid_t user) {
    if (const passwd* entry = getpwuid(user); entry != nullptr && entry->pw_name != nullptr) {
        return entry->pw_name;
    }
    return std::to_string(user);
}

// Whether the group is the user's alone: the user's primary group, with no
// other member and no other user's primary group. Where every user has a
// group of their own (Debian's user private groups, with a umask of 002),
// files and folders are group-writable without anyone else being let in;
// ssh on Debian judges so too.
bool IsPrivateGroup(gid_t group) {
    const passwd* me = getpwuid(geteuid());
    if (me == nullptr || me->pw_gid != group || me->pw_name == nullptr) return false;
    const std::string name = me->pw_name;
    const struct group* entry = getgrgid(group);
    if (entry == nullptr) return false;
    for (char** member = entry->gr_mem; *member != nullptr; ++member) {
        if (name != *member) return false;
    }
    bool alone = true;
    setpwent();
    while (const passwd* other = getpwent()) {
        if (other->pw_gid == group && other->pw_name != nullptr && name != other->pw_name) {
            alone = false;
            break;
        }
    }
    endpwent();
    return alone;
}

}  // namespace

std::optional<Distrust> DistrustOf(const struct stat& info, const std::string& path,
                                   bool stickyWillDo) {
    if (info.st_uid != geteuid() && info.st_uid != 0) {
        return Distrust{Distrust::Why::OtherOwner, path, UserName(info.st_uid)};
    }
    const bool othersMayWrite = (info.st_mode & S_IWOTH) != 0 ||
                                ((info.st_mode & S_IWGRP) != 0 && !IsPrivateGroup(info.st_gid));
    const bool sticky = S_ISDIR(info.st_mode) && (info.st_mode & S_ISVTX) != 0;
    if (othersMayWrite && !(stickyWillDo && sticky)) {
        return Distrust{Distrust::Why::OthersMayWrite, path, {}};
    }
    return std::nullopt;
}

FileKind KindOf(mode_t mode) {
    if (S_ISDIR(mode)) return FileKind::Folder;
    if (S_ISFIFO(mode)) return FileKind::Pipe;
    if (S_ISCHR(mode) || S_ISBLK(mode)) return FileKind::Device;
    if (S_ISSOCK(mode)) return FileKind::Socket;
    return FileKind::Other;
}

}  // namespace velloran::os
