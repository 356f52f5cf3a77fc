#include "core/run/executor.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/os/system_errors.h"
#include "support/fake_file_system.h"
#include "support/temp_folder.h"

namespace velloran {
namespace {

using test::FakeFileSystem;
using test::TempFolder;
using Names = std::set<std::string>;
using Outcomes = std::vector<RenameOutcome>;
constexpr auto kRenamed = RenameOutcome::Renamed;
constexpr auto kAlready = RenameOutcome::AlreadyNamed;
constexpr auto kFailed = RenameOutcome::Failed;
constexpr auto kStranded = RenameOutcome::Stranded;
constexpr auto kNotAttempted = RenameOutcome::NotAttempted;

// A plan over files of one folder, each offered a new name, with its
// conflicts decided on the folder's file system.
template <typename Folder>
DecidedPlan PlanOf(const Folder& folder,
                   const std::vector<std::pair<std::string, std::string>>& pairs,
                   FileSystem& fileSystem) {
    RenamePlan plan{PlanKind::Renumber, {}};
    for (const auto& [name, newName] : pairs) plan.entries.push_back({folder / name, newName});
    return DecideConflicts(std::move(plan), fileSystem);
}

DecidedPlan PlanOf(const TempFolder& folder,
                   const std::vector<std::pair<std::string, std::string>>& pairs) {
    return PlanOf(folder, pairs, SystemFileSystem());
}

DecidedPlan PlanOf(FakeFileSystem& disk,
                   const std::vector<std::pair<std::string, std::string>>& pairs) {
    return PlanOf(disk, pairs, disk);
}

Outcomes KindsOf(const RunResult& result) {
    Outcomes kinds;
    for (const FileOutcome& outcome : result.outcomes) kinds.push_back(outcome.kind);
    return kinds;
}

Outcomes CarryOut(const DecidedPlan& plan, FileSystem& fileSystem = SystemFileSystem(),
                  RunObserver& observer = NoObserver()) {
    return KindsOf(CarryOutPlan(plan, fileSystem, observer));
}

TEST(CarryOutPlan, ChainsMoveFromTheFarEndFirst) {
    TempFolder folder;
    for (const char* name : {"p0", "p1", "p2"}) folder.AddFile(name);
    EXPECT_EQ(CarryOut(PlanOf(folder, {{"p0", "p1"}, {"p1", "p2"}, {"p2", "p3"}})),
              (Outcomes{kRenamed, kRenamed, kRenamed}));
    EXPECT_EQ(folder.Content("p1"), "p0");
    EXPECT_EQ(folder.Content("p2"), "p1");
    EXPECT_EQ(folder.Content("p3"), "p2");
    EXPECT_EQ(folder.Names(), (Names{"p1", "p2", "p3"}));
}

TEST(CarryOutPlan, ABlockedChainKeepsEveryName) {
    TempFolder folder;
    for (const char* name : {"p0", "p1", "p2", "p3"}) folder.AddFile(name);  // p3 not chosen
    EXPECT_EQ(CarryOut(PlanOf(folder, {{"p0", "p1"}, {"p1", "p2"}, {"p2", "p3"}})),
              (Outcomes{kFailed, kFailed, kFailed}));
    for (const char* name : {"p0", "p1", "p2", "p3"}) EXPECT_EQ(folder.Content(name), name);
    EXPECT_EQ(folder.Names().size(), 4u);
}

TEST(CarryOutPlan, CyclesGoThroughATemporaryName) {
    TempFolder folder;
    for (const char* name : {"a", "b", "c", "x1", "x2"}) folder.AddFile(name);
    EXPECT_EQ(
        CarryOut(PlanOf(folder, {{"a", "b"}, {"b", "c"}, {"c", "a"}, {"x1", "x2"}, {"x2", "x1"}})),
        (Outcomes{kRenamed, kRenamed, kRenamed, kRenamed, kRenamed}));
    EXPECT_EQ(folder.Content("b"), "a");
    EXPECT_EQ(folder.Content("c"), "b");
    EXPECT_EQ(folder.Content("a"), "c");
    EXPECT_EQ(folder.Content("x1"), "x2");
    EXPECT_EQ(folder.Content("x2"), "x1");
    EXPECT_EQ(folder.Names(), (Names{"a", "b", "c", "x1", "x2"}));
}

// A file, or a folder, that bears its new name already is left alone; a
// later choice of a file is carried out with its first.
TEST(CarryOutPlan, APresentNameIsLeftAloneAndAFileChosenTwiceMovesOnce) {
    TempFolder folder;
    folder.AddFile("img0007.jpg");
    folder.AddFolder("2019");
    folder.AddFile("a1");
    EXPECT_EQ(
        CarryOut(PlanOf(
            folder,
            {{"img0007.jpg", "img0007.jpg"}, {"2019", "2019"}, {"a1", "a0001"}, {"a1", "a0001"}})),
        (Outcomes{kAlready, kAlready, kRenamed, RenameOutcome::SameFile}));
    EXPECT_EQ(folder.Names(), (Names{"img0007.jpg", "2019", "a0001"}));
}

// The third rename of the cycle fails after two were done: both are undone,
// so every file keeps its own name and nothing stays under a temporary one.
TEST(CarryOutPlan, AnInterruptedCycleIsUndoneWhole) {
    FakeFileSystem disk;
    for (const char* name : {"a", "b", "c"}) disk.AddFile(name);
    disk.FailRename(3);  // parking a, then c -> a, then b -> c fails
    EXPECT_EQ(CarryOut(PlanOf(disk, {{"a", "b"}, {"b", "c"}, {"c", "a"}}), disk),
              (Outcomes{kFailed, kFailed, kFailed}));
    for (const char* name : {"a", "b", "c"}) EXPECT_EQ(disk.Content(name), name);
    EXPECT_EQ(disk.Names(), (Names{"a", "b", "c"}));
}

// Another program takes c's old name while the cycle is undone: c cannot go
// back and keeps its new name, and a, parked under a temporary name, cannot
// take its own again. Each outcome says the name its file bears.
TEST(CarryOutPlan, AFileThatCannotGoBackIsReportedUnderTheNameItBears) {
    FakeFileSystem disk;
    for (const char* name : {"a", "b", "c"}) disk.AddFile(name);
    disk.FailRename(3);
    disk.afterRename = [&](int call) {
        if (call == 2) disk.AddFile("c", "intruder");
    };
    const RunResult result =
        CarryOutPlan(PlanOf(disk, {{"a", "b"}, {"b", "c"}, {"c", "a"}}), disk, NoObserver());
    EXPECT_EQ(KindsOf(result), (Outcomes{kStranded, kFailed, kRenamed}));
    EXPECT_EQ(result.StrandedName(0), ".velloran-cycle-1.tmp");
    EXPECT_EQ(disk.Content(".velloran-cycle-1.tmp"), "a");
    EXPECT_EQ(disk.Content("a"), "c");
    EXPECT_EQ(disk.Content("b"), "b");
    EXPECT_EQ(disk.Content("c"), "intruder");
}

// The system's own reason stays with each file that it kept from its name;
// a file the plan refused never reached the system.
TEST(CarryOutPlan, AFailureKeepsTheSystemsReason) {
    TempFolder folder;
    for (const char* name : {"a1", "gone", "b2", "c3"}) folder.AddFile(name);
    const DecidedPlan plan =
        PlanOf(folder, {{"a1", "taken"}, {"gone", "x"}, {"b2", "b0002"}, {"c3", "b0002"}});
    // Another program acts between the plan and the run.
    folder.AddFile("taken");
    std::filesystem::remove(folder / "gone");
    const RunResult result = CarryOutPlan(plan, SystemFileSystem(), NoObserver());
    EXPECT_EQ(KindsOf(result), (Outcomes{kFailed, kFailed, kRenamed, kFailed}));
    EXPECT_EQ(os::ReasonText(result.outcomes[0].error), "der Name ist belegt");
    EXPECT_EQ(os::ReasonText(result.outcomes[1].error), "die Datei gibt es nicht");
    EXPECT_EQ(result.outcomes[2].error, kNoError);
    EXPECT_EQ(result.outcomes[3].error, kNoError) << "refused by the plan, not by the system";
}

// A folder chosen before the files in it, as find lists them: the fake
// holds folders by their paths, as Windows does, so the files are renamed
// first, and then the folder; the log keeps the plan's order.
TEST(CarryOutPlan, RenamesAFolderAfterTheFilesInIt) {
    FakeFileSystem disk;
    disk.AddFolder("Sub1");
    disk.AddFile("Sub1/a1");
    disk.AddFile("b2");
    RenamePlan plan{
        PlanKind::RenameByNumber,
        {{disk / "Sub1", "Sub0001"}, {disk / "Sub1/a1", "a0001"}, {disk / "b2", "b0002"}}};
    EXPECT_EQ(CarryOut(DecideConflicts(std::move(plan), disk), disk),
              (Outcomes{kRenamed, kRenamed, kRenamed}));
    EXPECT_EQ(disk.Names(), (Names{"Sub0001", "b0002"}));
    EXPECT_EQ(disk.Names("Sub0001"), Names{"a0001"});
}

// Records what the executor announces and gives up, the way a journal
// written ahead of the renames sees it, in small groups.
class AnnouncementRecorder : public RunObserver {
public:
    struct Step {
        std::string from, to;
        bool notDone = false;
    };
    std::size_t AnnounceAhead() override { return 8; }
    bool Announce(std::size_t first, const std::vector<RenameStep>& announced) override {
        EXPECT_EQ(first, steps.size()) << "numbered on without a gap";
        for (const RenameStep& step : announced) {
            steps.push_back({std::string(step.from), std::string(step.to)});
        }
        return true;
    }
    void NotDone(std::size_t first, std::size_t count, SystemError) override {
        for (std::size_t k = first; k < first + count; ++k) {
            EXPECT_FALSE(steps[k].notDone) << k;
            steps[k].notDone = true;
        }
    }
    void Moved(std::string_view, std::string_view from, std::string_view to) override {
        done.push_back(std::string(from) + ">" + std::string(to));
    }
    // The renames announced and not given up, in their order.
    std::vector<std::string> Kept() const {
        std::vector<std::string> kept;
        for (const Step& step : steps) {
            if (!step.notDone) kept.push_back(step.from + ">" + step.to);
        }
        return kept;
    }
    // Checks at each rename on the disk that it was announced and not given
    // up, and that it is the next such one.
    void Watch(FakeFileSystem& disk) {
        disk.afterRename = [this](int) { CheckNextIsAnnounced(); };
        disk.afterRenameOverClaim = [this](const std::string&) { CheckNextIsAnnounced(); };
    }
    std::vector<Step> steps;
    std::vector<std::string> done;
    std::vector<std::string> announcedWhenDone;

private:
    void CheckNextIsAnnounced() {
        const std::vector<std::string> kept = Kept();
        ASSERT_GT(kept.size(), announcedWhenDone.size());
        announcedWhenDone.push_back(kept[announcedWhenDone.size()]);
    }
};

// Every rename is announced before it is done, and the renames done are
// those announced and not given up, in the order announced: so a journal
// read back after a crash tells what may have happened, and in what order.
// A cycle that breaks announces its files' way back; a temporary name that
// another program took before the run is never announced.
TEST(CarryOutPlan, DoesWhatItAnnouncedInTheOrderAnnounced) {
    FakeFileSystem disk;
    for (const char* name : {"a", "b", "c", "p1", "p2", "x1", "x2"}) disk.AddFile(name);
    disk.AddFile(".velloran-cycle-1.tmp", "left behind");
    disk.FailRename(5);  // in the cycle a, b, c: parking a, c -> a, then b -> c fails
    AnnouncementRecorder recorder;
    recorder.Watch(disk);
    const RunResult result = CarryOutPlan(PlanOf(disk, {{"p1", "p2"},
                                                        {"p2", "p3"},
                                                        {"a", "b"},
                                                        {"b", "c"},
                                                        {"c", "a"},
                                                        {"x1", "x2"},
                                                        {"x2", "x1"}}),
                                          disk, recorder);

    EXPECT_EQ(KindsOf(result),
              (Outcomes{kRenamed, kRenamed, kFailed, kFailed, kFailed, kRenamed, kRenamed}));
    EXPECT_EQ(recorder.announcedWhenDone, recorder.done);
    EXPECT_EQ(recorder.done,
              (std::vector<std::string>{"p2>p3", "p1>p2", "a>.velloran-cycle-2.tmp", "c>a", "a>c",
                                        ".velloran-cycle-2.tmp>a", "x1>.velloran-cycle-2.tmp",
                                        "x2>x1", ".velloran-cycle-2.tmp>x2"}));
    EXPECT_EQ(disk.Content(".velloran-cycle-1.tmp"), "left behind");
    for (const auto& step : recorder.steps) {
        EXPECT_NE(step.to, ".velloran-cycle-1.tmp");
    }
}

// FAT as the kernel has it (one number per file), in a folder that cannot be
// listed too, as FUSE has it (one number per name), and one that hides its
// rule: all ignore letter case.
std::vector<std::pair<std::string, std::function<void(FakeFileSystem&)>>> CaseBlindDisks() {
    return {{"FAT", [](FakeFileSystem& disk) { disk.IgnoreLetterCase(); }},
            {"FAT, not listed",
             [](FakeFileSystem& disk) {
                 disk.IgnoreLetterCase();
                 disk.RefuseListing();
             }},
            {"FAT through FUSE",
             [](FakeFileSystem& disk) {
                 disk.IgnoreLetterCase();
                 disk.NumberNamesApart();
                 disk.RefuseNoReplace();
                 disk.RefuseLinks();
             }},
            {"a rule not told", [](FakeFileSystem& disk) {
                 disk.IgnoreLetterCase();
                 disk.HideCaseRule();
             }}};
}

// Where letter case does not count, a file's own name in other letters is
// taken to every single rename; the file goes through a temporary name, and
// both of its renames are announced before they happen, as every other.
TEST(CarryOutPlan, ChangesOnlyTheLetterCaseThroughATemporaryName) {
    for (const auto& [kind, make] : CaseBlindDisks()) {
        SCOPED_TRACE(kind);
        FakeFileSystem disk;
        make(disk);
        for (const char* name : {"IMG1.jpg", "p1", "p2"}) disk.AddFile(name);
        AnnouncementRecorder recorder;
        recorder.Watch(disk);
        const RunResult result = CarryOutPlan(
            PlanOf(disk, {{"IMG1.jpg", "img1.jpg"}, {"p1", "p2"}, {"p2", "p3"}}), disk, recorder);
        EXPECT_EQ(KindsOf(result), (Outcomes{kRenamed, kRenamed, kRenamed}));
        EXPECT_EQ(disk.Names(), (Names{"img1.jpg", "p2", "p3"}));
        EXPECT_EQ(disk.Content("img1.jpg"), "IMG1.jpg");
        EXPECT_EQ(recorder.done,
                  (std::vector<std::string>{"IMG1.jpg>.velloran-cycle-1.tmp",
                                            ".velloran-cycle-1.tmp>img1.jpg", "p2>p3", "p1>p2"}));
        EXPECT_EQ(recorder.announcedWhenDone, recorder.done);
        EXPECT_EQ(recorder.Kept(), recorder.done);
    }
}

// A name taken but for case by another file stays taken: the detour comes
// back, and both files keep their names and contents. The plan refuses such
// a name when it sees it; here another program takes it after the plan.
TEST(CarryOutPlan, ANameTakenButForCaseByAnotherFileIsRefused) {
    for (const auto& [kind, make] : CaseBlindDisks()) {
        SCOPED_TRACE(kind);
        FakeFileSystem disk;
        make(disk);
        disk.AddFile("a.jpg");
        const DecidedPlan plan = PlanOf(disk, {{"a.jpg", "IMG1.jpg"}});
        disk.AddFile("img1.jpg");  // by another program, after the plan
        const RunResult result = CarryOutPlan(plan, disk, NoObserver());
        EXPECT_EQ(KindsOf(result), Outcomes{kFailed});
        EXPECT_TRUE(os::IsNameTaken(result.outcomes[0].error));
        EXPECT_EQ(disk.Names(), (Names{"a.jpg", "img1.jpg"}));
        EXPECT_EQ(disk.Content("a.jpg"), "a.jpg");
        EXPECT_EQ(disk.Content("img1.jpg"), "img1.jpg");
    }
}

// A temporary name that fails for another reason than being taken would
// fail the same way under any other: the cycle gives up at once.
TEST(CarryOutPlan, ACycleStopsLookingForATemporaryNameAtTheFirstOtherFailure) {
    FakeFileSystem disk;
    disk.ForbidCharacters(".");
    disk.AddFile("a");
    disk.AddFile("b");
    const RunResult result =
        CarryOutPlan(PlanOf(disk, {{"a", "b"}, {"b", "a"}}), disk, NoObserver());
    EXPECT_EQ(KindsOf(result), (Outcomes{kFailed, kFailed}));
    EXPECT_EQ(result.outcomes[0].error, os::InvalidNameError());
    EXPECT_EQ(disk.RenameCalls(), 1);
    EXPECT_EQ(disk.Names(), (Names{"a", "b"}));
}

// Cancels once `after` renames were done on disk, and records what it saw.
class CancellingObserver : public RunObserver {
public:
    explicit CancellingObserver(int after) : after_(after) {}
    bool CancelRequested() override { return moved_ >= after_; }
    void Moved(std::string_view, std::string_view from, std::string_view to) override {
        ++moved_;
        moves.push_back(std::string(from) + ">" + std::string(to));
    }
    void Progress(const RunProgress& progress, const RunResult&) override {
        reports.push_back(progress);
    }
    std::vector<std::string> moves;
    std::vector<RunProgress> reports;

private:
    int after_;
    int moved_ = 0;
};

// A cancel ends the run between renames; a cycle that has begun is finished.
TEST(CarryOutPlan, ACancelStopsBetweenRenamesButNeverInsideACycle) {
    TempFolder folder;
    for (const char* name : {"a", "b", "p1", "p2", "q1"}) folder.AddFile(name);
    CancellingObserver cancelAfterOne(1);
    const RunResult result = CarryOutPlan(
        PlanOf(folder, {{"a", "b"}, {"b", "a"}, {"p1", "p2"}, {"p2", "p3"}, {"q1", "q2"}}),
        SystemFileSystem(), cancelAfterOne);

    EXPECT_TRUE(result.cancelled);
    EXPECT_EQ(KindsOf(result),
              (Outcomes{kRenamed, kRenamed, kNotAttempted, kNotAttempted, kNotAttempted}));
    EXPECT_EQ(cancelAfterOne.moves, (std::vector<std::string>{"a>.velloran-cycle-1.tmp", "b>a",
                                                              ".velloran-cycle-1.tmp>b"}));
    EXPECT_EQ(folder.Names(), (Names{"a", "b", "p1", "p2", "q1"}));
    EXPECT_EQ(folder.Content("a"), "b");

    // Inside a chain, the far end goes first; the rest is left as it was.
    CancellingObserver cancelAfterTwo(2);
    TempFolder chain;
    for (const char* name : {"p1", "p2", "p3"}) chain.AddFile(name);
    EXPECT_EQ(KindsOf(CarryOutPlan(PlanOf(chain, {{"p1", "p2"}, {"p2", "p3"}, {"p3", "p4"}}),
                                   SystemFileSystem(), cancelAfterTwo)),
              (Outcomes{kNotAttempted, kRenamed, kRenamed}));
    EXPECT_EQ(chain.Names(), (Names{"p1", "p3", "p4"}));
    EXPECT_EQ(chain.Content("p1"), "p1");
}

TEST(CarryOutPlan, ReportsProgressAboutAThousandTimesAndOnceAtTheEnd) {
    FakeFileSystem disk;
    std::vector<std::pair<std::string, std::string>> pairs;
    for (int i = 0; i < 5000; ++i) {
        const std::string number = std::to_string(i);
        disk.AddFile(std::string("f").append(number));
        pairs.emplace_back(std::string("f").append(number), std::string("g").append(number));
    }
    CancellingObserver observer(1 << 30);
    CarryOutPlan(PlanOf(disk, pairs), disk, observer);

    ASSERT_FALSE(observer.reports.empty());
    EXPECT_LE(observer.reports.size(), 1001u);
    EXPECT_GE(observer.reports.size(), 500u);
    for (std::size_t i = 1; i < observer.reports.size(); ++i) {
        EXPECT_GT(observer.reports[i].done, observer.reports[i - 1].done);
        EXPECT_LE(observer.reports[i].settled, observer.reports[i].done);
    }
    const RunProgress last = observer.reports.back();
    EXPECT_EQ(last.done, 5000u);
    EXPECT_EQ(last.settled, 5000u);
    EXPECT_EQ(last.total, 5000u);
}

}  // namespace
}  // namespace velloran
