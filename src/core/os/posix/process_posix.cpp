/*
 * With SIGXFSZ ignored, a write past the size limit returns EFBIG.
 */
#include <csignal>

#include "core/os/process.h"

namespace velloran::os {

void PrepareProcess() {
    std::signal(SIGXFSZ, SIG_IGN);
}

}  // namespace velloran::os
