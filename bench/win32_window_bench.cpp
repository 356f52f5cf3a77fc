// The Windows window at scale, under Wine or on Windows: 10,000 files
// dropped onto the Win32 window and renamed in place, against
// velloran-cli.exe renaming the same files as a whole process; then the log
// pane with 200,000 lines: filled as runs fill it, selected whole and
// copied, scrolled from end to end, typed into. Google Benchmark is not at
// hand for Windows, so the program measures and prints its own figures:
// the median of its rounds' ratios (scripts/bench-windows.sh runs it).
//   velloran_win32_bench [FILES] [ROUNDS]
// clang-format off
#include <windows.h>
#include <shlobj.h>
// clang-format on

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "core/os/windows/wide_text.h"
#include "support/temp_folder.h"
#include "win32/application.h"
#include "win32/form_driver.h"
#include "win32/log_pane.h"
#include "win32/main_form.h"
#include "win32/test_services.h"

namespace velloran::bench {
namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration taken) {
    return std::chrono::duration<double>(taken).count();
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// img1.jpg ... img<count>.jpg in a fresh folder of its own.
std::vector<std::string> MakeImages(const test::TempFolder& folder, int count) {
    std::vector<std::string> paths;
    for (int i = 1; i <= count; ++i) {
        const std::string name = "img" + std::to_string(i) + ".jpg";
        folder.AddFile(name, "");
        paths.push_back(folder / name);
    }
    return paths;
}

// velloran-cli.exe beside this program's build: ..\src\cli\.
std::wstring CliProgram() {
    wchar_t own[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, own, MAX_PATH);
    std::wstring path = own;
    path.resize(path.find_last_of(L'\\'));
    path.resize(path.find_last_of(L'\\'));
    return path + L"\\src\\cli\\velloran-cli.exe";
}

// velloran-cli.exe rename --min-length 6 --files-from LIST, its output to
// NUL, as a whole process.
double RunCli(const std::vector<std::string>& paths, const test::TempFolder& lists) {
    const std::string list = lists / "liste.txt";
    {
        std::ofstream out(list, std::ios::binary);
        for (const std::string& path : paths) out << path << '\n';
    }
    std::wstring command = L"\"" + CliProgram() + L"\" rename --min-length 6 --files-from \"" +
                           *os::WideFromWtf8(list) + L"\"";
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    const HANDLE nul = CreateFileW(L"NUL", GENERIC_WRITE, FILE_SHARE_WRITE, &inherit, OPEN_EXISTING,
                                   0, nullptr);
    STARTUPINFOW start{};
    start.cb = sizeof start;
    start.dwFlags = STARTF_USESTDHANDLES;
    start.hStdOutput = nul;
    start.hStdError = nul;
    start.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    PROCESS_INFORMATION process{};
    const Clock::time_point began = Clock::now();
    if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &start,
                        &process)) {
        std::fprintf(stderr, "velloran-cli.exe did not start (%lu)\n", GetLastError());
        std::exit(1);
    }
    WaitForSingleObject(process.hProcess, INFINITE);
    const double taken = Seconds(Clock::now() - began);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    CloseHandle(nul);
    return taken;
}

// The paths dropped onto the shown window in the first mode, minimum
// length 6: the time from the drop to the run's end, its last lines in the
// pane.
double RunWindow(const std::vector<std::string>& paths) {
    test::TestServices services;
    TForm1 form(test::WithoutPreview(services));
    int finished = 0;
    form.OnRunFinished([&] { ++finished; });
    ShowWindow(form.Handle(), SW_SHOW);
    test::Click(test::RadioItem(form, kRenameItem));
    test::SetText(form.txtnullen, "6");
    test::PumpUntil(form, [] { return false; }, std::chrono::milliseconds(50));
    const Clock::time_point began = Clock::now();
    PostMessageW(form.Handle(), WM_DROPFILES, reinterpret_cast<WPARAM>(test::DropOf(paths)), 0);
    if (!test::PumpUntil(form, [&] { return finished > 0; }, std::chrono::minutes(10))) {
        std::fprintf(stderr, "the window's run did not end\n");
        std::exit(1);
    }
    return Seconds(Clock::now() - began);
}

