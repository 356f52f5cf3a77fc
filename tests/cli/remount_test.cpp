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

INSTANTIATE_TEST_SUITE_P(Cards, Remounted,
                         ::testing::Values(ImageFileSystem::Ext4InTheKernel,
                                           ImageFileSystem::FatThroughFuse,
                                           ImageFileSystem::FatInTheKernel),
                         [](const ::testing::TestParamInfo<ImageFileSystem>& info) {
                             return test::NameOf(info.param);
                         });

}  // namespace
}  // namespace velloran
