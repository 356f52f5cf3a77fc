// Putting a cache run's lines back into its index.
#include "core/journal/index_restore.h"

#include <gtest/gtest.h>

#include <string>

#include "core/journal/run_journal.h"

namespace velloran {
namespace {

using namespace std::string_literals;

// The index "H\r\nA\r\nB\r\nC" less A and C, as a cache run leaves it.
JournalRecord RemovedAandC() {
    JournalRecord journal;
    journal.removed = {{3, "A\r\n"}, {9, "C"}};
    journal.indexWrites = {{6, TextHash("H\r\nB\r\n"), 0}};
    return journal;
}

const std::vector<bool> kBoth = {true, true};

TEST(RestoredIndex, PutsTheLinesBackWhereTheyStoodInAnIndexLeftAsItWas) {
    const JournalRecord journal = RemovedAandC();
    EXPECT_EQ(RestoredIndex("H\r\nB\r\n", journal, kBoth), "H\r\nA\r\nB\r\nC");
    // Only the lines whose files are back.
    EXPECT_EQ(RestoredIndex("H\r\nB\r\n", journal, {false, true}), "H\r\nB\r\nC");
    EXPECT_EQ(RestoredIndex("H\r\nB\r\n", journal, {true, false}), "H\r\nA\r\nB\r\n");
}

// A first undo put A back; the next one finds the index as that undo left
// it, and puts C where it stood.
TEST(RestoredIndex, GoesOnFromTheIndexAnEarlierUndoLeft) {
    JournalRecord journal = RemovedAandC();
    journal.linesBack = {0};
    journal.indexWrites.push_back({9, TextHash("H\r\nA\r\nB\r\n"), 1});
    EXPECT_EQ(RestoredIndex("H\r\nA\r\nB\r\n", journal, {false, true}), "H\r\nA\r\nB\r\nC");
}

TEST(RestoredIndex, AppendsTheMissingLinesToAChangedIndex) {
    const JournalRecord journal = RemovedAandC();
    // A line added: the lines go at the end, after a break of the index's kind.
    EXPECT_EQ(RestoredIndex("H\nB\nN", journal, kBoth), "H\nB\nN\nA\r\nC");
    // A line still there is not added twice.
    EXPECT_EQ(RestoredIndex("H\r\nA\r\nB\r\n", journal, kBoth), "H\r\nA\r\nB\r\nC");
    // Behind a zero byte the game reads nothing: the lines go before it.
    EXPECT_EQ(RestoredIndex("H\r\nB\r\n\0junk"s, journal, kBoth), "H\r\nB\r\nA\r\nC\0junk"s);
}

}  // namespace
}  // namespace velloran
