#include <clocale>
#include <cstdio>
#include <string>
#include <vector>

#include "commands.h"
#include "platform/interrupt.h"
#include "platform/process.h"
#include "platform/terminal.h"

int main(int argc, char* argv[]) {
    velloran::platform::PrepareProcess();
    // The decimal separator of a very long number follows the user's
    // regional settings, as in the window.
    std::setlocale(LC_NUMERIC, "");
    velloran::cli::platform::CatchInterrupts();
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    return velloran::cli::RunCommandLine(
        arguments, {stdout, stderr, velloran::cli::platform::StandardErrorIsTerminal()});
}
