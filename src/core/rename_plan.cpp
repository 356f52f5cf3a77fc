#include "rename_plan.h"

#include <cstddef>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "number_locator.h"
#include "platform/file_system.h"

namespace velloran {

namespace {

constexpr std::size_t kNone = static_cast<std::size_t>(-1);

// One pair of the plan with the names it needs on disk, all made before
// anything is touched, so that nothing between two renames can throw.
struct Move {
    std::string source;      // full present path
    std::string sourceName;  // bare present name, to move back under
    std::string target;      // full new path
    std::string newName;     // bare new name
};

// How many temporary names a cycle tries before it gives up.
constexpr int kParkingTries = 100;

class RenameRun {
public:
    explicit RenameRun(const std::vector<PlannedRename>& plan)
        : plan_(plan), outcomes_(plan.size(), RenameOutcome::Failed), state_(plan.size()) {}

    std::vector<RenameOutcome> run() {
        prepare();
        for (std::size_t first = 0; first < plan_.size(); ++first) {
            if (state_[first] == State::Pending) carryOutChainFrom(first);
        }
        return std::move(outcomes_);
    }

private:
    enum class State { Pending, Walking, Done };

    void prepare() {
        moves_.reserve(plan_.size());
        for (std::size_t i = 0; i < plan_.size(); ++i) {
            const PathParts parts = StripFolder(plan_[i].OldPath);
            moves_.push_back(
                {plan_[i].OldPath, parts.Name, parts.Folder + plan_[i].NewName, plan_[i].NewName});
            if (parts.Name == plan_[i].NewName) {
                outcomes_[i] = RenameOutcome::AlreadyNamed;
                state_[i] = State::Done;
            } else {
                // A file chosen twice moves once; its later pairs fail on disk.
                bySource_.emplace(plan_[i].OldPath, i);
            }
        }
    }

    // The pending pair whose present path is the new path of pair i: it has
    // to move away first.
    std::size_t blockerOf(std::size_t i) const {
        const auto found = bySource_.find(moves_[i].target);
        return found == bySource_.end() || found->second == i ? kNone : found->second;
    }

    // Follows the pairs that stand in each other's way from `first` on, then
    // renames them from the far end back, so every name is free when it is
    // needed. A chain that runs back into itself is a cycle.
    void carryOutChainFrom(std::size_t first) {
        std::vector<std::size_t> chain;
        std::size_t cycleStart = kNone;
        for (std::size_t i = first;;) {
            state_[i] = State::Walking;
            chain.push_back(i);
            const std::size_t next = blockerOf(i);
            if (next == kNone || state_[next] == State::Done) break;
            if (state_[next] == State::Walking) {
                for (cycleStart = 0; chain[cycleStart] != next; ++cycleStart) {
                }
                break;
            }
            i = next;
        }
        std::size_t end = chain.size();
        if (cycleStart != kNone) {
            carryOutCycle({chain.begin() + static_cast<std::ptrdiff_t>(cycleStart), chain.end()});
            end = cycleStart;
        }
        while (end > 0) renameOne(chain[--end]);
        for (const std::size_t i : chain) state_[i] = State::Done;
    }

    void renameOne(std::size_t i) {
        outcomes_[i] = platform::RenameOnDisk(moves_[i].source, moves_[i].newName)
                           ? RenameOutcome::Renamed
                           : RenameOutcome::Failed;
    }

    // Each member's new name is the next member's present name, the last
    // one's is the first one's. The first steps aside under a temporary name,
    // the others follow from the end, and the first takes its new name last.
    // All or nothing: a failure undoes what was done, so every member keeps
    // its own name.
    void carryOutCycle(const std::vector<std::size_t>& members) {
        const Move& parked = moves_[members.front()];
        const std::string folder = StripFolder(parked.source).Folder;
        std::optional<std::string> parkedAt;
        for (int attempt = 1; attempt <= kParkingTries && !parkedAt; ++attempt) {
            const std::string name = ".velloran-cycle-" + std::to_string(attempt) + ".tmp";
            std::string path = folder + name;
            if (platform::RenameOnDisk(parked.source, name)) parkedAt = std::move(path);
        }
        if (!parkedAt) return;  // every member stays Failed, nothing moved

        std::size_t done = members.size();
        while (done > 1 && platform::RenameOnDisk(moves_[members[done - 1]].source,
                                                  moves_[members[done - 1]].newName)) {
            --done;
        }
        if (done == 1 && platform::RenameOnDisk(*parkedAt, parked.newName)) {
            for (const std::size_t i : members) outcomes_[i] = RenameOutcome::Renamed;
            return;
        }
        for (std::size_t undo = done; undo < members.size(); ++undo) {
            const Move& move = moves_[members[undo]];
            platform::RenameOnDisk(move.target, move.sourceName);
        }
        platform::RenameOnDisk(*parkedAt, parked.sourceName);
    }

    const std::vector<PlannedRename>& plan_;
    std::vector<RenameOutcome> outcomes_;
    std::vector<State> state_;
    std::vector<Move> moves_;
    std::unordered_map<std::string, std::size_t> bySource_;
};

}  // namespace

std::vector<RenameOutcome> CarryOutRenames(const std::vector<PlannedRename>& plan) {
    return RenameRun(plan).run();
}

void LogRenameOutcome(Log& log, const std::string& newName, RenameOutcome outcome) {
    if (outcome == RenameOutcome::Failed) {
        log.AddLogLine("couldnt be renamed to");
        log.AddLogLine(newName);
    } else {
        log.AddLogLine("===> " + newName);
    }
}

}  // namespace velloran
