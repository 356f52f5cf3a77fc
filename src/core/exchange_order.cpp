#include "exchange_order.h"

#include <algorithm>
#include <cstddef>
#include <deque>
#include <vector>

// Why this gives the exchange sort's order without its n^2/2 comparisons.
//
// When all keys differ, the sorted order is unique, so any sort will do. For
// equal keys, fix one key v and call the records below it L, those equal to
// it E and those above it G. Where the E records end, and in which order,
// depends only on this three-way pattern, so every group of equal keys can be
// followed on its own. Let z be the number of L records: they end at
// 0..z-1 and the E records right after them.
//
// Pass k scans from the right and exchanges the holder of k with every record
// that is strictly smaller than the holder of the moment: one pass shifts the
// chain of right-to-left strict minima by one place. With three classes the
// chain has at most two links, which gives two phases.
//
// Passes 0..z-1 bring every L to the front. Call 0..z-1 the front and z..n-1
// the back; the back holds as many L records (m) as the front holds others.
// The front is read in order; its i-th non-L record (step i) changes place
// with the i-th L of the back counted from the right, at position q(i):
//  - an E lands on q(i);
//  - a G lets the rightmost E right of q(i), if there is one, land on q(i)
//    and takes that E's old place; else the G lands on q(i) itself.
// So the E records right of q(i), in position order, form a deque: an E of the
// back joins at the left end once the steps have passed below it, an E of the
// front joins at the left end at its own step, and every G step moves the
// right end to the left end. A run of G steps is a rotation.
//
// From pass z on no L is left behind k: an E at k stays, a G at k changes
// place with the rightmost E. Walking the positions z, z+1, ... the group is
// read off by taking the leftmost E when it sits at the position, else the
// rightmost one.
//
// Cost: a sort, a counting tree over positions, and for each group of t > 1
// equal keys O(t log n) plus its G runs, each at most t steps long.

namespace velloran {

namespace {

// Which positions hold a record of a smaller key: counts them below a
// position and finds the k-th of them, both in O(log n).
class PositionCounter {
public:
    explicit PositionCounter(std::size_t size) : tree_(size + 1, 0) {
        while (topBit_ * 2 <= size) topBit_ *= 2;
    }

    void mark(std::size_t position) {
        for (std::size_t i = position + 1; i < tree_.size(); i += i & (~i + 1)) ++tree_[i];
    }

    // Marked positions below position.
    std::size_t countBelow(std::size_t position) const {
        std::size_t count = 0;
        for (std::size_t i = position; i > 0; i -= i & (~i + 1)) count += tree_[i];
        return count;
    }

    // The position of the k-th marked position from the left, k from 1.
    std::size_t select(std::size_t k) const {
        std::size_t index = 0;
        for (std::size_t bit = topBit_; bit > 0; bit /= 2) {
            if (index + bit < tree_.size() && tree_[index + bit] < k) {
                index += bit;
                k -= tree_[index];
            }
        }
        return index;  // the tree counts from 1, so this is the 0-based position
    }

private:
    std::vector<std::size_t> tree_;
    std::size_t topBit_ = 1;
};

// An E record on its way: where it sits is either a position, or the step
// whose L it took, which becomes a position only at the end.
struct Traveller {
    std::size_t record;
    bool atStep;
    std::size_t where;
};

// Something that puts an E record at the left end of the deque.
struct Arrival {
    std::size_t step;
    bool fromBack;  // a back record reached by the steps, else a front record's step
    std::size_t record;
};

bool ArrivesEarlier(const Arrival& a, const Arrival& b) {
    if (a.step != b.step) return a.step < b.step;
    // Back records reached before a step join before that step's own record,
    // and the rightmost of them first, so that the deque keeps position order.
    if (a.fromBack != b.fromBack) return a.fromBack;
    return a.record > b.record;
}

class GroupFollower {
public:
    GroupFollower(std::size_t lowerCount, const PositionCounter& lower)
        : lowerCount_(lowerCount),
          lower_(lower),
          steps_(lowerCount - lower.countBelow(lowerCount)) {}

