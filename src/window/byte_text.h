#pragma once

#include <QString>
#include <string>

namespace velloran {

// Paths and texts cross between Qt and the core through the file-name codec,
// so that a name read from a dialog names the same file on disk.
QString FromBytes(const std::string& bytes);
std::string ToBytes(const QString& text);

}  // namespace velloran
