#include "cli/program.h"

#include <clocale>
#include <cstdio>

#include "cli/commands.h"
#include "cli/console/console.h"
#include "core/velloran_core.h"

namespace velloran::cli {

int RunProgram(const std::vector<std::string>& arguments) {
    os::PrepareProcess();
    // The command line's catalogue is German alone so far: the core's
    // words it prints (progress, counts, errors) follow it, whatever the
    // system's language, so that no line mixes two languages.
    ChooseLanguage(Language::German);
    // The decimal separator of a very long number follows the user's
    // regional settings, as in the window.
    std::setlocale(LC_NUMERIC, "");
    console::UseBinaryStreams();
    console::CatchInterrupts();
    console::TakeClosedOutputAsAnError();
    return RunCommandLine(arguments, {stdout, stderr, console::StandardErrorIsTerminal()});
}

}  // namespace velloran::cli
