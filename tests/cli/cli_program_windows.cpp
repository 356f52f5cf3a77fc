#include <gtest/gtest.h>
#include <windows.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "cli/cli_program.h"
#include "cli/cli_test_helpers.h"
#include "core/os/windows/wide_text.h"
#include "support/test_platform.h"

// The program as a Windows shell starts it: one command line, quoted as
// the C run-time splits it into wide arguments; standard input from a file,
// standard output and error into files, read once it has ended.
namespace velloran::test {

namespace {

std::wstring Wide(const std::string& text) {
    std::optional<std::wstring> wide = os::WideFromWtf8(text);
    if (!wide) throw std::runtime_error("no WTF-8: " + text);
    return *wide;
}

// One argument as the run-time reads it back: in quotes, a quote escaped by
// a backslash, and backslashes doubled where a quote follows them.
std::wstring Quoted(const std::wstring& word) {
    std::wstring quoted = L"\"";
    std::size_t backslashes = 0;
    for (const wchar_t c : word) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        quoted.append(c == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
        backslashes = 0;
        quoted += c;
    }
    quoted.append(2 * backslashes, L'\\');
    return quoted + L"\"";
}

// A file in the temporary folder that its handle's end removes.
class ScratchFile {
public:
    ScratchFile() {
        wchar_t folder[MAX_PATH + 1];
        wchar_t path[MAX_PATH + 1];
        GetTempPathW(MAX_PATH + 1, folder);
        if (GetTempFileNameW(folder, L"vlc", 0, path) == 0)
            throw std::runtime_error("no scratch file");
        path_ = path;
        SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
        handle_ = CreateFileW(path, GENERIC_READ | GENERIC_WRITE,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, &inherited,
                              CREATE_ALWAYS, FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE,
                              nullptr);
        if (handle_ == INVALID_HANDLE_VALUE) throw std::runtime_error("no scratch file");
    }
    ~ScratchFile() { CloseHandle(handle_); }
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;

    HANDLE Handle() const { return handle_; }
    void Write(const std::string& text) const {
        DWORD written = 0;
        WriteFile(handle_, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
        SetFilePointer(handle_, 0, nullptr, FILE_BEGIN);
    }
    std::string Content() const {
        SetFilePointer(handle_, 0, nullptr, FILE_BEGIN);
        std::string text;
        char buffer[4096];
        DWORD got = 0;
        while (ReadFile(handle_, buffer, sizeof buffer, &got, nullptr) && got > 0) {
            text.append(buffer, got);
        }
        return text;
    }

private:
    std::wstring path_;
    HANDLE handle_;
};

// The program's path as the build gives it; a cross-build under Wine names
// it as a Linux path, which Wine's drive Z: holds.
std::wstring ProgramPath() {
    std::string path = VELLORAN_CLI_PROGRAM;
    if (path.starts_with('/')) {
        path.insert(0, "Z:");
        for (char& c : path) c = c == '/' ? '\\' : c;
    }
    return Wide(path);
}

// Starts the program and waits for its exit status.
int Run(const std::vector<std::string>& arguments, const std::string& folder, STARTUPINFOW& startup,
        DWORD flags) {
    std::wstring commandLine = Quoted(ProgramPath());
    for (const std::string& argument : arguments) commandLine += L" " + Quoted(Wide(argument));
    PROCESS_INFORMATION process{};
    const std::wstring workingFolder = folder.empty() ? std::wstring() : Wide(folder);
    if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, TRUE, flags, nullptr,
                        workingFolder.empty() ? nullptr : workingFolder.c_str(), &startup,
                        &process)) {
        throw std::runtime_error("velloran-cli did not start");
    }
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD status = 0;
    GetExitCodeProcess(process.hProcess, &status);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return static_cast<int>(status);
}

}  // namespace

std::optional<std::string> StateHomeVariable() {
    const DWORD size = GetEnvironmentVariableW(L"LOCALAPPDATA", nullptr, 0);
    if (size == 0) return std::nullopt;
    std::wstring value(size, L'\0');
    value.resize(GetEnvironmentVariableW(L"LOCALAPPDATA", value.data(), size));
    return os::Wtf8FromWide(value);
}

// A folder's path is set without its last separator, as the system sets it.
void SetStateHomeVariable(const std::optional<std::string>& value) {
    std::wstring wide = value ? Wide(*value) : std::wstring();
    while (wide.size() > 3 && (wide.back() == L'\\' || wide.back() == L'/')) wide.pop_back();
    SetEnvironmentVariableW(L"LOCALAPPDATA", value ? wide.c_str() : nullptr);
}

std::string JournalsIn(const std::string& stateHome) {
    return stateHome + (stateHome.ends_with('\\') ? "" : "\\") + "Velloran\\";
}

ProgramRun RunCli(const std::vector<std::string>& arguments, const std::string& input,
                  const std::string& folder) {
    const ScratchFile in, out, err;
    in.Write(input);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = in.Handle();
    startup.hStdOutput = out.Handle();
    startup.hStdError = err.Handle();
    const int status = Run(arguments, folder, startup, CREATE_NO_WINDOW);
    return {status, out.Content(), err.Content()};
}

ProgramRun RunCliOnConsole(const std::vector<std::string>& arguments, const std::string& folder) {
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    return {Run(arguments, folder, startup, 0), "", ""};
}

// Interrupts, terminals and pipes closed by the reader are tested on Linux;
// the tests that need them skip on Windows before they get here.
ProgramRun RunCliAndInterrupt(const std::vector<std::string>&, const std::string&) {
    throw std::logic_error("not on Windows");
}

ProgramRun RunInTerminal(const std::vector<std::string>&, const std::string&, const std::string&) {
    throw std::logic_error("not on Windows");
}

ProgramRun RunCliAndInterruptWhileReading(const std::vector<std::string>&, bool,
                                          const std::string&) {
    throw std::logic_error("not on Windows");
}

ProgramRun RunCliIntoClosedPipe(const std::vector<std::string>&, const std::string&,
                                const std::string&, int) {
    throw std::logic_error("not on Windows");
}

}  // namespace velloran::test
