#pragma once

namespace velloran::cli::platform {

// Whether standard error goes to a terminal (and so to a person who waits).
bool StandardErrorIsTerminal();

}  // namespace velloran::cli::platform
