#pragma once

#include <functional>
#include <string>

namespace velloran::test {

// Runs task in a forked copy of the test process and returns the text it
// returned (or a note of how it failed). Whatever the task changes in its own
// process (user, limits, signals) goes away with the child; what it does on
// disk stays for the test to inspect. A child that is not done after
// secondsAllowed (0: no limit) is ended, so that a call that blocks fails
// the test instead of hanging it.
std::string RunInChildProcess(const std::function<std::string()>& task,
                              unsigned secondsAllowed = 0);

// Turns a process running as root into the unprivileged user "nobody", so
// that permission bits hold for it. Does nothing for any other user. Returns
// false when the switch fails.
bool DropRootPrivileges();

}  // namespace velloran::test
