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

SystemError StoppedError() {
    return ECANCELED;
}

bool IsDiskFull(SystemError error) {
    return error == ENOSPC || error == EDQUOT;
}

std::string ReasonText(SystemError error) {
    switch (error) {
        case EEXIST:
        case ENOTEMPTY:
            return "der Name ist belegt";
        case ENOENT:
            return "die Datei gibt es nicht";
        case EISDIR:
        case ENOTDIR:
            return "ein Ordner steht im Weg";
        case EINVAL:
            return "das Dateisystem erlaubt diesen Namen nicht";
        case EILSEQ:
            return "das Dateisystem kennt ein Zeichen des Namens nicht";
        case ENAMETOOLONG:
            return "der Name ist zu lang";
        case EROFS:
            return "der Datenträger ist schreibgeschützt";
        case EACCES:
            return "keine Berechtigung";
        case EPERM:
            return "der Vorgang ist nicht erlaubt";
        case ENOSPC:
            return "der Datenträger ist voll";
        case EDQUOT:
            return "der Speicherplatz des Benutzers ist erschöpft";
        case EBUSY:
        case ETXTBSY:
            return "die Datei ist in Gebrauch";
        case EIO:
            return "Ein-/Ausgabefehler des Datenträgers";
        case ENOTCONN:
        case ENODEV:
        case ENXIO:
        case ESTALE:
            return "der Datenträger ist nicht mehr verbunden";
        case ENOTSUP:
        case ENOSYS:
            return "das Dateisystem kann das nicht";
        case EXDEV:
            return "der Zielordner liegt auf einem anderen Datenträger";
        case ECANCELED:
            return "der Lauf hielt vor dieser Datei an";
        default:
            return "Systemfehler " + std::to_string(error) + " (" + std::strerror(error) + ")";
    }
}

}  // namespace velloran::os
