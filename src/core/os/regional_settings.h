#pragma once

#include <string>

namespace velloran::os {

// The decimal separator of the user's regional settings (on Linux the
// numeric locale, LC_NUMERIC), usually "," or "."; never empty.
std::string DecimalSeparator();

// The thousands separator of the user's regional settings, in UTF-8 as the
// window's texts are: "1.234" in Germany, "1,234" in the USA. Where the
// settings have none (the C locale), "." as German texts write it.
std::string ThousandsSeparator();

}  // namespace velloran::os
