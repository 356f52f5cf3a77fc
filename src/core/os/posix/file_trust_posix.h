#pragma once

#include <sys/stat.h>

#include <optional>
#include <string>

#include "core/errors.h"

// Who could have written a file or folder, from its owner and permission
// bits, as ssh judges the files it trusts with keys.
namespace velloran::os {

// Why someone else than this user and root could have written what `info`
// describes (found at `path`); nullopt when only they could: it belongs to
// one of them, and neither its group (unless the group is the user's own
// alone) nor others may write it.
// Where `stickyWillDo`, a folder that others may write is trusted when it is
// sticky (/tmp): there nobody removes or renames another user's entry.
std::optional<Distrust> DistrustOf(const struct stat& info, const std::string& path,
                                   bool stickyWillDo = false);

// What the mode says stands there, for a file that is no regular file.
FileKind KindOf(mode_t mode);

}  // namespace velloran::os
