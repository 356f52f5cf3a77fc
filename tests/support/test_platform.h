#pragma once

#include <gtest/gtest.h>

#include <set>
#include <string>

// What the tests need of the operating system beyond the core's own calls.
// CMake picks the implementation; names are byte strings, as in the core.
namespace velloran::test {

// Which system the tests run on, for the few tests that mean something on
// one system only.
bool OnLinux();
bool OnWindows();
// True under Wine, which differs from Windows in a few documented ways.
bool UnderWine();

// A fresh folder under the system's temporary folder; its path ends with the
// folder separator.
std::string MakeTemporaryFolder();
// Removes the folder with everything in it, whatever its permissions.
void RemoveTree(const std::string& folder);
bool WriteWholeFile(const std::string& path, const std::string& content);
bool ReadWholeFile(const std::string& path, std::string& content);
bool MakeFolder(const std::string& path);
// The names in the folder (not "." and "..").
std::set<std::string> NamesIn(const std::string& folder);
// The process's current folder, and a move to another; false when the
// folder cannot be entered.
std::string CurrentFolderPath();
bool EnterFolder(const std::string& path);

// Linux only: symbolic links and permission bits.
bool MakeLink(const std::string& path, const std::string& target);
bool MakeFifo(const std::string& path);
bool IsLink(const std::string& path);
bool SetPermissions(const std::string& path, unsigned mode);
unsigned PermissionsOf(const std::string& path);
// Hands the file or folder to the user and group (numbers), as only root
// may; false when the process may not.
bool ChangeOwner(const std::string& path, unsigned user, unsigned group);
// The numbers of the unprivileged user and group (nobody, nogroup), and of
// a group that root is no member of (users).
inline constexpr unsigned kNobody = 65534;
inline constexpr unsigned kUsersGroup = 100;
// Linux only: limits the size of files this process writes. A write beyond
// the limit kills the process, unless it ignores SIGXFSZ as our programs do.
bool LimitFileSize(unsigned long bytes);

// Windows only: the read-only attribute, which holds for every user; the
// hidden attribute, which Explorer and cmd honour.
bool SetReadOnlyAttribute(const std::string& path, bool readOnly);
bool SetHiddenAttribute(const std::string& path);
// A file that nobody may write, root included, as each system marks it: no
// write permission bit for anyone, or the read-only attribute.
bool MakeReadOnly(const std::string& path);

// Moves the process to another folder for the life of the object.
class CurrentFolder {
public:
    explicit CurrentFolder(const std::string& path) : previous_(CurrentFolderPath()) {
        EXPECT_TRUE(EnterFolder(path)) << path;
    }
    ~CurrentFolder() { EXPECT_TRUE(EnterFolder(previous_)); }
    CurrentFolder(const CurrentFolder&) = delete;
    CurrentFolder& operator=(const CurrentFolder&) = delete;

private:
    std::string previous_;
};

}  // namespace velloran::test

// Ends a test that only means something on one system, with the reason.
#define VELLORAN_LINUX_ONLY(reason) \
    if (!::velloran::test::OnLinux()) GTEST_SKIP() << "Linux only: " << (reason)
#define VELLORAN_WINDOWS_ONLY(reason) \
    if (!::velloran::test::OnWindows()) GTEST_SKIP() << "Windows only: " << (reason)
