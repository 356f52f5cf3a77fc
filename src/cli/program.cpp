#include "cli/program.h"

#include <clocale>
#include <cstdio>

#include "cli/commands.h"
#include "cli/console/console.h"
#include "core/velloran_core.h"

namespace velloran::cli {

int RunProgram(const std::vector<std::string>& arguments) {
    os::PrepareProcess();
    // The system's language, read once here, before the handler of Ctrl+C
    // (which may read no setting) can need its text.
    UserLanguage();
    // The decimal separator of a very long number follows the user's
    // regional settings, as in the window.
    std::setlocale(LC_NUMERIC, "");
    console::UseBinaryStreams();
    console::CatchInterrupts();
    console::TakeClosedOutputAsAnError();
    return RunCommandLine(arguments, {stdout, stderr, console::StandardErrorIsTerminal()});
}

}  // namespace velloran::cli
