#pragma once

#include <string>

namespace velloran::cli {

// What --help prints.
std::string HelpText();
// What --version prints: "velloran-cli " and the project's version.
std::string VersionText();

}  // namespace velloran::cli
