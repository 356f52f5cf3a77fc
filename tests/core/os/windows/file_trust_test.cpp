// Whom the OS layer trusts with journals on Windows: the owner in a file's
// security descriptor is the user, the administrators or the system.
#include <aclapi.h>
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "core/errors.h"
#include "core/os/stored_files.h"
#include "core/os/windows/wide_text.h"
#include "support/temp_folder.h"

namespace velloran {
namespace {

using test::TempFolder;

// Hands the file to the group Everyone, as only a privileged user may;
// false when the system does not let this process, or keeps no other owner
// (Wine takes the call and keeps the file's owner).
bool GiveToEveryone(const std::string& path) {
    SID_IDENTIFIER_AUTHORITY world = SECURITY_WORLD_SID_AUTHORITY;
    PSID everyone = nullptr;
    if (!AllocateAndInitializeSid(&world, 1, SECURITY_WORLD_RID, 0, 0, 0, 0, 0, 0, 0, &everyone)) {
        return false;
    }
    std::wstring wide = os::WideFromWtf8(path).value();
    bool given = SetNamedSecurityInfoW(wide.data(), SE_FILE_OBJECT, OWNER_SECURITY_INFORMATION,
                                       everyone, nullptr, nullptr, nullptr) == ERROR_SUCCESS;
    PSID owner = nullptr;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    given = given && GetNamedSecurityInfoW(wide.data(), SE_FILE_OBJECT, OWNER_SECURITY_INFORMATION,
                                           &owner, nullptr, nullptr, nullptr,
                                           &descriptor) == ERROR_SUCCESS &&
            owner != nullptr && EqualSid(owner, everyone);
    LocalFree(descriptor);
    FreeSid(everyone);
    return given;
}

TEST(JournalFile, ReadsOnlyAJournalOfTheUser) {
    TempFolder folder;
    const std::string path = folder / "run.journal";
    JournalOpenFailure failure = JournalOpenFailure::None;
    auto journal = os::OpenJournalFile(path, JournalOpening::CreateNew, failure);
    ASSERT_TRUE(journal);
    ASSERT_TRUE(journal->Append("line\n"));
    journal.reset();
    std::string text;
    EXPECT_TRUE(os::ReadJournalFile(path, text));
    EXPECT_EQ(text, "line\n");

    if (!GiveToEveryone(path)) GTEST_SKIP() << "this system does not let the file belong to another owner (Wine)";
    text.clear();
    EXPECT_THROW(os::ReadJournalFile(path, text), UntrustedJournalError);
    EXPECT_THROW(os::CheckJournalFile(path), UntrustedJournalError);
    EXPECT_EQ(text, "");
}

TEST(JournalFile, RefusesAFolderByWhatItIs) {
    TempFolder folder;
    folder.AddFolder("folder.journal");
    std::string text;
    EXPECT_THROW(os::ReadJournalFile(folder / "folder.journal", text), NotAJournalError);
}

}  // namespace
}  // namespace velloran
