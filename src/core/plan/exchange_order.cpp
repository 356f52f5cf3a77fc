#include "core/plan/exchange_order.h"

#include <algorithm>
#include <cstddef>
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
// equal keys O(t log n) plus its runs of G steps. There are at most t + 1
// runs, each done in at most t moves, and no more moves than steps, so a
// group takes at most min(m, t(t + 1)) moves: O(n^1.5) over all groups at
// the very worst, and little beyond the sort for the groups that file names
// bring (see the benchmark).

namespace velloran {

namespace {

// Which positions hold a record of a smaller key: counts them below a
// position and finds the k-th of them, both in O(log n).
class PositionCounter {
public:
    explicit PositionCounter(std::size_t size) : tree_(size + 1, 0) {
        while (topBit_ * 2 <= size) topBit_ *= 2;
    }

    void Mark(std::size_t position) {
        for (std::size_t i = position + 1; i < tree_.size(); i += i & (~i + 1)) ++tree_[i];
    }

    // Marked positions below position.
    std::size_t CountBelow(std::size_t position) const {
        std::size_t count = 0;
        for (std::size_t i = position; i > 0; i -= i & (~i + 1)) count += tree_[i];
        return count;
    }

    // The position of the k-th marked position from the left, k from 1.
    std::size_t Select(std::size_t k) const {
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

// A double-ended queue in a ring that never grows past the size of the group,
// kept from one group to the next so that small groups cost no allocation.
class Ring {
public:
    void Reset(std::size_t capacity) {
        if (slots_.size() < capacity) slots_.resize(capacity);
        capacity_ = capacity;
        head_ = 0;
        size_ = 0;
    }
    std::size_t Size() const { return size_; }
    Traveller& operator[](std::size_t i) { return slots_[Wrap(head_ + i)]; }
    const Traveller& operator[](std::size_t i) const { return slots_[Wrap(head_ + i)]; }

    void PushFront(const Traveller& traveller) {
        head_ = head_ == 0 ? capacity_ - 1 : head_ - 1;
        ++size_;
        slots_[head_] = traveller;
    }
    // Moves `count` from the back to the front, or the others the other way
    // when they are fewer.
    void RotateRight(std::size_t count) {
        count %= size_;
        if (count <= size_ - count) {
            for (std::size_t i = 0; i < count; ++i) {
                const Traveller last = (*this)[size_ - 1];
                --size_;
                PushFront(last);
            }
        } else {
            for (std::size_t i = count; i < size_; ++i) {
                const Traveller first = (*this)[0];
                head_ = Wrap(head_ + 1);
                slots_[Wrap(head_ + size_ - 1)] = first;
            }
        }
    }

private:
    std::size_t Wrap(std::size_t i) const { return i >= capacity_ ? i - capacity_ : i; }

    std::vector<Traveller> slots_;
    std::size_t capacity_ = 0;
    std::size_t head_ = 0;
    std::size_t size_ = 0;
};

// Something that puts an E record at the left end of the queue: a back record
// that the steps have reached, or a front record at its own step.
struct Arrival {
    std::size_t step;
    std::size_t record;
};

// Follows one group after another, in ascending order of their keys.
class GroupFollower {
public:
    explicit GroupFollower(const PositionCounter& lower) : lower_(lower) {}

    // members: the starting positions of the group's records, ascending;
    // lowerCount: how many records have smaller keys. Returns the members in
    // the order in which they end at lowerCount, lowerCount + 1, ...
    const std::vector<std::size_t>& Follow(const std::vector<std::size_t>& members,
                                           std::size_t lowerCount) {
        lowerCount_ = lowerCount;
        steps_ = lowerCount - lower_.CountBelow(lowerCount);
        stepsDone_ = 0;
        ring_.Reset(members.size());
        SortArrivals(members);
        std::size_t back = 0;
        std::size_t front = 0;
        // Back records reached before a step join before that step's front record.
        while (back < fromBack_.size() || front < fromFront_.size()) {
            if (front == fromFront_.size() ||
                (back < fromBack_.size() && fromBack_[back].step <= fromFront_[front].step)) {
                const Arrival& arrival = fromBack_[back++];
                RunOtherSteps(arrival.step - 1);
                ring_.PushFront({arrival.record, false, arrival.record});
            } else {
                const Arrival& arrival = fromFront_[front++];
                RunOtherSteps(arrival.step - 1);
                ring_.PushFront({arrival.record, true, arrival.step});
                stepsDone_ = arrival.step;
            }
        }
        RunOtherSteps(steps_);
        return ReadOff();
    }

private:
    // Front records arrive at rising steps as their positions rise. Back
    // records are reached at falling steps as their positions rise; read from
    // the right, the steps rise and those reached together join rightmost
    // first, so that the queue keeps position order.
    void SortArrivals(const std::vector<std::size_t>& members) {
        fromFront_.clear();
        fromBack_.clear();
        unreached_.clear();
        for (const std::size_t position : members) {
            if (position < lowerCount_) {
                fromFront_.push_back({1 + position - lower_.CountBelow(position), position});
                continue;
            }
            const std::size_t step = lowerCount_ - lower_.CountBelow(position) + 1;
            if (step > steps_) {
                unreached_.push_back(position);
            } else {
                fromBack_.push_back({step, position});
            }
        }
        std::reverse(fromBack_.begin(), fromBack_.end());
    }

    // The steps after stepsDone_ up to last are all G steps: each moves the
    // right end of the queue to the left end, onto that step's L position.
    void RunOtherSteps(std::size_t last) {
        const std::size_t run = last - stepsDone_;
        stepsDone_ = last;
        const std::size_t size = ring_.Size();
        if (run == 0 || size == 0) return;
        ring_.RotateRight(run);
        for (std::size_t j = 0; j < std::min(run, size); ++j) {
            ring_[j].atStep = true;
            ring_[j].where = last - j;
        }
    }

    // Step i took the i-th L of the back counted from the right.
    std::size_t PositionOf(const Traveller& traveller) const {
        if (!traveller.atStep) return traveller.where;
        return lower_.Select(lowerCount_ - traveller.where + 1);
    }

    const std::vector<std::size_t>& ReadOff() {
        placed_.clear();
        for (const std::size_t position : unreached_) placed_.push_back({position, position});
        for (std::size_t i = 0; i < ring_.Size(); ++i) {
            placed_.push_back({ring_[i].record, PositionOf(ring_[i])});
        }
        result_.clear();
        std::size_t left = 0;
        std::size_t right = placed_.size();
        for (std::size_t position = lowerCount_; left < right; ++position) {
            result_.push_back(placed_[left].position == position ? placed_[left++].record
                                                                 : placed_[--right].record);
        }
        return result_;
    }

    struct Placed {
        std::size_t record;
        std::size_t position;
    };

    const PositionCounter& lower_;
    std::size_t lowerCount_ = 0;
    std::size_t steps_ = 0;  // non-L records of the front = L records of the back
    std::size_t stepsDone_ = 0;
    Ring ring_;
    std::vector<Arrival> fromFront_, fromBack_;
    std::vector<std::size_t> unreached_;
    std::vector<Placed> placed_;
    std::vector<std::size_t> result_;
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
    // Stable, so that each group lists its members by starting position. File
    // names give runs of rising numbers, which a merge sort takes fast.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const KeyedIndex& a, const KeyedIndex& b) { return a.key < b.key; });
    std::vector<std::size_t> order(n);
    for (std::size_t i = 0; i < n; ++i) order[i] = sorted[i].index;

    const auto equal = [](const KeyedIndex& a, const KeyedIndex& b) { return a.key == b.key; };
    if (std::adjacent_find(sorted.begin(), sorted.end(), equal) == sorted.end()) return order;

    // Groups in ascending key order, so that the counter marks exactly the
    // positions of smaller keys when a group is followed.
    PositionCounter lower(n);
    GroupFollower follower(lower);
    std::vector<std::size_t> members;
    for (std::size_t begin = 0; begin < n;) {
        std::size_t end = begin + 1;
        while (end < n && sorted[end].key == sorted[begin].key) ++end;
        const auto first = order.begin() + static_cast<std::ptrdiff_t>(begin);
        const auto last = order.begin() + static_cast<std::ptrdiff_t>(end);
        members.assign(first, last);
        if (members.size() > 1) {
            const std::vector<std::size_t>& final = follower.Follow(members, begin);
            std::copy(final.begin(), final.end(), first);
        }
        for (const std::size_t position : members) lower.Mark(position);
        begin = end;
    }
    return order;
}

}  // namespace velloran
