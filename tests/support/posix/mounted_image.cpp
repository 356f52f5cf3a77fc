/*
 * Builds a small file system image, mounts it for a test and takes it down again by running the
 * system's own tools through the shell. The constructor asks Missing first, so a machine without
 * the means ends with a reason in whyNot_ and no folder; otherwise Mount makes the image and
 * Attach mounts it. A non-empty mounted_ marks a live mount: remounting and the destructor depend
 * on it, and a failed remount clears it. Remounting compares loop devices with device_, which
 * NoteDevice records after each successful mount.
 */
#include "support/posix/mounted_image.h"

#include <stdio.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>

#include "support/test_platform.h"

namespace velloran::test {

namespace {

// Single quotes keep the shell from reading anything in the word; a quote inside closes the
// string, adds an escaped quote and opens it again, so it's becomes 'it'\''s'.
std::string Quoted(const std::string& word) {
    std::string quoted = "'";
    for (const char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// Runs the command with the shell; its output (both streams) goes into
// `output`. True when it ends with status 0.
bool Run(std::initializer_list<std::string> words, std::string& output) {
    std::string command;
    for (const std::string& word : words) command += Quoted(word) + " ";
    FILE* pipe = popen((command + "2>&1").c_str(), "r");
    if (pipe == nullptr) return false;
    output.clear();
    char buffer[4096];
    while (const std::size_t got = fread(buffer, 1, sizeof buffer, pipe))
        output.append(buffer, got);
    // pclose waits for the command and gives its status; one ended by a signal counts as failed,
    // since WIFEXITED is false then.
    const int status = pclose(pipe);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool Run(std::initializer_list<std::string> words) {
    std::string ignored;
    return Run(words, ignored);
}

// Where the program lies on the usual paths of Debian; empty when nowhere.
std::string Tool(const std::string& name) {
    for (const char* folder : {"/usr/bin/", "/usr/sbin/", "/bin/", "/sbin/"}) {
        const std::string path = folder + name;
        if (access(path.c_str(), X_OK) == 0) return path;
    }
    return {};
}

bool KernelKnows(const std::string& fileSystem) {
    std::ifstream known("/proc/filesystems");
    std::string line;
    while (std::getline(known, line)) {
        // The name is the last field: both "nodev", tab, "tmpfs" and a line of just tab, "vfat"
        // give the bare name. With no blank at all, npos + 1 is 0 and the whole line is compared.
        if (line.substr(line.find_last_of("\t ") + 1) == fileSystem) return true;
    }
    return false;
}

// What the machine lacks to mount the kind; empty when nothing.
std::string Missing(ImageFileSystem kind) {
    const bool fuse =
        kind == ImageFileSystem::FatThroughFuse || kind == ImageFileSystem::ExfatThroughFuse;
    const bool fat =
        kind == ImageFileSystem::FatThroughFuse || kind == ImageFileSystem::FatInTheKernel;
    // ext4 is settled here, because the fat flag below only tells FAT from exFAT.
    if (kind == ImageFileSystem::Ext4InTheKernel) {
        if (Tool("mkfs.ext4").empty()) return "mkfs.ext4 (e2fsprogs) is not installed";
        if (geteuid() != 0) return "a loop device can only be set up by root";
        if (access("/dev/loop-control", F_OK) != 0) return "no loop devices on this machine";
        return {};
    }
    if (Tool(fat ? "mkfs.vfat" : "mkfs.exfat").empty()) {
        return std::string(fat ? "mkfs.vfat (dosfstools)" : "mkfs.exfat (exfatprogs)") +
               " is not installed; scripts/install-deps.sh installs it";
    }
    if (kind == ImageFileSystem::FatThroughFuse && Tool("fusefat").empty()) {
        return "fusefat is not installed; scripts/install-deps.sh installs it";
    }
    // mount -t exfat-fuse works through this helper program, so its presence stands for the whole
    // package.
    if (kind == ImageFileSystem::ExfatThroughFuse && Tool("mount.exfat-fuse").empty()) {
        return "exfat-fuse is not installed; scripts/install-deps.sh installs it";
    }
    if (fuse && access("/dev/fuse", R_OK | W_OK) != 0) return "no /dev/fuse on this machine";
    // fusefat takes the image file itself, so it alone needs neither root nor a loop device;
    // exfat-fuse needs both besides /dev/fuse.
    if (kind != ImageFileSystem::FatThroughFuse) {
        if (geteuid() != 0) return "a loop device can only be set up by root";
        if (access("/dev/loop-control", F_OK) != 0) return "no loop devices on this machine";
    }
    if (!fuse && !KernelKnows(kind == ImageFileSystem::FatInTheKernel ? "vfat" : "exfat")) {
        return "the kernel has no " + NameOf(kind) + " driver (/proc/filesystems)";
    }
    return {};
}

// The kind as mount's -t names it.
std::string TypeOf(ImageFileSystem kind) {
    // mount wants a hyphen here where NameOf has an underscore; the other kinds that reach this
    // have the same name in both.
    return kind == ImageFileSystem::ExfatThroughFuse ? "exfat-fuse" : NameOf(kind);
}

}  // namespace

std::string NameOf(ImageFileSystem kind) {
    switch (kind) {
        case ImageFileSystem::FatThroughFuse:
            return "fusefat";
        case ImageFileSystem::ExfatThroughFuse:
            return "exfat_fuse";
        case ImageFileSystem::FatInTheKernel:
            return "vfat";
        case ImageFileSystem::ExfatInTheKernel:
            return "exfat";
        case ImageFileSystem::Ext4InTheKernel:
            return "ext4";
    }
    return "?";
}

MountedImage::MountedImage(ImageFileSystem kind) {
    whyNot_ = Missing(kind);
    if (!whyNot_.empty()) return;
    folder_ = MakeTemporaryFolder();
    // folder_ stays set after a failure, so the destructor still removes the half-made image.
    if (!Mount(kind)) mounted_.clear();
}

bool MountedImage::Mount(ImageFileSystem kind) {
    kind_ = kind;
    const std::string image = folder_ + "image";
    const std::string point = folder_ + "mounted";
    std::string output;
    const bool fat =
        kind == ImageFileSystem::FatThroughFuse || kind == ImageFileSystem::FatInTheKernel;
    // The steps below depend on their order: truncate creates the file that mkfs then formats, and
    // the first failure stops the chain with that tool's output kept for whyNot_. -F lets
    // mkfs.ext4 work on a plain file without asking.
    const bool ext4 = kind == ImageFileSystem::Ext4InTheKernel;
    // exFAT and ext4 want a few megabytes; the file stays sparse.
    if (!Run({"truncate", "-s", fat ? "1M" : "4M", image}, output) ||
        !(ext4 ? Run({Tool("mkfs.ext4"), "-q", "-F", image}, output)
               : Run({Tool(fat ? "mkfs.vfat" : "mkfs.exfat"), image}, output)) ||
        mkdir(point.c_str(), 0755) != 0) {
        whyNot_ = "cannot make the image: " + output;
        return false;
    }
    if (!Attach()) return false;
    mounted_ = point + "/";
    return true;
}

// Mounts the image that Mount made at its place.
bool MountedImage::Attach() {
    const std::string image = folder_ + "image";
    const std::string point = folder_ + "mounted";
    const ImageFileSystem kind = kind_;
    std::string output;
    bool done = false;
    switch (kind) {
        case ImageFileSystem::FatThroughFuse:
            done = Run({Tool("fusefat"), "-o", "rw+", image, point}, output);
            break;
        case ImageFileSystem::ExfatThroughFuse:
            done = Run({Tool("mount"), "-t", "exfat-fuse", "-o", "loop", image, point}, output);
            break;
        case ImageFileSystem::FatInTheKernel:
            // With utf8, file names pass between the tests and the driver as UTF-8; mounting again
            // must use the same option.
            done = Run({Tool("mount"), "-t", "vfat", "-o", "loop,utf8", image, point}, output);
            break;
        case ImageFileSystem::ExfatInTheKernel:
            done = Run({Tool("mount"), "-t", "exfat", "-o", "loop", image, point}, output);
            break;
        case ImageFileSystem::Ext4InTheKernel:
            done = Run({Tool("mount"), "-t", "ext4", "-o", "loop", image, point}, output);
            break;
    }
    if (!done) {
        whyNot_ = "cannot mount " + NameOf(kind) + " here: " + output;
        return false;
    }
    // True only for fusefat, which fusermount must unmount. exfat-fuse sits on a loop device and
    // goes the way of the kernel drivers, through umount and the remount by named device.
    fuse_ = kind == ImageFileSystem::FatThroughFuse;
    NoteDevice();
    return true;
}

void MountedImage::Unmount() {
    // Drops the "/" that Mount added, to get the mount point itself. mounted_ must not be empty
    // here, and it is left set: callers that fail to mount again clear it.
    const std::string point = mounted_.substr(0, mounted_.size() - 1);
    // Detached at once if something still holds it, so the image can go.
    if (fuse_) {
        if (!Run({Tool("fusermount"), "-u", point})) Run({Tool("fusermount"), "-uz", point});
    } else if (!Run({Tool("umount"), point})) {
        Run({Tool("umount"), "-l", point});
    }
}

bool MountedImage::MountAgain() {
    if (mounted_.empty()) return false;
    Unmount();
    return MountAgainUnmounted();
}

// Through a loop device of its own whose number is not the one before: a
// loop device that gets that number (the one just freed) holds the image
// meanwhile. "mount -o loop" would take any loop device that holds the
// image already, so the device is named.
bool MountedImage::MountAgainUnmounted() {
    if (fuse_) {
        if (Attach()) return true;
        mounted_.clear();
        return false;
    }
    std::string device;
    std::string output;
    // If the image was on loop0, now free, losetup -f may give loop0 again. Its number equals
    // device_, so it stays attached as a placeholder and the next try gets another, say loop1,
    // which is mounted. Attached devices are kept in loops_ until the destructor, so a later
    // remount finds those numbers taken as well.
    for (int tries = 0; tries < 3 && device.empty(); ++tries) {
        if (!Run({Tool("losetup"), "-f", "--show", folder_ + "image"}, output)) {
            whyNot_ = "cannot hold the image on a loop device: " + output;
            mounted_.clear();
            return false;
        }
        const std::string attached = output.substr(0, output.find('\n'));
        loops_.push_back(attached);
        struct stat info {};
        // st_rdev is the number of the device the node stands for, and a file system on a block
        // device reports that number as st_dev, so the two can be compared.
        if (stat(attached.c_str(), &info) == 0 && info.st_rdev != device_) device = attached;
    }
    const std::string point = folder_ + "mounted";
    // When no try gave a different device, mount is not run and this counts as a failure.
    const bool done = !device.empty() &&
                      (kind_ == ImageFileSystem::FatInTheKernel
                           ? Run({Tool("mount"), "-t", "vfat", "-o", "utf8", device, point}, output)
                           : Run({Tool("mount"), "-t", TypeOf(kind_), device, point}, output));
    if (!done) {
        whyNot_ = "cannot mount " + NameOf(kind_) + " again through another loop device: " + output;
        mounted_.clear();
        return false;
    }
    NoteDevice();
    return true;
}

void MountedImage::NoteDevice() {
    struct stat info {};
    // 0 when the mount point cannot be read; no loop device has that number, so the next remount
    // takes the first one offered.
    device_ = stat((folder_ + "mounted").c_str(), &info) == 0 ? info.st_dev : 0;
}

bool MountedImage::MountAnotherCardLikeIt() {
    if (mounted_.empty()) return false;
    // Refused before anything is unmounted, so the other kinds stay mounted as they were.
    if (kind_ != ImageFileSystem::Ext4InTheKernel) {
        whyNot_ = "only an ext4 image gets a new identity here";
        return false;
    }
    // The image must be unmounted before its file is checked and changed. The forced e2fsck comes
    // first because tune2fs can refuse a new UUID on a file system that was not freshly checked.
    Unmount();
    std::string output;
    if (Tool("tune2fs").empty() || Tool("e2fsck").empty() ||
        !Run({Tool("e2fsck"), "-f", "-p", folder_ + "image"}, output) ||
        !Run({Tool("tune2fs"), "-U", "random", folder_ + "image"}, output)) {
        whyNot_ = "cannot give the image a new UUID (tune2fs): " + output;
        // The image is already unmounted here; clearing this keeps the destructor from unmounting
        // it a second time.
        mounted_.clear();
        return false;
    }
    return MountAgainUnmounted();
}

MountedImage::~MountedImage() {
    // The mount goes first, as it uses a loop device and lies inside folder_; then the loop
    // devices let go of the image, and only then is the folder deleted.
    if (!mounted_.empty()) Unmount();
    for (const std::string& loop : loops_) Run({Tool("losetup"), "-d", loop});
    if (!folder_.empty()) RemoveTree(folder_);
}

}  // namespace velloran::test
