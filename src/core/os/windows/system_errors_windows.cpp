/*
 * Supplies the Win32 codes that stand for common failures, tests codes for a taken name or a full
 * disk, and puts a code into words. ReasonText chooses the program's own text for the codes it
 * lists; other codes go through SystemText and are shown with their number.
 */
#include <windows.h>

#include "core/core_texts.h"
#include "core/os/system_errors.h"
#include "core/os/windows/wide_text.h"

namespace velloran::os {

namespace {

// The system's own text for the code, in the language of its user.
std::string SystemText(SystemError error) {
    wchar_t* text = nullptr;
    // With ALLOCATE_BUFFER the call stores the address of a buffer of its own in text, hence the
    // cast of the pointer's address. IGNORE_INSERTS leaves placeholders such as %1 as they are,
    // since no arguments are passed.
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, static_cast<DWORD>(error), 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    // A code the system has no message for ends here; ReasonText then shows the number alone.
    if (length == 0 || text == nullptr) return {};
    std::wstring message(text, length);
    // The buffer is the caller's to free, and the copy above no longer needs it.
    LocalFree(text);
    // System messages usually end in a full stop and a line break: "Access is denied.\r\n" becomes
    // "Access is denied".
    while (!message.empty() && (message.back() == L'\n' || message.back() == L'\r' ||
                                message.back() == L' ' || message.back() == L'.')) {
        message.pop_back();
    }
    return Wtf8FromWide(message);
}

}  // namespace

// ReasonText words this code and ERROR_FILE_NOT_FOUND alike.
SystemError NoSuchFileError() {
    return ERROR_PATH_NOT_FOUND;
}

SystemError NameTakenError() {
    return ERROR_ALREADY_EXISTS;
}

// CreateDirectoryW reports the first code, CreateFileW with CREATE_NEW the second, so both must
// count.
bool IsNameTaken(SystemError error) {
    return error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS;
}

SystemError InvalidNameError() {
    return ERROR_INVALID_NAME;
}

SystemError StoppedError() {
    return ERROR_CANCELLED;
}

bool IsDiskFull(SystemError error) {
    return error == ERROR_DISK_FULL || error == ERROR_HANDLE_DISK_FULL;
}

std::string ReasonText(SystemError error) {
    switch (static_cast<DWORD>(error)) {
        case ERROR_ALREADY_EXISTS:
        case ERROR_FILE_EXISTS:
            return TextOf(CoreText::NameTaken);
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
            return TextOf(CoreText::NoSuchFile);
        case ERROR_DIRECTORY:
            return TextOf(CoreText::FolderInTheWay);
        case ERROR_INVALID_NAME:
        case ERROR_BAD_PATHNAME:
            return TextOf(CoreText::NameNotAllowed);
        case ERROR_NO_UNICODE_TRANSLATION:
            return TextOf(CoreText::CharacterUnknown);
        case ERROR_FILENAME_EXCED_RANGE:
            return TextOf(CoreText::NameTooLong);
        case ERROR_NOT_SAME_DEVICE:
            return TextOf(CoreText::OtherVolume);
        case ERROR_CANCELLED:
            return TextOf(CoreText::StoppedBefore);
        case ERROR_WRITE_PROTECT:
            return TextOf(CoreText::WriteProtected);
        case ERROR_ACCESS_DENIED:
            return TextOf(CoreText::NoPermission);
        case ERROR_PRIVILEGE_NOT_HELD:
            return TextOf(CoreText::NotPermitted);
        // The same pair that IsDiskFull tests; a code added to one belongs in the other too.
        case ERROR_DISK_FULL:
        case ERROR_HANDLE_DISK_FULL:
            return TextOf(CoreText::DiskFull);
        case ERROR_SHARING_VIOLATION:
        case ERROR_LOCK_VIOLATION:
            return TextOf(CoreText::FileInUse);
        case ERROR_CRC:
        case ERROR_IO_DEVICE:
            return TextOf(CoreText::DiskIoError);
        case ERROR_NOT_READY:
        case ERROR_DEV_NOT_EXIST:
        case ERROR_NETNAME_DELETED:
            return TextOf(CoreText::DiskGone);
        case ERROR_NOT_SUPPORTED:
        case ERROR_INVALID_FUNCTION:
            return TextOf(CoreText::NotSupported);
        default: {
            const std::string text = SystemText(error);
            const std::string number = std::to_string(error);
            return text.empty() ? TextOf(CoreText::SystemErrorNumber, {number})
                                : TextOf(CoreText::SystemErrorWithText, {number, text});
        }
    }
}

}  // namespace velloran::os
