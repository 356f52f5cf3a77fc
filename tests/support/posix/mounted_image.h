#pragma once

#include <string>
#include <vector>

// File systems of cards and sticks, mounted from a small image for a test.
// Linux only: the tests that use them skip elsewhere.
namespace velloran::test {

enum class ImageFileSystem {
    FatThroughFuse,    // fusefat
    ExfatThroughFuse,  // exfat-fuse, on a loop device
    FatInTheKernel,    // vfat, on a loop device
    ExfatInTheKernel,  // exfat, on a loop device
    Ext4InTheKernel,   // ext4, on a loop device
};

// A fresh image of a few megabytes, formatted and mounted in a temporary
// folder for the life of the object; unmounted and removed with everything
// in it when the object goes, also when a test fails.
class MountedImage {
public:
    explicit MountedImage(ImageFileSystem kind);
    ~MountedImage();
    MountedImage(const MountedImage&) = delete;
    MountedImage& operator=(const MountedImage&) = delete;

    // Why this machine cannot mount it (no /dev/fuse, no loop devices, no
    // driver, a tool missing); empty when it is mounted.
    const std::string& WhyNot() const { return whyNot_; }
    // The mounted folder, ending in "/".
    const std::string& Path() const { return mounted_; }

    // Unmounts the image and mounts it again at the same place, as a card
    // that is plugged in again: through another loop device where it has
    // one, so the device number changes; FUSE numbers its files anew. False
    // (with WhyNot) when it cannot.
    bool MountAgain();
    // The same, but the image gets a new identity first (ext4: a new UUID):
    // another card laid out alike, each file with its number, size and time,
    // put in at the same place. False (with WhyNot) for the other kinds.
    bool MountAnotherCardLikeIt();

private:
    bool Mount(ImageFileSystem kind);
    bool Attach();
    void Unmount();
    bool MountAgainUnmounted();
    void NoteDevice();

    std::string folder_;   // holds the image and the mount point
    std::string mounted_;  // set once mounted
    ImageFileSystem kind_ = ImageFileSystem::FatThroughFuse;
    bool fuse_ = false;
    // The loop devices set up for mounting again (one of them may only hold
    // the image, so that the mount gets a device number of its own).
    std::vector<std::string> loops_;
    unsigned long device_ = 0;  // the mounted file system's, when last mounted
    std::string whyNot_;
};

// The file system's name as its tools and the tests' output call it.
std::string NameOf(ImageFileSystem kind);

}  // namespace velloran::test
