#include <windows.h>

#include "core/os/system_errors.h"
#include "core/os/windows/wide_text.h"

namespace velloran::os {

namespace {

// The system's own text for the code, in the language of its user.
std::string SystemText(SystemError error) {
    wchar_t* text = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, static_cast<DWORD>(error), 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    if (length == 0 || text == nullptr) return {};
    std::wstring message(text, length);
    LocalFree(text);
    while (!message.empty() && (message.back() == L'\n' || message.back() == L'\r' ||
                                message.back() == L' ' || message.back() == L'.')) {
        message.pop_back();
    }
    return Wtf8FromWide(message);
}

}  // namespace

SystemError NoSuchFileError() {
    return ERROR_PATH_NOT_FOUND;
}

SystemError NameTakenError() {
    return ERROR_ALREADY_EXISTS;
}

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
            return "der Name ist belegt";
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
            return "die Datei gibt es nicht";
        case ERROR_DIRECTORY:
            return "ein Ordner steht im Weg";
        case ERROR_INVALID_NAME:
        case ERROR_BAD_PATHNAME:
            return "das Dateisystem erlaubt diesen Namen nicht";
        case ERROR_NO_UNICODE_TRANSLATION:
            return "das Dateisystem kennt ein Zeichen des Namens nicht";
        case ERROR_FILENAME_EXCED_RANGE:
            return "der Name ist zu lang";
        case ERROR_NOT_SAME_DEVICE:
            return "der Zielordner liegt auf einem anderen Datenträger";
        case ERROR_CANCELLED:
            return "der Lauf hielt vor dieser Datei an";
        case ERROR_WRITE_PROTECT:
            return "der Datenträger ist schreibgeschützt";
        case ERROR_ACCESS_DENIED:
            return "keine Berechtigung";
        case ERROR_PRIVILEGE_NOT_HELD:
            return "der Vorgang ist nicht erlaubt";
        case ERROR_DISK_FULL:
        case ERROR_HANDLE_DISK_FULL:
            return "der Datenträger ist voll";
        case ERROR_SHARING_VIOLATION:
        case ERROR_LOCK_VIOLATION:
            return "die Datei ist in Gebrauch";
        case ERROR_CRC:
        case ERROR_IO_DEVICE:
            return "Ein-/Ausgabefehler des Datenträgers";
        case ERROR_NOT_READY:
        case ERROR_DEV_NOT_EXIST:
        case ERROR_NETNAME_DELETED:
            return "der Datenträger ist nicht mehr verbunden";
        case ERROR_NOT_SUPPORTED:
        case ERROR_INVALID_FUNCTION:
            return "das Dateisystem kann das nicht";
        default: {
            const std::string text = SystemText(error);
            const std::string number = "Systemfehler " + std::to_string(error);
            return text.empty() ? number : number + " (" + text + ")";
        }
    }
}

}  // namespace velloran::os
