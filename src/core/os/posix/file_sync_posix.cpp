/*
 * Passes the stream's descriptor to fsync, which cannot see bytes still in the stdio buffer.
 */
#include <unistd.h>

#include "core/os/file_sync.h"

namespace velloran::os {

bool SyncFile(std::FILE* file) {
    return fsync(fileno(file)) == 0;
}

}  // namespace velloran::os
