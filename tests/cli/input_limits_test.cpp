// Inputs that no one can mean (an index or a list of a gigabyte, a list of
// random bytes, a journal of a gigabyte) are refused through the real
// program early and in bounded memory: the sizes are judged before a byte
// is read, and a stream is read a piece at a time. The files are sparse,
// so the tests need no disk space; the program's peak memory is measured.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "cli/cli_program.h"
#include "cli/cli_test_helpers.h"
#include "support/temp_folder.h"
#include "support/test_platform.h"

namespace velloran {
namespace {

using test::TempFolder;

constexpr std::uintmax_t kGigabyte = std::uintmax_t{1} << 30;
constexpr long kMiB = 1024;  // in KiB, as the peak memory is counted

// A file of the size that holds only zero bytes and takes no disk space.
void AddSparseFile(const TempFolder& folder, const std::string& name, std::uintmax_t size) {
    folder.AddFile(name, "");
    std::filesystem::resize_file(folder / name, size);
}

struct Limit {
    const char* what;
    std::function<void(const TempFolder&)> prepare;
    // FOLDER stands for the folder's path.
    std::vector<std::string> arguments;
    // How the message begins, and how it ends (FOLDER stands for the path).
    std::string begins;
    std::string ends;
    long mostMemoryKiB;  // far below what reading it whole would take
};

void PrintTo(const Limit& c, std::ostream* out) {
    *out << c.what;
}

std::string InFolder(std::string text, const TempFolder& folder) {
    for (auto at = text.find("FOLDER"); at != std::string::npos; at = text.find("FOLDER", at)) {
        text.replace(at, 6, folder.Path());
    }
    return text;
}

class RefusedInput : public ::testing::TestWithParam<Limit> {};

TEST_P(RefusedInput, EarlyAndInBoundedMemory) {
    VELLORAN_LINUX_ONLY("sparse files, devices and the peak memory of a child");
    TempFolder folder;
    folder.AddFile("img1.jpg");
    GetParam().prepare(folder);
    std::vector<std::string> arguments;
    for (const std::string& argument : GetParam().arguments) {
        arguments.push_back(InFolder(argument, folder));
    }

    const auto run = test::RunCli(arguments, "", folder.Path());

    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(run.err.starts_with(InFolder(GetParam().begins, folder))) << run.err;
    EXPECT_TRUE(run.err.ends_with(InFolder(GetParam().ends, folder))) << run.err;
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
    EXPECT_LT(run.peakMemoryKiB, GetParam().mostMemoryKiB);
    EXPECT_TRUE(folder.Names().contains("img1.jpg"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedInput,
    ::testing::Values(
        Limit{"an index of a gigabyte",
              [](const TempFolder& folder) { AddSparseFile(folder, "cache.ini", kGigabyte); },
              {"cache", "FOLDERcache.ini"},
              "velloran-cli: Der Index FOLDERcache.ini wird nicht gelesen: größer als 64 MiB "
              "wird kein Index.\n",
              "",
              64 * kMiB},
        Limit{"a journal of a gigabyte",
              [](const TempFolder& folder) { AddSparseFile(folder, "run.journal", kGigabyte); },
              {"undo", "FOLDERrun.journal"},
              "velloran-cli: Das Journal FOLDERrun.journal wird nicht gelesen: größer als "
              "512 MiB wird kein Journal.\n",
              "",
              64 * kMiB},
        Limit{"a list of a gigabyte",
              [](const TempFolder& folder) { AddSparseFile(folder, "list", kGigabyte); },
              {"rename", "-0", "--files-from", "FOLDERlist"},
              "velloran-cli: Die Liste FOLDERlist wird nicht gelesen: sie ist größer als "
              "256 MiB.\n",
              "",
              64 * kMiB},
        Limit{"a list of random bytes",
              [](const TempFolder&) {},
              {"rename", "--files-from", "/dev/urandom"},
              "velloran-cli: Die Liste /dev/urandom wird nicht gelesen: Zeile ",
              " enthält ein Null-Byte; Pfade, die Null-Bytes trennen, liest -0.\n",
              64 * kMiB},
        // Entries of random bytes between zero bytes are some 256 bytes
        // long; now and then one is longer than any path.
        Limit{"a list of random bytes read as separated by zero bytes",
              [](const TempFolder&) {},
              {"rename", "-0", "--files-from", "/dev/urandom"},
              "velloran-cli: Die Liste /dev/urandom wird nicht gelesen: ",
              "",
              1024 * kMiB},
        Limit{"a path longer than any",
              [](const TempFolder& folder) {
                  folder.AddFile("list", "img1.jpg\n" + std::string(5000, 'a') + "\n");
              },
              {"rename", "--files-from", "FOLDERlist"},
              "velloran-cli: Die Liste FOLDERlist wird nicht gelesen: Zeile 2 ist länger als "
              "4.095 Bytes, und so lang ist kein Pfad.\n",
              "",
              64 * kMiB},
        Limit{"a list of more paths than any run takes",
              [](const TempFolder& folder) {
                  std::string list;
                  for (int i = 0; i <= 4'000'000; ++i) list += "a\n";
                  folder.AddFile("list", list);
              },
              {"rename", "--files-from", "FOLDERlist"},
              "velloran-cli: Die Liste FOLDERlist wird nicht gelesen: sie nennt mehr als "
              "4.000.000 Pfade.\n",
              "",
              1024 * kMiB}),
    [](const ::testing::TestParamInfo<Limit>& info) {
        return "case" + std::to_string(info.index);
    });

}  // namespace
}  // namespace velloran
