#include "cli/console/console.h"

namespace velloran::cli::console {

// The shell has expanded the wildcards; a "*" that reaches the program was
// quoted, and names a file of that name.
std::vector<std::string> ExpandFileArguments(const std::vector<std::string>& arguments) {
    return arguments;
}

}  // namespace velloran::cli::console
