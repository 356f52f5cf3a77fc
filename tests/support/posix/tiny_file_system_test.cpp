// The tests' tiny file system: the size asked for, full when that is used,
// and gone with the object.
#include "support/posix/tiny_file_system.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <string>

namespace velloran::test {
namespace {

bool Mounted(const std::string& folder) {
    std::ifstream mounts("/proc/self/mounts");
    std::string device, point, rest;
    while (mounts >> device >> point && std::getline(mounts, rest)) {
        if (point + "/" == folder) return true;
    }
    return false;
}

TEST(TinyFileSystem, HoldsWhatItsSizeAllowsAndGoesWithTheObject) {
    std::string path;
    {
        const TinyFileSystem tiny(64 * 1024);
        if (!tiny.WhyNot().empty()) GTEST_SKIP() << tiny.WhyNot();
        path = tiny.Path();
        EXPECT_TRUE(Mounted(path));
        struct statvfs size {};
        ASSERT_EQ(statvfs(path.c_str(), &size), 0);
        EXPECT_EQ(size.f_blocks * size.f_frsize, 64u * 1024);

        // A write beyond the size fails for want of room.
        const int fd = open((path + "big").c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
        ASSERT_GE(fd, 0);
        const std::string block(4096, 'x');
        std::size_t written = 0;
        int error = 0;
        for (int i = 0; i < 64 && error == 0; ++i) {
            const ssize_t put = write(fd, block.data(), block.size());
            if (put < 0) error = errno;
            if (put > 0) written += static_cast<std::size_t>(put);
        }
        close(fd);
        EXPECT_EQ(error, ENOSPC);
        EXPECT_LE(written, 64u * 1024);
    }
    EXPECT_FALSE(Mounted(path));
    EXPECT_NE(access(path.c_str(), F_OK), 0);
}

}  // namespace
}  // namespace velloran::test
