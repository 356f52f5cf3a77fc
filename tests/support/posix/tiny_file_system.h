#pragma once

#include <cstddef>
#include <string>

// A file system of a given small size, for tests of a full disk (a state
// folder whose journal runs out of room). Linux only, and only where the
// process may mount (root): the tests that use it skip elsewhere.
namespace velloran::test {

// A tmpfs of `bytes` (rounded up to whole pages by the kernel) mounted on a
// fresh temporary folder for the life of the object; unmounted and removed
// with everything in it when the object goes, also when a test fails.
class TinyFileSystem {
public:
    explicit TinyFileSystem(std::size_t bytes);
    ~TinyFileSystem();
    TinyFileSystem(const TinyFileSystem&) = delete;
    TinyFileSystem& operator=(const TinyFileSystem&) = delete;

    // Why this machine cannot mount it (not root, no tmpfs); empty when it
    // is mounted.
    const std::string& WhyNot() const { return whyNot_; }
    // The mounted folder, ending in "/".
    const std::string& Path() const { return mounted_; }

private:
    std::string folder_;   // the mount point
    std::string mounted_;  // set once mounted
    std::string whyNot_;
};

}  // namespace velloran::test
