#pragma once

#include <string>
#include <string_view>

namespace velloran {

// The log pane's text as a text file holds it: every line ended by
// `lineEnd` (the system's), the pane's line breaks ("\n" or "\r\n") as they
// come; the empty line after the last line break is no line of its own.
std::string LogFileText(std::string_view paneText, std::string_view lineEnd);

}  // namespace velloran
