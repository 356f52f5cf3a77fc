#include "core/plan/rename_plan.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/plan/rename_by_number.h"
#include "core/plan/renumber.h"
#include "support/temp_folder.h"

namespace velloran {
namespace {

using test::TempFolder;

constexpr auto kRename = PlanVerdict::Rename;
constexpr auto kAlready = PlanVerdict::AlreadyNamed;
constexpr auto kRefused = PlanVerdict::Refused;

struct Decided {
    PlanVerdict verdict;
    Refusal refusal;

    bool operator==(const Decided&) const = default;
};

void PrintTo(const Decided& decided, std::ostream* out) {
    *out << "{verdict " << static_cast<int>(decided.verdict) << ", refusal "
         << static_cast<int>(decided.refusal) << "}";
}

// The decisions for files of one folder, each offered a new name.
std::vector<Decided> Decide(const std::vector<std::pair<std::string, std::string>>& pairs) {
    const TempFolder folder;  // only for its path: nothing is touched
    RenamePlan plan{PlanKind::Renumber, {}};
    for (const auto& [name, newName] : pairs) plan.entries.push_back({folder / name, newName});
    // Kept in a variable: a range-for over a temporary's member would
    // outlive the temporary.
    const DecidedPlan decidedPlan = DecideConflicts(std::move(plan));
    std::vector<Decided> decided;
    for (const PlannedRename& entry : decidedPlan.Entries()) {
        decided.push_back({entry.verdict, entry.refusal});
    }
    return decided;
}

TEST(DecideConflicts, DecidesEveryClaimByTheModesOrder) {
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, std::string>> pairs;
        std::vector<Decided> decided;
    };
    const Decided rename{kRename, Refusal::None};
    const Case cases[] = {
        {"free names", {{"a1", "a0001"}, {"b2", "b0002"}}, {rename, rename}},
        {"a present name", {{"a0001", "a0001"}}, {{kAlready, Refusal::None}}},
        {"the earlier of two claimants gets the name",
         {{"a1", "x0001"}, {"b01", "x0001"}},
         {rename, {kRefused, Refusal::NameClaimed}}},
        {"a name kept by its file goes to nobody, also not to an earlier claimant",
         {{"img7", "img0007"}, {"img0007", "img0007"}},
         {{kRefused, Refusal::NameKept}, {kAlready, Refusal::None}}},
        {"a chain and a cycle move",
         {{"p0", "p1"}, {"p1", "p2"}, {"a", "b"}, {"b", "a"}},
         {rename, rename, rename, rename}},
        // p1 loses its new name to q, so it stays, and p0 cannot have p1.
        {"a file that stays blocks the chain behind it",
         {{"p0", "p1"}, {"q", "p2"}, {"p1", "p2"}},
         {{kRefused, Refusal::NameStaysTaken}, rename, {kRefused, Refusal::NameClaimed}}},
        // x comes first and claims a, so the cycle cannot close and stays
        // whole; then a stays too, and x cannot have its name either.
        {"a cycle that loses a name to an earlier file stays whole",
         {{"x", "a"}, {"a", "b"}, {"b", "c"}, {"c", "a"}},
         {{kRefused, Refusal::NameStaysTaken},
          {kRefused, Refusal::NameStaysTaken},
          {kRefused, Refusal::NameStaysTaken},
          {kRefused, Refusal::NameClaimed}}},
        {"a path chosen twice is one file",
         {{"a1", "a0001"}, {"a1", "b0001"}},
         {rename, {kRefused, Refusal::ChosenTwice}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Decide(c.pairs), c.decided) << c.what;
    }
}

TEST(DecideConflicts, OnlyNamesInTheSameFolderCollide) {
    const TempFolder folder;
    RenamePlan plan{PlanKind::Renumber,
                    {{folder / "one/a1", "x1"}, {folder / "two/b1", "x1"}, {folder / "x1", "y1"}}};
    const DecidedPlan decided = DecideConflicts(std::move(plan));
    for (const PlannedRename& entry : decided.Entries()) EXPECT_EQ(entry.verdict, kRename);
}

// With b5.txt, a1-0005.txt and n1-0005.txt chosen in that order, the new
// prefix "n1-" and a minimum length of 4, the second and the third file are
// both offered n1-0001-0005.txt: the second gets it, and the third stays,
// which keeps the first from its new name n1-0005.txt.
TEST(DecideConflicts, TheEarlierFileGetsTheNameWhateverChainsTheExecutorFinds) {
    TempFolder folder;
    for (const char* name : {"b5.txt", "a1-0005.txt", "n1-0005.txt"}) folder.AddFile(name);
    const DecidedPlan plan = PlanRenameByNumber(
        folder.Paths({"b5.txt", "a1-0005.txt", "n1-0005.txt"}), {"n1-", 4, false}, ".");
    ASSERT_EQ(plan.Size(), 3u);
    EXPECT_EQ(plan[0].verdict, kRefused);
    EXPECT_EQ(plan[1].verdict, kRename);
    EXPECT_EQ(plan[1].newName, "n1-0001-0005.txt");
    EXPECT_EQ(plan[2].refusal, Refusal::NameClaimed);
}

TEST(DecideConflicts, AFileChosenTwiceIsRenumberedOnce) {
    TempFolder folder;
    const DecidedPlan plan =
        PlanRenumber(folder.Paths({"b7.txt", "a5.txt", "b7.txt"}), {"x", 4, false}, ".");
    ASSERT_EQ(plan.Size(), 3u);
    EXPECT_EQ(plan[2].refusal, Refusal::ChosenTwice);
    EXPECT_EQ(plan[2].oldPath, folder / "b7.txt");
    EXPECT_EQ(plan[plan[2].sameAs].newName, "x0002.txt");
}

}  // namespace
}  // namespace velloran
