/*
 * Puts the journal in front of the next observer: the calls here write their lines first and pass
 * the call on afterwards, unless a failed journal holds it back.
 */
#include "core/journal/journaling_observer.h"

#include <algorithm>

#include "core/core_texts.h"
#include "core/errors.h"

namespace velloran {

bool JournalingObserver::Announce(std::size_t first, const std::vector<RenameStep>& steps) {
    if (!journal_.Announce(first, steps) && mustRecord_) {
        // Kept for Unannounced; the next observer never hears of this batch.
        unannounced_.emplace(first, steps.size());
        return false;
    }
    // From 64 the size goes 128, 256 and so on, and stays at 16384 after the eighth doubling.
    batch_ = std::min(batch_ * 2, kLargestBatch);
    return next_.Announce(first, steps);
}

bool JournalingObserver::AnnounceClaims(std::size_t number, std::size_t count) {
    return (journal_.AnnounceClaims(number, count) || !mustRecord_) &&
           next_.AnnounceClaims(number, count);
}

void JournalingObserver::NotDone(std::size_t first, std::size_t count, SystemError error) {
    journal_.NotDone(first, count);
    // Renames left undone without a system error do not end the run.
    if (error != kNoError && stopAtFailure_) renameFailed_ = true;
    next_.NotDone(first, count, error);
}

void JournalingObserver::IndexRewriting(const CacheIndex& index,
                                        const std::vector<IndexLineSpan>& removed,
                                        std::string_view newText) {
    if (!journal_.IndexRewriting(index, removed, newText)) {
        throw RunError(TextOf(CoreText::JournalStoppedIndexStays, {journal_.Path()}));
    }
    next_.IndexRewriting(index, removed, newText);
}

}  // namespace velloran
