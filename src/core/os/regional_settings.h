#pragma once

#include <string>

namespace velloran::os {

// The decimal separator of the user's regional settings (on Linux the
// numeric locale, LC_NUMERIC), usually "," or "."; never empty.
std::string DecimalSeparator();

}  // namespace velloran::os
