#pragma once

#include <string>

#include "core/text/language.h"

namespace velloran::os {

// The decimal separator of the user's regional settings (on Linux the
// numeric locale, LC_NUMERIC), usually "," or "."; never empty.
std::string DecimalSeparator();

// The thousands separator of the user's regional settings, in UTF-8 as the
// window's texts are: "1.234" in Germany, "1,234" in the USA. Where the
// settings have none (the C locale), "." as German texts write it.
std::string ThousandsSeparator();

// The language the user reads: on Linux the first of LANGUAGE (its first
// entry), LC_ALL, LC_MESSAGES and LANG that is set, as gettext looks them
// up; German where none is; on Windows the user's language of the system's
// own texts (GetUserDefaultUILanguage). Read through UserLanguage(), once.
Language SystemLanguage();

}  // namespace velloran::os
