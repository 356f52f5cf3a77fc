/*
 * Checks that an index held open without sharing can be neither read nor replaced, and that the
 * failed attempts leave the folder as it was. The guard plays the other program from within the
 * test's process, and its block ends before the folder is compared.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <set>
#include <string>

#include "core/errors.h"
#include "core/os/stored_files.h"
#include "core/os/windows/wide_text.h"
#include "support/temp_folder.h"

namespace velloran::os {
namespace {

using test::TempFolder;

const std::string kOld = "[Cache]\r\nABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGH=textures.dat\r\n";

// Another program holds the index open and shares it with nobody.
class HeldOpen {
public:
    // Share mode 0 makes Windows refuse further opens for reading or writing while this handle
    // lives, even from the same process.
    explicit HeldOpen(const std::string& path)
        : handle_(CreateFileW(WideFromWtf8(path).value().c_str(), GENERIC_READ, 0, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr)) {
        EXPECT_NE(handle_, INVALID_HANDLE_VALUE) << path;
    }
    ~HeldOpen() { CloseHandle(handle_); }
    HeldOpen(const HeldOpen&) = delete;
    HeldOpen& operator=(const HeldOpen&) = delete;

private:
    HANDLE handle_;
};

TEST(IndexFile, AnIndexHeldOpenByAnotherProgramIsNeitherReadNorReplaced) {
    TempFolder folder;
    folder.AddFile("cache.ini", kOld);
    const std::string path = folder / "cache.ini";
    {
        const HeldOpen other(path);
        EXPECT_THROW(ReadIndexFile(path), CannotOpenFileError);
        try {
            ReplaceIndexFile(path, "[Cache]\r\n");
            ADD_FAILURE() << "an index held open was replaced";
        } catch (const CannotCreateFileError& error) {
            EXPECT_EQ(std::string(error.what()), "Datei " + path + " kann nicht erstellt werden");
        }
    }
    // Read only after the handle is closed, as it would block this read too.
    EXPECT_EQ(folder.Content("cache.ini"), kOld);
    // A temporary file left by the failed replacement would show up here.
    EXPECT_EQ(folder.Names(), std::set<std::string>{"cache.ini"});
}

}  // namespace
}  // namespace velloran::os
