#include <cerrno>
#include <cstring>

#include "core/os/system_errors.h"

namespace velloran::os {

SystemError NoSuchFileError() {
    return ENOENT;
}

SystemError NameTakenError() {
    return EEXIST;
}

bool IsNameTaken(SystemError error) {
    return error == EEXIST || error == ENOTEMPTY;
}

SystemError InvalidNameError() {
    return EINVAL;
}

std::string ReasonText(SystemError error) {
    switch (error) {
        case EEXIST:
        case ENOTEMPTY:
            return "der Name ist belegt";
        case ENOENT:
            return "die Datei gibt es nicht";
        case EINVAL:
            return "das Dateisystem erlaubt diesen Namen nicht";
        case ENAMETOOLONG:
            return "der Name ist zu lang";
        case EROFS:
            return "der Datenträger ist schreibgeschützt";
        case EACCES:
        case EPERM:
            return "keine Berechtigung";
        case ENOSPC:
            return "der Datenträger ist voll";
        case EBUSY:
        case ETXTBSY:
            return "die Datei ist in Gebrauch";
        case EIO:
            return "Ein-/Ausgabefehler des Datenträgers";
        default:
            return std::strerror(error);
    }
}

}  // namespace velloran::os
