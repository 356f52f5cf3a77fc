#include "core/plan/rename_plan.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/plan/rename_by_number.h"
#include "core/plan/renumber.h"
#include "support/fake_file_system.h"
#include "support/temp_folder.h"
#include "support/test_platform.h"

namespace velloran {
namespace {

using test::FakeFileSystem;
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

using Pairs = std::vector<std::pair<std::string, std::string>>;

std::string Repeated(const std::string& piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += piece;
    return text;
}

// The decided plan of files of the fake's root folder, each offered a new
// name. Every chosen file is there unless its name starts with "gone".
DecidedPlan PlanOn(FakeFileSystem& disk, const Pairs& pairs) {
    RenamePlan plan{PlanKind::Renumber, {}};
    for (const auto& [name, newName] : pairs) {
        if (!name.starts_with("gone")) disk.AddFile(name);
        plan.entries.push_back({disk / name, newName});
    }
    return DecideConflicts(std::move(plan), disk);
}

std::vector<Decided> Decide(FakeFileSystem& disk, const Pairs& pairs) {
    std::vector<Decided> decided;
    const DecidedPlan plan = PlanOn(disk, pairs);
    for (const PlannedRename& entry : plan.Entries()) {
        decided.push_back({entry.verdict, entry.refusal});
    }
    return decided;
}

std::vector<Decided> Decide(const Pairs& pairs) {
    FakeFileSystem disk;
    return Decide(disk, pairs);
}

TEST(DecideConflicts, DecidesEveryClaimByTheModesOrder) {
    struct Case {
        const char* what;
        Pairs pairs;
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
         {rename, {PlanVerdict::SameFile, Refusal::None}}},
        // A missing file bears no name: the name it is offered is as free as
        // its own, which the next file may have.
        {"a missing file",
         {{"gone1", "x1"}, {"x2", "gone1"}},
         {{PlanVerdict::NotFound, Refusal::None}, rename}},
        {"names the system does not allow, or no file system",
         {{"a1", "sub/a0001"},
          {"b1", ".."},
          {"c1", ""},
          {"d1", std::string(256, 'd')},
          {"e1", std::string(255, 'e')}},
         {{kRefused, Refusal::NotABareName},
          {kRefused, Refusal::NotABareName},
          {kRefused, Refusal::NotABareName},
          {kRefused, Refusal::NameTooLong},
          rename}},
        // 255 characters of two bytes each are 510 bytes: a file system that
        // counts characters takes them, so only it may refuse them.
        {"a long name counts its characters, not its bytes",
         {{"a1", Repeated("\xC3\xA4", 255)}, {"b1", Repeated("\xC3\xA4", 256)}},
         {rename, {kRefused, Refusal::NameTooLong}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Decide(c.pairs), c.decided) << c.what;
    }
}

// The plan reads the folder as the run will: a name borne by anything that
// is not renamed itself is taken, whatever bears it.
TEST(DecideConflicts, ANameTakenOutsideTheSelectionIsRefused) {
    FakeFileSystem disk;
    disk.AddFile("x0001", "not chosen");
    disk.AddFolder("x0002");
    const std::vector<Decided> refused(2, {kRefused, Refusal::NameTaken});
    EXPECT_EQ(Decide(disk, {{"a1", "x0001"}, {"a2", "x0002"}}), refused);
    // ... and a file that is to move away first is no obstacle.
    EXPECT_EQ(Decide(disk, {{"b1", "x0001"}, {"x0001", "y0001"}}),
              (std::vector<Decided>{{kRename, Refusal::None}, {kRename, Refusal::None}}));
}

// A folder that cannot be listed is asked name by name: the plan decides
// as it would from a listing.
TEST(DecideConflicts, AsksAFolderItCannotListNameByName) {
    FakeFileSystem disk;
    disk.RefuseListing();
    disk.AddFile("x0001", "not chosen");
    EXPECT_EQ(Decide(disk, {{"a1", "x0001"}, {"b2", "b0002"}, {"gone3", "g3"}, {"b2", "b0002"}}),
              (std::vector<Decided>{{kRefused, Refusal::NameTaken},
                                    {kRename, Refusal::None},
                                    {PlanVerdict::NotFound, Refusal::None},
                                    {PlanVerdict::SameFile, Refusal::None}}));
}

TEST(DecideConflicts, OnlyNamesInTheSameFolderCollide) {
    FakeFileSystem disk;
    disk.AddFolder("one");
    disk.AddFolder("two");
    for (const char* name : {"one/a1", "two/b1", "x1"}) disk.AddFile(name);
    RenamePlan plan{PlanKind::Renumber,
                    {{disk / "one/a1", "x1"}, {disk / "two/b1", "x1"}, {disk / "x1", "y1"}}};
    const DecidedPlan decided = DecideConflicts(std::move(plan), disk);
    for (const PlannedRename& entry : decided.Entries()) EXPECT_EQ(entry.verdict, kRename);
}

// A folder is known by what it is: a path through "sub/.." or through a
// link to the folder names the same file, and the plan gives the folder
// the spelling that came first.
TEST(DecideConflicts, OneFolderUnderTwoSpellingsIsOneFolder) {
    TempFolder folder;
    folder.AddFolder("sub");
    folder.AddFile("a1.txt");
    folder.AddFile("b2.txt");
    std::vector<std::string> paths = {folder / "a1.txt", folder / "sub/../a1.txt",
                                      folder / "sub/../b2.txt"};
    if (test::OnLinux()) {
        folder.AddLink("link", ".");
        paths.push_back(folder / "link/b2.txt");
    }
    const DecidedPlan plan = PlanRenameByNumber(paths, {}, ".", SystemFileSystem());
    ASSERT_EQ(plan.Size(), paths.size());
    EXPECT_EQ(plan[0].verdict, kRename);
    EXPECT_EQ(plan[1].verdict, PlanVerdict::SameFile);
    EXPECT_EQ(plan[1].sameAs, 0u);
    EXPECT_EQ(plan[2].verdict, kRename);
    if (test::OnLinux()) {
        EXPECT_EQ(plan[3].verdict, PlanVerdict::SameFile);
        EXPECT_EQ(plan[3].sameAs, 2u);
    }
    EXPECT_EQ(plan.FolderCount(), 1u);
    EXPECT_EQ(plan.Folder(0), folder.Path());
}

// Some network redirectors give every folder the file number 0: that tells
// nothing, and two folders must stay two.
TEST(DecideConflicts, AFileNumberOfZeroTellsNothing) {
    FakeFileSystem disk;
    disk.GiveNoFileNumbers();
    disk.AddFolder("one");
    disk.AddFolder("two");
    disk.AddFile("one/a1");
    disk.AddFile("two/a1");
    RenamePlan plan{PlanKind::Renumber, {{disk / "one/a1", "x1"}, {disk / "two/a1", "x1"}}};
    const DecidedPlan decided = DecideConflicts(std::move(plan), disk);
    EXPECT_EQ(decided[0].verdict, kRename);
    EXPECT_EQ(decided[1].verdict, kRename);
    EXPECT_EQ(decided.FolderCount(), 2u);
}

// A later choice of a file takes no number: the files after it are
// numbered as if it had not been chosen again.
TEST(DecideConflicts, AFileChosenTwiceIsRenumberedOnce) {
    TempFolder folder;
    folder.AddFolder("sub");
    for (const char* name : {"b7.txt", "a5.txt"}) folder.AddFile(name);
    const DecidedPlan plan =
        PlanRenumber({folder / "b7.txt", folder / "sub/../a5.txt", folder / "a5.txt"},
                     {"x", 4, false}, ".", SystemFileSystem());
    ASSERT_EQ(plan.Size(), 3u);
    EXPECT_EQ(plan[0].oldPath, folder / "a5.txt");
    EXPECT_EQ(plan[0].newName, "x0001.txt");
    EXPECT_EQ(plan[1].oldPath, folder / "sub/../a5.txt");
    EXPECT_EQ(plan[1].verdict, PlanVerdict::SameFile);
    EXPECT_EQ(plan[1].newName, "x0001.txt");
    EXPECT_EQ(plan[2].newName, "x0002.txt");
}

// With b5.txt, a1-0005.txt and n1-0005.txt chosen in that order, the new
// prefix "n1-" and a minimum length of 4, the second and the third file are
// both offered n1-0001-0005.txt: the second gets it, and the third stays,
// which keeps the first from its new name n1-0005.txt.
TEST(DecideConflicts, TheEarlierFileGetsTheNameWhateverChainsTheExecutorFinds) {
    TempFolder folder;
    for (const char* name : {"b5.txt", "a1-0005.txt", "n1-0005.txt"}) folder.AddFile(name);
    const DecidedPlan plan =
        PlanRenameByNumber(folder.Paths({"b5.txt", "a1-0005.txt", "n1-0005.txt"}),
                           {"n1-", 4, false}, ".", SystemFileSystem());
    ASSERT_EQ(plan.Size(), 3u);
    EXPECT_EQ(plan[0].verdict, kRefused);
    EXPECT_EQ(plan[1].verdict, kRename);
    EXPECT_EQ(plan[1].newName, "n1-0001-0005.txt");
    EXPECT_EQ(plan[2].refusal, Refusal::NameClaimed);
}

// Where the folder's file system ignores letter case, names match as it
// matches them.
TEST(DecideConflicts, MatchesNamesAsAFolderThatIgnoresCaseDoes) {
    const Decided rename{kRename, Refusal::None};
    struct Case {
        const char* what;
        std::vector<std::string> present;  // not chosen
        Pairs pairs;
        std::vector<Decided> decided;
        std::vector<std::size_t> waitsFor;
    };
    const Case cases[] = {
        // p0 is offered P1's name: P1 moves first.
        {"a chain whose names differ in case",
         {},
         {{"p0", "p1"}, {"P1", "p2"}},
         {rename, rename},
         {1, kNoEntry}},
        // A file given its own name in other letters waits for nobody.
        {"a change of letter case only",
         {},
         {{"IMG0001.jpg", "img0001.jpg"}},
         {rename},
         {kNoEntry}},
        {"a name taken but for case",
         {"X0001"},
         {{"a1", "x0001"}},
         {{kRefused, Refusal::NameTaken}},
         {kNoEntry}},
        {"a name kept but for case",
         {},
         {{"a1", "x0001"}, {"X0001", "X0001"}},
         {{kRefused, Refusal::NameKept}, {kAlready, Refusal::None}},
         {kNoEntry, kNoEntry}},
        {"two files offered one name but for case",
         {},
         {{"a1", "x0001"}, {"b1", "X0001"}},
         {rename, {kRefused, Refusal::NameClaimed}},
         {kNoEntry, kNoEntry}},
        {"letters beyond ASCII",
         {"\xC3\x84rger1"},
         {{"a1", "\xC3\xA4rger1"}},
         {{kRefused, Refusal::NameTaken}},
         {kNoEntry}},
        {"one file under two spellings",
         {},
         {{"Img1", "img0001"}, {"IMG1", "img0001"}},
         {rename, {PlanVerdict::SameFile, Refusal::None}},
         {kNoEntry, kNoEntry}},
    };
    for (const Case& c : cases) {
        FakeFileSystem disk;
        disk.IgnoreLetterCase();
        for (const std::string& name : c.present) disk.AddFile(name);
        const DecidedPlan decided = PlanOn(disk, c.pairs);
        std::vector<Decided> verdicts;
        std::vector<std::size_t> waits;
        for (const PlannedRename& entry : decided.Entries()) {
            verdicts.push_back({entry.verdict, entry.refusal});
            waits.push_back(entry.waitsFor);
        }
        EXPECT_EQ(verdicts, c.decided) << c.what;
        EXPECT_EQ(waits, c.waitsFor) << c.what;
    }
    // Where case counts, the same names are just other names.
    FakeFileSystem strict;
    strict.AddFile("X0001");
    EXPECT_EQ(Decide(strict, {{"p0", "p1"}, {"P1", "p2"}, {"a1", "x0001"}}),
              (std::vector<Decided>{rename, rename, rename}));
}

}  // namespace
}  // namespace velloran
