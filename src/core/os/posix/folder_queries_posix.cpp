#include "core/os/posix/folder_queries_posix.h"

#include <dirent.h>
#include <fcntl.h>
#include <linux/msdos_fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <cstring>
#include <memory>
#include <string>

#include "core/os/folders.h"

namespace velloran::os::posix {

namespace {

EntryKind KindOfMode(mode_t mode) {
    if (S_ISREG(mode)) return EntryKind::File;
    if (S_ISDIR(mode)) return EntryKind::Folder;
    if (S_ISLNK(mode)) return EntryKind::Link;
    return EntryKind::Other;
}

std::optional<EntryKind> KindOfType(unsigned char type) {
    switch (type) {
        case DT_REG:
            return EntryKind::File;
        case DT_DIR:
            return EntryKind::Folder;
        case DT_LNK:
            return EntryKind::Link;
        case DT_UNKNOWN:
            return std::nullopt;
        default:
            return EntryKind::Other;
    }
}

// The entry of a bare name, links not followed.
bool StatEntry(int folder, const std::string& name, struct stat& info) {
    return IsLegalName(name) && fstatat(folder, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0;
}

struct CloseListing {
    void operator()(DIR* listing) const { closedir(listing); }
};
using Listing = std::unique_ptr<DIR, CloseListing>;

// A listing of the folder from its start; null when it cannot be read.
Listing OpenListing(int folder) {
    const int fd = openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return nullptr;
    Listing listing(fdopendir(fd));
    if (!listing) close(fd);
    return listing;
}

bool IsDotOrDotDot(const char* name) {
    return name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'));
}

// The name with each ASCII letter in the other case; false when it holds none.
bool SwapLetterCase(std::string& name) {
    bool swapped = false;
    for (char& c : name) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 32), swapped = true;
        } else if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c + 32), swapped = true;
        }
    }
    return swapped;
}

// How many entries IgnoresCase asks before it gives up and says no.
constexpr int kCaseSamples = 16;

}  // namespace

std::optional<EntryIdentity> IdentityOf(int folder) {
    struct stat info {};
    if (fstat(folder, &info) != 0) return std::nullopt;
    return EntryIdentity{static_cast<std::uint64_t>(info.st_dev),
                         static_cast<std::uint64_t>(info.st_ino)};
}

bool ListEntries(int folder, const std::function<void(std::string_view, EntryKind)>& visit) {
    const Listing listing = OpenListing(folder);
    if (!listing) return false;
    while (const dirent* entry = readdir(listing.get())) {
        if (IsDotOrDotDot(entry->d_name)) continue;
        std::optional<EntryKind> kind = KindOfType(entry->d_type);
        // A file system that does not tell the type in its listing is asked.
        if (!kind) kind = KindOf(folder, entry->d_name);
        if (kind) visit(entry->d_name, *kind);
    }
    return true;
}

std::optional<EntryKind> KindOf(int folder, std::string_view name) {
    struct stat info {};
    if (!StatEntry(folder, std::string(name), info)) return std::nullopt;
    return KindOfMode(info.st_mode);
}

// Whether the listing of the folder holds this name byte for byte.
bool ListsName(int folder, const std::string& name) {
    const Listing listing = OpenListing(folder);
    if (!listing) return false;
    while (const dirent* entry = readdir(listing.get())) {
        if (name == entry->d_name) return true;
    }
    return false;
}

// Looks up a name the folder holds in the other letter case: it leads to
// the same entry only where the file system ignores case. A file with a
// second link could bear both spellings on a file system that does not, so
// only files of one link and folders (which have no second link) tell. Some
// FUSE file systems give each spelling a number of its own; there the other
// spelling is found although the listing does not show it, which tells too.
// Two entries that the listing shows under both spellings tell the opposite.
bool IgnoresCase(int folder) {
    const Listing listing = OpenListing(folder);
    if (!listing) return false;
    int samples = 0;
    while (const dirent* entry = readdir(listing.get())) {
        std::string other = entry->d_name;
        if (IsDotOrDotDot(entry->d_name) || !SwapLetterCase(other)) continue;
        if (++samples > kCaseSamples) break;
        struct stat own {};
        if (!StatEntry(folder, entry->d_name, own)) continue;
        if (!S_ISDIR(own.st_mode) && !(S_ISREG(own.st_mode) && own.st_nlink == 1)) continue;
        struct stat found {};
        if (!StatEntry(folder, other, found)) return false;
        if (found.st_dev == own.st_dev && found.st_ino == own.st_ino) return true;
        return !ListsName(folder, other);
    }
    return false;
}

namespace {

// The file systems that give a file a number only while it is in memory
// (FAT and exFAT by the place of its entry, FUSE ones by the order of
// lookups): mounted again, their files are numbered anew.
constexpr long kFuseMagic = 0x65735546;
constexpr long kFatMagic = 0x4d44;
constexpr long kExfatMagic = 0x2011bab0;

}  // namespace

bool KeepsFileNumbers(int folder) {
    struct statfs info {};
    if (fstatfs(folder, &info) != 0) return false;
    const auto type = static_cast<long>(info.f_type);
    return type != kFuseMagic && type != kFatMagic && type != kExfatMagic;
}

// Many file systems fill f_fsid from the device number (FAT, exFAT, XFS
// among them): that one changes with the device, and tells nothing more.
std::optional<std::uint64_t> VolumeIdentity(int folder) {
    struct statfs info {};
    struct stat self {};
    if (fstatfs(folder, &info) != 0 || fstat(folder, &self) != 0) return std::nullopt;
    if (info.f_type == kFatMagic) {
        __u32 serial = 0;
        if (ioctl(folder, FAT_IOCTL_GET_VOLUME_ID, &serial) != 0) return std::nullopt;
        return serial;
    }
    int halves[2];
    static_assert(sizeof halves == sizeof info.f_fsid);
    std::memcpy(halves, &info.f_fsid, sizeof halves);
    const auto low = static_cast<std::uint32_t>(halves[0]);
    const auto high = static_cast<std::uint32_t>(halves[1]);
    const std::uint64_t fsid = (std::uint64_t{high} << 32) | low;
    const std::uint64_t major = ::major(self.st_dev);
    const std::uint64_t minor = ::minor(self.st_dev);
    // The kernel's encodings of a device number (huge_encode_dev, old_encode_dev).
    const std::uint64_t encoded = (minor & 0xff) | (major << 8) | ((minor & ~0xffULL) << 12);
    for (const std::uint64_t device : {std::uint64_t{self.st_dev}, encoded, (major << 8) | minor}) {
        if (fsid == device || low == device) return std::nullopt;
    }
    if (fsid == 0) return std::nullopt;
    return fsid;
}

}  // namespace velloran::os::posix
