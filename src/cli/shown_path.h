#pragma once

#include <string>
#include <string_view>

namespace velloran::cli {

// A path or a name as the dry run, the messages and the history write it:
// one field of a line, from which its bytes can be read back.
//
// Where the backslash may be part of a name (Linux), exactly as the journal
// writes it (EscapeName): a backslash as "\\", a control character, DEL, a
// C1 control and a byte that is no UTF-8 as "\xHH".
//
// Where the backslash separates folders and no name holds one (Windows), a
// path reads as its user types it: C:\Fotos\Übung\img1.jpg, as it is. One
// that holds a character of the second kind (a path of a list with a tab,
// a name with DEL or an unpaired surrogate), or that begins with a double
// quote, which no name does, is written in double quotes with the
// journal's escapes inside and a quote as "\x22":
// "C:\\Fotos\\a\x7Fb.jpg". A field that begins with a quote is thus always
// of this kind, and every other one is the path itself.
std::string ShownPath(std::string_view bytes);

}  // namespace velloran::cli
