/*
 * Ends a run on an interrupt or, where one is kept, a failed journal.
 */
#include "front_end_observer.h"

#include "platform/interrupt.h"

namespace velloran::cli {

bool FrontEndObserver::CancelRequested() {
    return platform::InterruptRequested() || (journal_ != nullptr && journal_->failed());
}

}  // namespace velloran::cli
