#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "core/journal/run_journal.h"
#include "core/run/executor.h"

namespace velloran {

// Writes a run's renames into its journal before they happen, in batches
// that grow as the run goes (each batch is one sync), and passes every call
// on to the front end's observer.
class JournalingObserver : public ObserverLayer {
public:
    // The first batch is small, so that the first renames do not wait; each
    // next one twice the size, up to the largest. A sync costs this machine
    // about 0.4 ms plus the time to write the batch out; from a few thousand
    // renames on, the batches are large enough that the syncs cost little
    // beside the renames themselves.
    static constexpr std::size_t kFirstBatch = 64;
    static constexpr std::size_t kLargestBatch = 16384;

    // stopAtFailure: the first rename that the system refuses ends the run
    // at the next point where it may end (all or nothing).
    JournalingObserver(RunJournal& journal, RunObserver& next, bool stopAtFailure = false)
        : ObserverLayer(next), journal_(journal), stopAtFailure_(stopAtFailure) {}

    bool Announce(std::size_t first, const std::vector<RenameStep>& steps) override;
    std::size_t AnnounceAhead() override { return batch_; }
    bool AnnounceClaims(std::size_t number, std::size_t count) override;
    void NotDone(std::size_t first, std::size_t count, SystemError error) override;
    bool CancelRequested() override { return renameFailed_ || next_.CancelRequested(); }
    // Raises RunError when the lines cannot be put on the disk: the index
    // must not lose lines that the journal does not hold.
    void IndexRewriting(const CacheIndex& index, const std::vector<IndexLineSpan>& removed,
                        std::string_view newText) override;

    // Whether the run stopped because a rename was refused (stopAtFailure).
    bool StoppedAtFailure() const { return renameFailed_; }
    // The batch that the journal could not take (from its first rename, how
    // many): none of it was done.
    std::optional<std::pair<std::size_t, std::size_t>> Unannounced() const {
        return unannounced_;
    }

    // An undo goes on where its journal cannot be written (a full disk): it
    // decides from the disk, and what it cannot record the next undo finds
    // on the disk as well. A run stops instead: its renames would be known
    // nowhere.
    void GoOnWithoutRecords() { mustRecord_ = false; }

private:
    RunJournal& journal_;
    bool stopAtFailure_;
    bool renameFailed_ = false;
    bool mustRecord_ = true;
    std::size_t batch_ = kFirstBatch;
    std::optional<std::pair<std::size_t, std::size_t>> unannounced_;
};

}  // namespace velloran
