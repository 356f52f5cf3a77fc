// Whom the OS layer trusts with journals: the state folder and the folders
// above it up to the home folder, and each journal, judged by the file it
// opened. (Through the real program: tests/cli/journal_trust_test.cpp.)
#include <grp.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <optional>
#include <string>

#include "core/errors.h"
#include "core/os/stored_files.h"
#include "core/os/user_settings.h"
#include "support/posix/scoped_variable.h"
#include "support/temp_folder.h"
#include "support/test_platform.h"

namespace velloran {
namespace {

using test::TempFolder;

// HOME and XDG_STATE_HOME as given (nullopt: unset) for the life of the
// object.
struct ScopedStateVariables {
    ScopedStateVariables(const std::optional<std::string>& homeValue,
                         const std::optional<std::string>& stateHomeValue)
        : home("HOME", homeValue), stateHome("XDG_STATE_HOME", stateHomeValue) {}
    test::ScopedVariable home;
    test::ScopedVariable stateHome;
};

// Whether the process's group has no member but its user, and is no
// other user's primary group (as in /etc/passwd of a small machine).
bool OwnGroupIsPrivate() {
    const group* own = getgrgid(getegid());
    return own != nullptr && own->gr_mem[0] == nullptr;
}

// Above the home folder the state folder's trust is not judged (as ssh
// stops there): a home under a folder that everyone may write is still the
// user's. Below it, a folder that others may write is refused.
TEST(UserStateFolder, JudgesTheFoldersUpToTheHomeFolder) {
    TempFolder folder;
    folder.AddFolder("home");
    ASSERT_TRUE(test::SetPermissions(folder.Path(), 0777));
    const ScopedStateVariables variables(folder / "home", std::nullopt);

    EXPECT_EQ(os::UserStateFolder(), folder / "home/.local/state/velloran/");

    ASSERT_TRUE(test::SetPermissions(folder / "home/.local", 0777));
    try {
        os::UserStateFolder();
        ADD_FAILURE() << "a folder others may write was trusted";
    } catch (const UntrustedStateFolderError& error) {
        EXPECT_NE(std::string(error.what()).find("in den Ordner " + folder / "home/.local" +
                                                 " dürfen auch andere Benutzer schreiben"),
                  std::string::npos)
            << error.what();
    }
}

// Where each user has a group of their own, a umask of 002 makes folders
// group-writable without letting anyone else in: that group will do, any
// other group may not write.
TEST(UserStateFolder, LetsOnlyTheUsersOwnGroupWrite) {
    if (!OwnGroupIsPrivate()) GTEST_SKIP() << "this user's group has other members";
    TempFolder folder;
    const ScopedStateVariables variables(std::nullopt, folder.Path());
    const std::string journals = os::UserStateFolder();
    ASSERT_TRUE(test::SetPermissions(journals, 0770));

    EXPECT_EQ(os::UserStateFolder(), journals);

    if (!test::ChangeOwner(journals, geteuid(), test::kUsersGroup)) {
        GTEST_SKIP() << "only root may hand a folder to another group";
    }
    EXPECT_THROW(os::UserStateFolder(), UntrustedStateFolderError);
}

// A pipe that nobody reads would hold an open for writing for ever: it is
// named as what it is at once, by each of the journal's calls.
TEST(JournalFile, RefusesAPipeWithoutWaiting) {
    TempFolder folder;
    const std::string pipe = folder / "run.journal";
    ASSERT_TRUE(test::MakeFifo(pipe));
    JournalOpenFailure failure = JournalOpenFailure::None;
    std::string text;

    EXPECT_THROW(os::OpenJournalFile(pipe, JournalOpening::Existing, failure),
                 NotAJournalError);
    EXPECT_THROW(os::ReadJournalFile(pipe, text), NotAJournalError);
    EXPECT_THROW(os::CheckJournalFile(pipe), NotAJournalError);
    EXPECT_EQ(text, "");
}

// A journal of this user's own, made as the journals are, is read; one that
// another user could have written is not, by any of the calls.
TEST(JournalFile, ReadsOnlyAJournalNobodyElseCouldHaveWritten) {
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
    EXPECT_NO_THROW(os::CheckJournalFile(path));

    ASSERT_TRUE(test::SetPermissions(path, 0620));
    if (!test::ChangeOwner(path, geteuid(), test::kUsersGroup)) {
        GTEST_SKIP() << "only root may hand a file to another group";
    }
    text.clear();
    EXPECT_THROW(os::ReadJournalFile(path, text), UntrustedJournalError);
    EXPECT_THROW(os::OpenJournalFile(path, JournalOpening::Existing, failure),
                 UntrustedJournalError);
    EXPECT_EQ(text, "");
}

}  // namespace
}  // namespace velloran