// How long the call takes, in seconds, with the window's messages handled
// afterwards as a user's screen would need them.
double Timed(TForm1& form, const std::function<void()>& act) {
    const Clock::time_point began = Clock::now();
    act();
    UpdateWindow(form.Memo1);
    test::PumpUntil(form, [] { return true; });
    return Seconds(Clock::now() - began);
}

void LogPaneAtScale(int lines) {
    test::TestServices services;
    TForm1 form(services);
    ShowWindow(form.Handle(), SW_SHOW);
    const HWND pane = form.Memo1;
    // Batches of 2,000 lines, as a run's ticks bring them.
    std::string batch;
    double filling = 0;
    for (int i = 1; i <= lines; ++i) {
        batch += i % 2 == 1 ? "C:\\Fotos\\Urlaub\\img" + std::to_string(i) + ".jpg\n"
                            : "===> img" + std::to_string(i) + ".jpg\n";
        if (i % 2000 == 0 || i == lines) {
            filling += Timed(form, [&] { AppendLogLines(pane, batch); });
            batch.clear();
        }
    }
    const double selecting = Timed(form, [&] {
        SendMessageW(pane, EM_SETSEL, 0, -1);
        SendMessageW(pane, WM_COPY, 0, 0);
    });
    const double scrolling = Timed(form, [&] {
        SendMessageW(pane, WM_VSCROLL, SB_TOP, 0);
        UpdateWindow(pane);
        SendMessageW(pane, WM_VSCROLL, SB_BOTTOM, 0);
    });
    const double typing = Timed(form, [&] {
        SendMessageW(pane, EM_SETSEL, static_cast<WPARAM>(-1), -1);
        for (const wchar_t c : std::wstring(L"Notiz")) SendMessageW(pane, WM_CHAR, c, 1);
    });
    std::printf("log pane, %d lines: filled in %.2f s (batches of 2,000), select all and copy "
                "%.3f s, scrolled end to end %.3f s, five letters typed %.3f s\n",
                lines, filling, selecting, scrolling, typing);
}

}  // namespace
}  // namespace velloran::bench

int main(int argc, char** argv) {
    using namespace velloran;
    const int files = argc > 1 ? std::atoi(argv[1]) : 10000;
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 5;
    const Application application;
    const test::TempFolder stateFolder;
    SetEnvironmentVariableW(L"LOCALAPPDATA", os::WideFromWtf8(stateFolder.Path())->c_str());
    // Each round measures both, back to back and in turns first, so that a
    // busy machine weighs on both alike; the goal is the median of the
    // rounds' ratios.
    std::vector<double> window;
    std::vector<double> cli;
    std::vector<double> ratios;
    for (int round = 0; round < rounds; ++round) {
        const auto runCli = [&] {
            const test::TempFolder folder;
            cli.push_back(bench::RunCli(bench::MakeImages(folder, files), folder));
        };
        const auto runWindow = [&] {
            const test::TempFolder folder;
            window.push_back(bench::RunWindow(bench::MakeImages(folder, files)));
        };
        if (round % 2 == 0) {
            runCli();
            runWindow();
        } else {
            runWindow();
            runCli();
        }
        ratios.push_back(window.back() / cli.back());
        std::printf("round %d: window %.2f s, velloran-cli.exe %.2f s: %.2f\n", round + 1,
                    window.back(), cli.back(), ratios.back());
    }
    std::printf("%d files dropped onto the window against velloran-cli.exe on the same files: "
                "%.2f (median of %d rounds' ratios; goal <= 1.2); wall times %.2f s and %.2f s "
                "(medians)\n",
                files, bench::Median(ratios), rounds, bench::Median(window), bench::Median(cli));
    bench::LogPaneAtScale(200000);
    return 0;
}
