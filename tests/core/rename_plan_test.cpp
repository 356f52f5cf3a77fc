/*
 * Checks batches of renames that depend on each other's names, then the log lines written for each
 * outcome. Each file starts with its own name as its content, so a content check after the run
 * tells which file ended up under a name. Outcomes are compared by position with the requests,
 * whatever order the renames were done in. The checks of the folder's full set of names also catch
 * leftovers, such as a temporary name.
 */
#include "rename_plan.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "temp_folder.h"
#include "vector_log.h"

namespace velloran {
namespace {

using testing::TempFolder;
using testing::VectorLog;
using Outcomes = std::vector<RenameOutcome>;
constexpr auto kRenamed = RenameOutcome::Renamed;
constexpr auto kAlready = RenameOutcome::AlreadyNamed;
constexpr auto kFailed = RenameOutcome::Failed;

// Each target is held by the next file in the list, so list order would fail at once on p0 -> p1.
// Moving p2 to p3 frees p2 for p1, which in turn frees p1 for p0.
TEST(CarryOutRenames, ChainsMoveFromTheFarEndFirst) {
    TempFolder folder;
    for (const char* name : {"p0", "p1", "p2"}) folder.addFile(name);
    const Outcomes outcomes =
        CarryOutRenames({{folder / "p0", "p1"}, {folder / "p1", "p2"}, {folder / "p2", "p3"}});
    EXPECT_EQ(outcomes, (Outcomes{kRenamed, kRenamed, kRenamed}));
    EXPECT_EQ(folder.content("p1"), "p0");
    EXPECT_EQ(folder.content("p2"), "p1");
    EXPECT_EQ(folder.content("p3"), "p2");
    EXPECT_EQ(folder.names(), (std::set<std::string>{"p1", "p2", "p3"}));
}

TEST(CarryOutRenames, ABlockedChainKeepsEveryName) {
    TempFolder folder;
    for (const char* name : {"p0", "p1", "p2", "p3"}) folder.addFile(name);  // p3 not chosen
    const Outcomes outcomes =
        CarryOutRenames({{folder / "p0", "p1"}, {folder / "p1", "p2"}, {folder / "p2", "p3"}});
    // p3 never moves, so p2 must stay, which blocks p1 and then p0: one taken name at the end
    // fails the whole chain.
    EXPECT_EQ(outcomes, (Outcomes{kFailed, kFailed, kFailed}));
    for (const char* name : {"p0", "p1", "p2", "p3"}) EXPECT_EQ(folder.content(name), name);
    EXPECT_EQ(folder.names().size(), 4u);
}

TEST(CarryOutRenames, CyclesGoThroughATemporaryName) {
    TempFolder folder;
    for (const char* name : {"a", "b", "c", "x"}) folder.addFile(name);
    // a -> b -> c -> a, and x waits for a's name, which the cycle fills again.
    const Outcomes outcomes = CarryOutRenames(
        {{folder / "x", "a"}, {folder / "a", "b"}, {folder / "b", "c"}, {folder / "c", "a"}});
    // x comes first in the list and still fails, because c takes the name a gives up.
    EXPECT_EQ(outcomes, (Outcomes{kFailed, kRenamed, kRenamed, kRenamed}));
    EXPECT_EQ(folder.content("b"), "a");
    EXPECT_EQ(folder.content("c"), "b");
    EXPECT_EQ(folder.content("a"), "c");
    EXPECT_EQ(folder.names(), (std::set<std::string>{"a", "b", "c", "x"}));
}

TEST(CarryOutRenames, AFailedCycleIsUndoneWhole) {
    TempFolder folder;
    folder.addFile("a");
    folder.addFile("b");
    // c does not exist, so c -> a fails after a stepped aside and b moved on.
    const Outcomes outcomes =
        CarryOutRenames({{folder / "a", "b"}, {folder / "b", "c"}, {folder / "c", "a"}});
    EXPECT_EQ(outcomes, (Outcomes{kFailed, kFailed, kFailed}));
    EXPECT_EQ(folder.content("a"), "a");
    EXPECT_EQ(folder.content("b"), "b");
    // The exact set shows that a came back from its temporary name and that no c was left behind.
    EXPECT_EQ(folder.names(), (std::set<std::string>{"a", "b"}));
}

// The shortest cycle: both targets are taken, so neither rename can go first directly.
TEST(CarryOutRenames, ASwapOfTwoNamesWorks) {
    TempFolder folder;
    folder.addFile("x1");
    folder.addFile("x2");
    EXPECT_EQ(CarryOutRenames({{folder / "x1", "x2"}, {folder / "x2", "x1"}}),
              (Outcomes{kRenamed, kRenamed}));
    EXPECT_EQ(folder.content("x1"), "x2");
    EXPECT_EQ(folder.content("x2"), "x1");
    EXPECT_EQ(folder.names().size(), 2u);
}

// List order decides between equal targets, and the loser keeps its old name.
TEST(CarryOutRenames, TheFirstOfTwoClaimantsTakesTheName) {
    TempFolder folder;
    folder.addFile("a1.txt");
    folder.addFile("b01.txt");
    EXPECT_EQ(
        CarryOutRenames({{folder / "a1.txt", "x0001.txt"}, {folder / "b01.txt", "x0001.txt"}}),
        (Outcomes{kRenamed, kFailed}));
    EXPECT_EQ(folder.content("x0001.txt"), "a1.txt");
    EXPECT_EQ(folder.content("b01.txt"), "b01.txt");
}

// The holder of img0007.jpg is in the batch too, but its target is its own name, so it never frees
// it for img7.jpg, even though that is listed first.
TEST(CarryOutRenames, APresentNameIsLeftAloneAndStaysTaken) {
    TempFolder folder;
    folder.addFile("img0007.jpg");
    folder.addFile("img7.jpg");
    EXPECT_EQ(CarryOutRenames(
                  {{folder / "img7.jpg", "img0007.jpg"}, {folder / "img0007.jpg", "img0007.jpg"}}),
              (Outcomes{kFailed, kAlready}));
    EXPECT_EQ(folder.content("img0007.jpg"), "img0007.jpg");
    EXPECT_EQ(folder.content("img7.jpg"), "img7.jpg");
}

// Both entries name the same source. The first uses it up, so the second fails and c never
// appears.
TEST(CarryOutRenames, AFileChosenTwiceMovesOnce) {
    TempFolder folder;
    folder.addFile("a");
    EXPECT_EQ(CarryOutRenames({{folder / "a", "b"}, {folder / "a", "c"}}),
              (Outcomes{kRenamed, kFailed}));
    EXPECT_EQ(folder.names(), (std::set<std::string>{"b"}));
}

TEST(LogRenameOutcome, WritesTheArrowOrTheTwoFailureLines) {
    VectorLog log;
    LogRenameOutcome(log, "n1", kRenamed);
    LogRenameOutcome(log, "n2", kAlready);
    LogRenameOutcome(log, "n3", kFailed);
    // Three calls give four lines: a name already present logs like a rename, while a failure puts
    // the name on a line of its own.
    EXPECT_EQ(log.lines,
              (std::vector<std::string>{"===> n1", "===> n2", "couldnt be renamed to", "n3"}));
}

}  // namespace
}  // namespace velloran
