/*
 * Gives errors their errno values by meaning, so that callers can raise, test and word them
 * without the system's constants. The values made here have their own cases in ReasonText, so an
 * error raised by the program reads like one from a system call.
 */
#include <cerrno>
#include <cstring>

#include "core/os/system_errors.h"
#include "core/core_texts.h"

namespace velloran::os {

SystemError NoSuchFileError() {
    return ENOENT;
}

SystemError NameTakenError() {
    return EEXIST;
}

bool IsNameTaken(SystemError error) {
    // POSIX lets a rename onto a folder with entries fail with either value.
    return error == EEXIST || error == ENOTEMPTY;
}

SystemError InvalidNameError() {
    return EINVAL;
}

SystemError StoppedError() {
    return ECANCELED;
}

bool IsDiskFull(SystemError error) {
    // A used-up quota counts as full here, though ReasonText words the two apart.
    return error == ENOSPC || error == EDQUOT;
}

std::string ReasonText(SystemError error) {
    switch (error) {
        case EEXIST:
        case ENOTEMPTY:
            return TextOf(CoreText::NameTaken);
        case ENOENT:
            return TextOf(CoreText::NoSuchFile);
        case EISDIR:
        // The opposite case, a file where the path needs a folder, shares the text.
        case ENOTDIR:
            return TextOf(CoreText::FolderInTheWay);
        case EINVAL:
            return TextOf(CoreText::NameNotAllowed);
        case EILSEQ:
            return TextOf(CoreText::CharacterUnknown);
        case ENAMETOOLONG:
            return TextOf(CoreText::NameTooLong);
        case EROFS:
            return TextOf(CoreText::WriteProtected);
        case EACCES:
            return TextOf(CoreText::NoPermission);
        case EPERM:
            return TextOf(CoreText::NotPermitted);
        case ENOSPC:
            return TextOf(CoreText::DiskFull);
        case EDQUOT:
            return TextOf(CoreText::QuotaExhausted);
        case EBUSY:
        case ETXTBSY:
            return TextOf(CoreText::FileInUse);
        case EIO:
            return TextOf(CoreText::DiskIoError);
        case ENOTCONN:
        case ENODEV:
        case ENXIO:
        case ESTALE:
            return TextOf(CoreText::DiskGone);
        // On Linux EOPNOTSUPP has this same value, so a case for it too would not compile.
        case ENOTSUP:
        case ENOSYS:
            return TextOf(CoreText::NotSupported);
        case EXDEV:
            return TextOf(CoreText::OtherVolume);
        case ECANCELED:
            return TextOf(CoreText::StoppedBefore);
        default:
            // Any other value keeps its number beside the C library's words: EMFILE gives "24" on
            // Linux.
            return TextOf(CoreText::SystemErrorWithText,
                          {std::to_string(error), std::strerror(error)});
    }
}

}  // namespace velloran::os
