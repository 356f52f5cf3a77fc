#include "core/os/process.h"

namespace velloran::os {

void PrepareProcess() {
    // No signal ends a Windows program for a large write.
}

}  // namespace velloran::os
