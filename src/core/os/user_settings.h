#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/language.h"

// What the system says of its user: the regional settings, the language,
// the clock, and the folder where Velloran keeps the user's journals.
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

// A moment as the user's clock shows it.
struct LocalTime {
    int year = 0;
    int month = 0;  // 1 to 12
    int day = 0;    // 1 to 31
    int hour = 0;
    int minute = 0;
    int second = 0;
};

// The moment, given in seconds since 1970-01-01 00:00 UTC, in the user's
// time zone; nullopt when the system cannot say.
std::optional<LocalTime> ToLocalTime(std::int64_t secondsSinceEpoch);

// Velloran's folder in the user's state folder, made (for this user only)
// when it is not there: $XDG_STATE_HOME/velloran/ (an absolute
// XDG_STATE_HOME only), else ~/.local/state/velloran/; on Windows the
// folder Velloran in %LOCALAPPDATA%. The path ends in the separator.
//
// Journals are obeyed, so the folder must be one that nobody else could
// have put a journal into: it and each folder above it up to the home
// folder (or the root, for a state folder elsewhere) belong to the user or
// to root and may not be written by their group or by others; above the
// folder itself, a sticky folder such as /tmp will do, since nobody removes
// or renames another user's entry there. On Windows the folder's owner is
// the user, the administrators or the system.
//
// Raises NoStateFolderError when no variable names one, StateFolderMakeError
// (which folder, and why) when it cannot be made, and
// UntrustedStateFolderError when it is not to be trusted.
std::string UserStateFolder();

// Where that folder is, in words for the help: "$XDG_STATE_HOME/velloran
// (sonst ~/.local/state/velloran)"; on Windows "%LOCALAPPDATA%\Velloran".
std::string StateFolderInWords();

}  // namespace velloran::os
