#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace velloran::cli {

// Appends every byte of the stream up to its end. False on a read error (a
// folder in place of a file, a device that fails).
bool ReadWholeStream(std::FILE* stream, std::string& bytes);

// The same for the file at path; false also when it cannot be opened.
bool ReadWholeFile(const std::string& path, std::string& bytes);

// The list of --files-from: one path per line, or with -0 per zero byte.
// The paths of a list, byte for byte: each ends at the separator (LF, or a
// zero byte) or at the end of the list. Nothing is trimmed or converted: a
// CR before the LF belongs to the name where the system lets a name end so
// (Linux); on Windows, where no name does, it is part of the line end. An empty
// entry (a blank line, or the separator at the very end) names no file and
// is passed over.
std::vector<std::string> SplitPathList(std::string_view list, char separator);

// The list's text as the program holds paths, by the mark at its start (a
// byte order mark, as Windows editors and PowerShell write one): a UTF-8
// list without its mark; a UTF-16 one, little or big endian, as UTF-8 (an
// unpaired surrogate, which a Windows name may hold, as WTF-8 writes it).
// A list without a mark is taken byte for byte. Raises RunError for a
// UTF-16 list that ends in the middle of a code unit; `source` names the
// list there.
std::string TextOfList(std::string bytes, const std::string& source);

// Reads the list from the file, or from standard input for "-", as its text
// (TextOfList) and splits it. Raises EFOpenError when it cannot be opened or
// read, and RunError when it names no file.
std::vector<std::string> ReadPathList(const std::string& source, char separator);

}  // namespace velloran::cli
