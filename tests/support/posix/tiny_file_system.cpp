#include "support/posix/tiny_file_system.h"

#include <sys/mount.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "support/test_platform.h"

namespace velloran::test {

TinyFileSystem::TinyFileSystem(std::size_t bytes) : folder_(MakeTemporaryFolder()) {
    const std::string options = "size=" + std::to_string(bytes) + ",mode=0700";
    if (mount("tmpfs", folder_.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) != 0) {
        whyNot_ = std::string("cannot mount a tmpfs here (") + std::strerror(errno) +
                  "); only root may mount";
        return;
    }
    mounted_ = folder_;
}

TinyFileSystem::~TinyFileSystem() {
    // A file still open in it keeps it busy: it goes once that is closed.
    if (!mounted_.empty() && umount2(mounted_.c_str(), 0) != 0) {
        umount2(mounted_.c_str(), MNT_DETACH);
    }
    RemoveTree(folder_);
}

}  // namespace velloran::test
