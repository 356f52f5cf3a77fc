#include <string>
#include <vector>

#include "cli/program.h"
#include "core/os/windows/wide_text.h"

// Windows hands the arguments over as UTF-16: every name arrives whole,
// whatever the ANSI code page, and goes on as WTF-8.
int wmain(int argc, wchar_t* argv[]) {
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i) arguments.push_back(velloran::os::Wtf8FromWide(argv[i]));
    return velloran::cli::RunProgram(arguments);
}