    // members: the starting positions of the group's records, ascending.
    // Returns them in the order in which they end at lowerCount, lowerCount+1...
    std::vector<std::size_t> follow(const std::vector<std::size_t>& members) {
        std::vector<std::size_t> unreached;
        std::vector<Arrival> arrivals;
        for (const std::size_t position : members) {
            if (position < lowerCount_) {
                arrivals.push_back({1 + position - lower_.countBelow(position), false, position});
            } else {
                const std::size_t step = lowerCount_ - lower_.countBelow(position) + 1;
                if (step > steps_) {
                    unreached.push_back(position);
                } else {
                    arrivals.push_back({step, true, position});
                }
            }
        }
        std::sort(arrivals.begin(), arrivals.end(), ArrivesEarlier);
        for (const Arrival& arrival : arrivals) {
            runOtherSteps(arrival.step - 1);
            if (arrival.fromBack) {
                deque_.push_front({arrival.record, false, arrival.record});
            } else {
                deque_.push_front({arrival.record, true, arrival.step});
                stepsDone_ = arrival.step;
            }
        }
        runOtherSteps(steps_);
        return readOff(unreached);
    }

private:
    // The steps after stepsDone_ up to last are all G steps: each moves the
    // right end of the deque to the left end, onto that step's L position.
    void runOtherSteps(std::size_t last) {
        const std::size_t run = last - stepsDone_;
        stepsDone_ = last;
        const std::size_t size = deque_.size();
        if (run == 0 || size == 0) return;
        if (run < size) {
            for (std::size_t i = 0; i < run; ++i) {
                deque_.push_front(deque_.back());
                deque_.pop_back();
            }
        } else {
            std::rotate(deque_.begin(), deque_.end() - static_cast<std::ptrdiff_t>(run % size),
                        deque_.end());
        }
        for (std::size_t j = 0; j < std::min(run, size); ++j) {
            deque_[j].atStep = true;
            deque_[j].where = last - j;
        }
    }

    // The step i took the i-th L of the back counted from the right.
    std::size_t positionOf(const Traveller& traveller) const {
        if (!traveller.atStep) return traveller.where;
        return lower_.select(lowerCount_ - traveller.where + 1);
    }

    std::vector<std::size_t> readOff(const std::vector<std::size_t>& unreached) const {
        struct Placed {
            std::size_t record;
            std::size_t position;
        };
        std::vector<Placed> placed;
        placed.reserve(unreached.size() + deque_.size());
        for (const std::size_t position : unreached) placed.push_back({position, position});
        for (const Traveller& traveller : deque_) {
            placed.push_back({traveller.record, positionOf(traveller)});
        }
        std::vector<std::size_t> result;
        result.reserve(placed.size());
        std::size_t left = 0;
        std::size_t right = placed.size();
        for (std::size_t position = lowerCount_; left < right; ++position) {
            result.push_back(placed[left].position == position ? placed[left++].record
                                                               : placed[--right].record);
        }
        return result;
    }

    const std::size_t lowerCount_;
    const PositionCounter& lower_;
    const std::size_t steps_;  // non-L records of the front = L records of the back
    std::size_t stepsDone_ = 0;
    std::deque<Traveller> deque_;
};

struct KeyedIndex {
    double key;
    std::size_t index;
};

}  // namespace

std::vector<std::size_t> ExchangeOrder(const std::vector<double>& keys) {
    const std::size_t n = keys.size();
    std::vector<KeyedIndex> sorted(n);
    for (std::size_t i = 0; i < n; ++i) sorted[i] = {keys[i], i};
    std::sort(sorted.begin(), sorted.end(), [](const KeyedIndex& a, const KeyedIndex& b) {
        return a.key < b.key || (!(b.key < a.key) && a.index < b.index);
    });
    std::vector<std::size_t> order(n);
    for (std::size_t i = 0; i < n; ++i) order[i] = sorted[i].index;

    const auto equal = [](const KeyedIndex& a, const KeyedIndex& b) { return a.key == b.key; };
    if (std::adjacent_find(sorted.begin(), sorted.end(), equal) == sorted.end()) return order;

    // Groups in ascending key order, so that the counter marks exactly the
    // positions of smaller keys when a group is followed.
    PositionCounter lower(n);
    std::vector<std::size_t> members;
    for (std::size_t begin = 0; begin < n;) {
        std::size_t end = begin + 1;
        while (end < n && sorted[end].key == sorted[begin].key) ++end;
        members.assign(order.begin() + static_cast<std::ptrdiff_t>(begin),
                       order.begin() + static_cast<std::ptrdiff_t>(end));
        if (members.size() > 1) {
            const std::vector<std::size_t> final = GroupFollower(begin, lower).follow(members);
            std::copy(final.begin(), final.end(),
                      order.begin() + static_cast<std::ptrdiff_t>(begin));
        }
        for (const std::size_t position : members) lower.mark(position);
        begin = end;
    }
    return order;
}

}  // namespace velloran
