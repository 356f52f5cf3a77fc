// The journal's file: made exclusively, held by one writer at a time.
#include <gtest/gtest.h>

#include <string>

#include "core/os/stored_files.h"
#include "support/temp_folder.h"
#include "support/test_platform.h"

namespace velloran {
namespace {

using test::TempFolder;

std::unique_ptr<JournalFile> Open(const std::string& path, JournalOpening how,
                                  JournalOpenFailure& failure) {
    return os::OpenJournalFile(path, how, failure);
}

// An earlier run's journal may be the only record of it: a new journal never
// takes its place, and while a program writes a journal nobody else does.
TEST(JournalFile, IsMadeExclusivelyAndHeldByOneWriter) {
    TempFolder folder;
    const std::string path = folder / "run.journal";
    JournalOpenFailure failure = JournalOpenFailure::None;
    auto writer = Open(path, JournalOpening::CreateNew, failure);
    ASSERT_TRUE(writer);
    ASSERT_TRUE(writer->Append("first\n"));
    ASSERT_TRUE(writer->Sync());

    EXPECT_FALSE(Open(path, JournalOpening::CreateNew, failure));
    EXPECT_EQ(failure, JournalOpenFailure::Exists);
    EXPECT_FALSE(Open(path, JournalOpening::Existing, failure));
    EXPECT_EQ(failure, JournalOpenFailure::InUse);
    EXPECT_TRUE(os::JournalFileInUse(path));
    std::string text;
    EXPECT_TRUE(os::ReadJournalFile(path, text));
    EXPECT_EQ(text, "first\n");

    writer.reset();
    EXPECT_FALSE(os::JournalFileInUse(path));
    auto next = Open(path, JournalOpening::Existing, failure);
    ASSERT_TRUE(next);
    ASSERT_TRUE(next->Append("second\n"));
    ASSERT_TRUE(next->CutTo(3));
    ASSERT_TRUE(next->Append("ther\n"));
    next.reset();
    text.clear();
    EXPECT_TRUE(os::ReadJournalFile(path, text));
    EXPECT_EQ(text, "firther\n");
}

}  // namespace
}  // namespace velloran
