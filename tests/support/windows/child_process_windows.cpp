#include <string>

#include "support/child_process.h"

// The tests that need a child process of their own (another user, a file
// size limit) are Linux only; they are skipped before they get here.
namespace velloran::test {

std::string RunInChildProcess(const std::function<std::string()>&, unsigned) {
    return "no child processes on this system";
}

bool DropRootPrivileges() {
    return false;
}

}  // namespace velloran::test
