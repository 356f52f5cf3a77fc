/*
 * Answers with the slash that POSIX paths use, a constant needing no system call.
 */
#include "core/os/folder_separator.h"

namespace velloran::os {

char FolderSeparator() {
    return '/';
}

}  // namespace velloran::os
