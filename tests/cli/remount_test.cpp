// A card that comes back as another device, through the real program: a
// cache run with a swap on an image, the image mounted again (through
// another loop device; FUSE numbering its files anew), and a plain undo
// gives every file and the index back.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "cli/cli_program.h"
#include "cli/cli_test_helpers.h"
#include "support/posix/mounted_image.h"
#include "support/test_platform.h"

namespace velloran {
namespace {

using test::ImageFileSystem;
using test::MountedImage;
using test::RunCli;

// A 34-character key that starts with stem.
std::string Key(const std::string& stem) {
    return stem + std::string(34 - stem.size(), '0');
}

std::map<std::string, std::string> StateOf(const std::string& folder) {
    std::map<std::string, std::string> state;
    for (const std::string& name : test::NamesIn(folder)) {
        if (name == "lost+found") continue;
        test::ReadWholeFile(folder + name, state[name]);
    }
    return state;
}

class Remounted : public ::testing::TestWithParam<ImageFileSystem> {};

TEST_P(Remounted, ACacheRunIsUndoneOnTheCardThatCameBack) {
    const test::ScopedStateHome home;
    MountedImage card(GetParam());
    if (!card.WhyNot().empty()) GTEST_SKIP() << card.WhyNot();
    const std::string cache = card.Path();
    // Two cached files swap their names (a cycle through a temporary
    // name), a third is restored.
    ASSERT_TRUE(test::WriteWholeFile(cache + "cache.ini",
                                     "[Cache]\r\n" + Key("SWAPA") + "=" + Key("SWAPB") + ".uxx\r\n" +
                                         Key("SWAPB") + "=" + Key("SWAPA") + ".uxx\r\n" +
                                         Key("PLAIN") + "=Plain.u\r\n"));
    for (const char* stem : {"SWAPA", "SWAPB", "PLAIN"}) {
        ASSERT_TRUE(test::WriteWholeFile(cache + Key(stem) + ".uxx", stem));
    }
    const auto before = StateOf(cache);
    ASSERT_EQ(RunCli({"cache", "-q", cache + "cache.ini"}).status, 0);
    ASSERT_EQ(test::NamesIn(cache).count("Plain.u"), 1u);

    if (!card.MountAgain()) GTEST_SKIP() << card.WhyNot();
    const auto undo = RunCli({"undo", "-q"});

    EXPECT_EQ(undo.status, 0) << undo.err;
    EXPECT_EQ(StateOf(cache), before);
}

// Another card laid out alike in its place, at the same path, through
// another loop device: each file with the number, size and time of the
// run's, only the file system's identity differs. Undo leaves it as it is,
// says why, and the run stands partly undone.
TEST(AnotherCard, LaidOutAlikeIsNotUndoneInto) {
    const test::ScopedStateHome home;
    MountedImage card(ImageFileSystem::Ext4InTheKernel);
    if (!card.WhyNot().empty()) GTEST_SKIP() << card.WhyNot();
    const std::string folder = card.Path();
    for (const char* name : {"img1.jpg", "img2.jpg"}) {
        ASSERT_TRUE(test::WriteWholeFile(folder + name, name));
    }
    ASSERT_EQ(RunCli({"rename", "-q", "--min-length", "6", folder + "img1.jpg",
                      folder + "img2.jpg"})
                  .status,
              0);
    const auto renamed = StateOf(folder);
    ASSERT_EQ(renamed.count("img000001.jpg"), 1u);

    if (!card.MountAnotherCardLikeIt()) GTEST_SKIP() << card.WhyNot();
    ASSERT_EQ(StateOf(folder), renamed);
    const auto undo = RunCli({"undo", "-q"});

    EXPECT_EQ(undo.status, 1) << undo.err;
    EXPECT_NE(undo.err.find("Der Ordner " + folder +
                            " liegt auf einem anderen Datenträger als beim Lauf"),
              std::string::npos)
        << undo.err;
    EXPECT_EQ(StateOf(folder), renamed);
    EXPECT_NE(RunCli({"history"}).out.find("teils rückgängig gemacht"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Cards, Remounted,
                         ::testing::Values(ImageFileSystem::Ext4InTheKernel,
                                           ImageFileSystem::FatThroughFuse,
                                           ImageFileSystem::FatInTheKernel),
                         [](const ::testing::TestParamInfo<ImageFileSystem>& info) {
                             return test::NameOf(info.param);
                         });

}  // namespace
}  // namespace velloran
