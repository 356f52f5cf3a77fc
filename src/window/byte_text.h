#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace velloran {

// Paths and texts cross between Qt and the core through the file-name codec,
// so that a name read from a dialog names the same file on disk.
QString FromBytes(std::string_view bytes);
std::string ToBytes(const QString& text);

}  // namespace velloran
