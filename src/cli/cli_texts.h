#pragma once

#include <string>

// The command line's sentences of its newer parts, German, in one place.
// UTF-8.
namespace velloran::cli {

// A UTF-16 list (by its byte order mark) whose length is odd; `list` as
// the messages name it ("Die Liste liste.txt").
std::string ListCutText(const std::string& list);

}  // namespace velloran::cli
