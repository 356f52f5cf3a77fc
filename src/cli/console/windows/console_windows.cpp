#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <optional>

#include "cli/cli_texts.h"
#include "cli/console/console.h"
#include "core/os/windows/wide_text.h"
#include "core/velloran_core.h"

namespace velloran::cli::console {

namespace {

std::atomic<bool> waitForSafePoint{false};
std::atomic<bool> interrupted{false};

// The handler runs on a thread of its own that the system starts for the
// event, while the program's thread may wait for input.
BOOL WINAPI OnControl(DWORD event) {
    if (event != CTRL_C_EVENT && event != CTRL_BREAK_EVENT) return FALSE;
    if (waitForSafePoint.load()) {
        interrupted.store(true);
        return TRUE;
    }
    WriteText(stderr, StaticTextOf(CliText::InterruptedBeforeRenames));
    std::_Exit(kCancelled);
}

HANDLE HandleOf(std::FILE* stream) {
    return reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream)));
}

bool IsConsole(HANDLE handle) {
    DWORD mode = 0;
    return handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode) != 0;
}

// Older consoles take at most some 64 KB in one call: the text goes in
// pieces, none of which ends between the halves of a surrogate pair.
bool WriteToConsole(HANDLE console, std::wstring_view text) {
    constexpr std::size_t kPiece = 8192;
    while (!text.empty()) {
        std::size_t piece = std::min(kPiece, text.size());
        if (piece < text.size() && text[piece - 1] >= 0xD800 && text[piece - 1] <= 0xDBFF) --piece;
        DWORD written = 0;
        if (!WriteConsoleW(console, text.data(), static_cast<DWORD>(piece), &written, nullptr) ||
            written == 0) {
            errno = EIO;
            return false;
        }
        text.remove_prefix(written);
    }
    return true;
}

}  // namespace

void CatchInterrupts() {
    SetConsoleCtrlHandler(OnControl, TRUE);
}

void WaitForASafePointOnInterrupt() {
    waitForSafePoint.store(true);
}

bool InterruptRequested() {
    return interrupted.load();
}

void TakeClosedOutputAsAnError() {
    // A write to a pipe whose reader has gone fails on Windows anyway.
}

bool StandardErrorIsTerminal() {
    return IsConsole(GetStdHandle(STD_ERROR_HANDLE));
}

void UseBinaryStreams() {
    for (std::FILE* stream : {stdin, stdout, stderr}) _setmode(_fileno(stream), _O_BINARY);
}

bool WriteText(std::FILE* stream, std::string_view text) {
    const HANDLE handle = HandleOf(stream);
    if (IsConsole(handle)) {
        // Whatever the stream holds goes out first, in its order.
        return std::fflush(stream) == 0 && WriteToConsole(handle, os::WideForDisplay(text));
    }
    return std::fwrite(text.data(), 1, text.size(), stream) == text.size() &&
           std::fflush(stream) == 0;
}

std::FILE* OpenForReading(const std::string& path) {
    const std::optional<std::wstring> wide = os::WideFromWtf8(path);
    if (!wide) {
        errno = ENOENT;  // no file bears a name that is no WTF-8
        return nullptr;
    }
    return _wfopen(wide->c_str(), L"rb");
}

std::optional<std::uint64_t> RegularFileSize(std::FILE* stream) {
    const HANDLE handle = HandleOf(stream);
    LARGE_INTEGER size{};
    if (GetFileType(handle) != FILE_TYPE_DISK || !GetFileSizeEx(handle, &size)) return std::nullopt;
    return static_cast<std::uint64_t>(size.QuadPart);
}

}  // namespace velloran::cli::console
