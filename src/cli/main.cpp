#include <clocale>
#include <cstdio>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "cli/console/console.h"
#include "core/os/process.h"

int main(int argc, char* argv[]) {
    velloran::os::PrepareProcess();
    // The decimal separator of a very long number follows the user's
    // regional settings, as in the window.
    std::setlocale(LC_NUMERIC, "");
    velloran::cli::console::CatchInterrupts();
    velloran::cli::console::TakeClosedOutputAsAnError();
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    return velloran::cli::RunCommandLine(
        arguments, {stdout, stderr, velloran::cli::console::StandardErrorIsTerminal()});
}
