#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/os/file_system.h"
#include "core/os/user_settings.h"
#include "core/plan/mode_plan.h"
#include "core/run/mode_run.h"
#include "support/posix/mounted_image.h"
#include "support/test_platform.h"
#include "support/vector_log.h"

// The file systems of camera cards and sticks, mounted from small images:
// through FUSE (fusefat, exfat-fuse: no no-replace rename, no links, one
// number per name) and the kernel's own drivers where the machine has them.
// Every legitimate rename happens, and no file is lost or replaced.
namespace velloran {
namespace {

using test::ImageFileSystem;
using test::MountedImage;
using Names = std::set<std::string>;
using Outcomes = std::vector<RenameOutcome>;

class RemovableMedia : public testing::TestWithParam<ImageFileSystem> {
protected:
    void SetUp() override {
        image_ = std::make_unique<MountedImage>(GetParam());
        if (!image_->WhyNot().empty()) GTEST_SKIP() << image_->WhyNot();
    }

    std::string PathOf(const std::string& name) const { return image_->Path() + name; }
    // Each file holds its own first name, so the test can tell which one
    // ended under which name.
    void AddFiles(const std::vector<std::string>& names) const {
        for (const std::string& name : names) {
            ASSERT_TRUE(test::WriteWholeFile(PathOf(name), name)) << name;
        }
    }
    std::string Content(const std::string& name) const {
        std::string content;
        EXPECT_TRUE(test::ReadWholeFile(PathOf(name), content)) << name;
        return content;
    }
    Names NamesOnDisk() const { return test::NamesIn(image_->Path()); }

    // One mode over the named files of the medium, as a front end runs it.
    Outcomes Run(PlanKind kind, const std::vector<std::string>& names,
                 const std::string& newPrefix = {}, std::int32_t minLength = 1) {
        std::vector<std::string> paths;
        for (const std::string& name : names) paths.push_back(PathOf(name));
        test::VectorLog log;
        FileSystem& system = SystemFileSystem();
        const RunResult result = CarryOutMode(
            PlanMode({kind, paths, {newPrefix, minLength, false}}, system, os::DecimalSeparator()),
            system, log);
        Outcomes kinds;
        for (const FileOutcome& outcome : result.outcomes) kinds.push_back(outcome.kind);
        return kinds;
    }

    std::unique_ptr<MountedImage> image_;
};

constexpr auto kRenamed = RenameOutcome::Renamed;
constexpr auto kFailed = RenameOutcome::Failed;

TEST_P(RemovableMedia, RenamesChainsAndChangesOfLetterCase) {
    AddFiles({"p0.jpg", "p1.jpg", "p2.jpg", "a1.jpg", "IMG7.jpg"});
    EXPECT_EQ(Run(PlanKind::Renumber, {"p0.jpg", "p1.jpg", "p2.jpg"}, "p"),
              (Outcomes{kRenamed, kRenamed, kRenamed}));
    EXPECT_EQ(Run(PlanKind::RenameByNumber, {"a1.jpg", "IMG7.jpg"}, "img"),
              (Outcomes{kRenamed, kRenamed}));
    EXPECT_EQ(NamesOnDisk(), (Names{"p1.jpg", "p2.jpg", "p3.jpg", "img1.jpg", "img7.jpg"}));
    EXPECT_EQ(Content("p1.jpg"), "p0.jpg");
    EXPECT_EQ(Content("p3.jpg"), "p2.jpg");
    EXPECT_EQ(Content("img1.jpg"), "a1.jpg");
    EXPECT_EQ(Content("img7.jpg"), "IMG7.jpg");
}

// A name taken, also one taken but for letter case, and one that holds a
// character FAT and exFAT forbid: each file keeps its name, and no file is
// replaced.
TEST_P(RemovableMedia, RefusesTakenAndForbiddenNamesAndKeepsEveryFile) {
    AddFiles({"a1.jpg", "b0001.jpg", "c2.jpg", "d0002.jpg", "e3.jpg"});
    EXPECT_EQ(Run(PlanKind::RenameByNumber, {"a1.jpg"}, "b", 4), Outcomes{kFailed});
    EXPECT_EQ(Run(PlanKind::RenameByNumber, {"c2.jpg"}, "D", 4), Outcomes{kFailed});
    EXPECT_EQ(Run(PlanKind::RenameByNumber, {"e3.jpg"}, "e:"), Outcomes{kFailed});
    EXPECT_EQ(NamesOnDisk(), (Names{"a1.jpg", "b0001.jpg", "c2.jpg", "d0002.jpg", "e3.jpg"}));
    for (const std::string name : {"a1.jpg", "b0001.jpg", "c2.jpg", "d0002.jpg", "e3.jpg"}) {
        EXPECT_EQ(Content(name), name);
    }
}

// FAT, exFAT and NTFS allow 255 characters, which UTF-8 may write in more
// than 255 bytes. fusefat stores no name beyond ASCII at all.
TEST_P(RemovableMedia, ANameOfMoreThan255BytesWithin255Characters) {
    std::string prefix;
    for (int i = 0; i < 128; ++i) prefix += "\xC3\xA4";  // "ä"
    const std::string longName = prefix + "0001.jpg";
    ASSERT_EQ(longName.size(), 264u);
    AddFiles({"a1.jpg"});
    const bool stored = GetParam() != ImageFileSystem::FatThroughFuse;
    EXPECT_EQ(Run(PlanKind::RenameByNumber, {"a1.jpg"}, prefix, 4),
              Outcomes{stored ? kRenamed : kFailed});
    EXPECT_EQ(NamesOnDisk(), Names{stored ? longName : "a1.jpg"});
    EXPECT_EQ(Content(stored ? longName : "a1.jpg"), "a1.jpg");
}

// The index's rewrite on a file system without owners or permission bits.
TEST_P(RemovableMedia, RestoresACacheAndRewritesItsIndex) {
    const std::string key = "ABCDEFGHIJKLMNOPQRSTUVWXYZ01234567";
    ASSERT_TRUE(
        test::WriteWholeFile(PathOf("cache.ini"), "[Cache]\r\n" + key + "=textures.utx\r\n"));
    AddFiles({key + ".uxx"});
    EXPECT_EQ(Run(PlanKind::CacheRestore, {"cache.ini"}), Outcomes{kRenamed});
    EXPECT_EQ(NamesOnDisk(), (Names{"cache.ini", "textures.utx"}));
    EXPECT_EQ(Content("cache.ini"), "[Cache]\r\n");
    EXPECT_EQ(Content("textures.utx"), key + ".uxx");
}

// A chain whose names differ only in letter case moves in order: the plan
// matches names as the folder does.
TEST_P(RemovableMedia, AChainByLetterCase) {
    AddFiles({"p0.jpg", "P1.jpg"});
    EXPECT_EQ(Run(PlanKind::Renumber, {"p0.jpg", "P1.jpg"}, "p"), (Outcomes{kRenamed, kRenamed}));
    EXPECT_EQ(NamesOnDisk(), (Names{"p1.jpg", "p2.jpg"}));
    EXPECT_EQ(Content("p1.jpg"), "p0.jpg");
    EXPECT_EQ(Content("p2.jpg"), "P1.jpg");
}

INSTANTIATE_TEST_SUITE_P(, RemovableMedia,
                         testing::Values(ImageFileSystem::FatThroughFuse,
                                         ImageFileSystem::ExfatThroughFuse,
                                         ImageFileSystem::FatInTheKernel,
                                         ImageFileSystem::ExfatInTheKernel),
                         [](const auto& info) { return test::NameOf(info.param); });

}  // namespace
}  // namespace velloran
