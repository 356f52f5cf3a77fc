/*
 * Writes a path as one field, plain or quoted, by the system's folder separator.
 */
#include "cli/shown_path.h"

#include "core/velloran_core.h"

namespace velloran::cli {

namespace {

// The text EscapeName gives when the backslashes are its only escapes.
std::string WithBackslashesDoubled(std::string_view bytes) {
    std::string doubled;
    doubled.reserve(bytes.size());
    for (const char c : bytes) {
        doubled += c;
        if (c == '\\') doubled += '\\';
    }
    return doubled;
}

}  // namespace

std::string ShownPath(std::string_view bytes) {
    const std::string escaped = EscapeName(bytes);
    if (os::FolderSeparator() != '\\') return escaped;
    // Equal texts mean that EscapeName changed nothing but backslashes: C:\a passes as it is, a
    // tab in the name leads to the quotes.
    if (!bytes.starts_with('"') && escaped == WithBackslashesDoubled(bytes)) {
        return std::string(bytes);
    }
    std::string quoted(1, '"');
    for (const char c : escaped) {
        // Leaves the two enclosing quotes as the only bare ones in the field.
        if (c == '"') {
            quoted += "\\x22";
        } else {
            quoted += c;
        }
    }
    quoted += '"';
    return quoted;
}

}  // namespace velloran::cli
