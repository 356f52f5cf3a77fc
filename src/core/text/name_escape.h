#pragma once

#include <optional>
#include <string>
#include <string_view>

// How the journal and the dry run write names: any bytes, one field of a
// tab-separated line. A backslash becomes "\\"; a control character, a tab
// and a line break among them, DEL, a C1 control and every byte that is not
// part of valid UTF-8 become "\xHH" (two upper-case hex digits). Everything
// else, text in any script included, stays as it is, so that the lines read
// as plain text and a text editor does not mangle them.
namespace velloran {

std::string EscapeName(std::string_view bytes);

// The bytes back. Accepts raw bytes as well (a journal edited by hand);
// nullopt for a backslash that starts neither escape.
std::optional<std::string> UnescapeName(std::string_view text);

}  // namespace velloran
