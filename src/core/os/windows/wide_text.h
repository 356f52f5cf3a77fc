#pragma once

#include <optional>
#include <string>
#include <string_view>

// Names and paths are byte strings throughout the program. On Windows they
// are WTF-8: UTF-8, except that a UTF-16 surrogate that pairs with no other
// (Windows lets a name hold one) is written as the three bytes that UTF-8
// would give its code point. So every name the system gives converts to
// bytes and back without loss, and the wide ("W") calls get exactly the name
// they gave. The conversions happen here, at the calls of the system.
namespace velloran::os {

// The UTF-16 of a wide call, from WTF-8; nullopt for bytes that are no
// WTF-8 (invalid UTF-8, or a surrogate pair written as two code points):
// no name of the system's reads so.
std::optional<std::wstring> WideFromWtf8(std::string_view text);

// UTF-16 to show: WTF-8 without loss (every name the system gave), other
// bytes (invalid UTF-8) as replacement characters, so that a text always
// shows.
std::wstring WideForDisplay(std::string_view text);

// WTF-8 from the UTF-16 of a wide call, without loss.
std::string Wtf8FromWide(std::wstring_view text);

// WTF-8 from text in the system's ANSI code page, as its "A" calls read it.
std::string Wtf8FromAnsi(std::string_view text);

}  // namespace velloran::os
