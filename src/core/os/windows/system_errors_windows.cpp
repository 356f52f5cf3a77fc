#include <windows.h>

#include "core/os/system_errors.h"

namespace velloran::os {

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

std::string ReasonText(SystemError error) {
    switch (static_cast<DWORD>(error)) {
        case ERROR_ALREADY_EXISTS:
        case ERROR_FILE_EXISTS:
            return "der Name ist belegt";
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
            return "die Datei gibt es nicht";
        case ERROR_INVALID_NAME:
        case ERROR_BAD_PATHNAME:
        case ERROR_DIRECTORY:
            return "das Dateisystem erlaubt diesen Namen nicht";
        case ERROR_FILENAME_EXCED_RANGE:
            return "der Name ist zu lang";
        case ERROR_WRITE_PROTECT:
            return "der Datenträger ist schreibgeschützt";
        case ERROR_ACCESS_DENIED:
            return "keine Berechtigung";
        case ERROR_DISK_FULL:
        case ERROR_HANDLE_DISK_FULL:
            return "der Datenträger ist voll";
        case ERROR_SHARING_VIOLATION:
        case ERROR_LOCK_VIOLATION:
            return "die Datei ist in Gebrauch";
        default:
            return "Systemfehler " + std::to_string(error);
    }
}

}  // namespace velloran::os
