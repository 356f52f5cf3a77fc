#pragma once

#include <string>
#include <vector>

#include "core/velloran_core.h"
#include "window_logic/velloran_window_logic.h"

namespace velloran {

// Qt shows a file name that is not valid UTF-8 with replacement characters
// and hands back a path made of those characters. Where the folder holds
// such a name and the chosen one reads the same, the choice may name another
// file than the one the user saw, so the run must not go on.
class AmbiguousChoiceError : public RunError {
public:
    explicit AmbiguousChoiceError(const std::string& name)
        : RunError(TextOf(UiText::AmbiguousChoice, {name})) {}
};

// Raises AmbiguousChoiceError for the first chosen path whose name holds the
// replacement character while its folder holds a name that is not valid
// UTF-8 and reads the same. A name that exists as it reads, with no such
// twin, is a choice like any other.
void RefuseAmbiguousNames(const std::vector<std::string>& paths);

}  // namespace velloran
