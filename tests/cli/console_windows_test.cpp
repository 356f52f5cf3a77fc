// What a Windows console shows of the program's output: names in any
// script and the umlauts of its own words, whatever the console's code page.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "cli/cli_program.h"
#include "core/os/windows/wide_text.h"
#include "support/temp_folder.h"
#include "support/test_platform.h"

namespace velloran {
namespace {

// The characters of the console's screen, row by row, blanks at the rows'
// ends dropped.
std::wstring ScreenText(HANDLE screen) {
    CONSOLE_SCREEN_BUFFER_INFO info{};
    GetConsoleScreenBufferInfo(screen, &info);
    std::wstring text;
    for (SHORT row = 0; row <= info.dwCursorPosition.Y; ++row) {
        std::wstring line(static_cast<std::size_t>(info.dwSize.X), L' ');
        DWORD read = 0;
        ReadConsoleOutputCharacterW(screen, line.data(), static_cast<DWORD>(line.size()),
                                    COORD{0, row}, &read);
        line.erase(line.find_last_not_of(L' ') + 1);
        text += line + L'\n';
    }
    return text;
}

TEST(Console, ShowsEveryNameAsItIsWhateverTheCodePage) {
    test::TempFolder folder;
    folder.AddFile("Übersicht3.txt");
    folder.AddFile("фото12.jpg");
    FreeConsole();
    ASSERT_TRUE(AllocConsole());
    SetConsoleOutputCP(850);  // a Western European console's code page
    const HANDLE screen =
        CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                    nullptr, OPEN_EXISTING, 0, nullptr);

    const test::ProgramRun run =
        test::RunCliOnConsole({"rename", "Übersicht3.txt", "фото12.jpg"}, folder.Path());
    const std::wstring shown = ScreenText(screen);
    CloseHandle(screen);
    FreeConsole();

    EXPECT_EQ(run.status, 0);
    EXPECT_NE(shown.find(L"Übersicht3.txt\n===> Übersicht0003.txt\n"), std::wstring::npos)
        << os::Wtf8FromWide(shown);
    EXPECT_NE(shown.find(L"фото12.jpg\n===> фото0012.jpg\n"), std::wstring::npos)
        << os::Wtf8FromWide(shown);
}

}  // namespace
}  // namespace velloran
