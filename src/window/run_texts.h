#pragma once

#include <QString>
#include <cstddef>
#include <string>

// The German texts that a run shows besides the core's log lines.
namespace velloran {

// "1.234 von 100.000 Dateien": how far the run is.
QString ProgressText(std::size_t done, std::size_t total);
// Before the first progress (the files are read, the plan is made).
QString PreparingText();
// After "Abbrechen", until the core reaches a point where it may stop.
QString CancellingText();
QString CancelButtonText();

// The log's last line after a cancelled run: how many of the run's files
// the cancel left as they were.
std::string CancelLine(std::size_t untouched, std::size_t total);

}  // namespace velloran
