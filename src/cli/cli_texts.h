#pragma once

#include <string>

// The command line's sentences, German, in one place: those of reading
// lists and of expanding wildcards. UTF-8.
namespace velloran::cli {

// A list of --files-from, by its source ("-": standard input), that names
// no file.
std::string ListEmptyText(const std::string& source);
// A UTF-16 list (by its byte order mark) whose length is odd.
std::string ListCutText(const std::string& source);

}  // namespace velloran::cli
