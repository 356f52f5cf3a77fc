/*
 * Flushes what the system holds for the file; bytes still in the stream's buffer need fflush
 * first.
 */
#include <io.h>
#include <windows.h>

#include "core/os/file_sync.h"

namespace velloran::os {

bool SyncFile(std::FILE* file) {
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(file)));
    return handle != INVALID_HANDLE_VALUE && FlushFileBuffers(handle) != 0;
}

}  // namespace velloran::os
