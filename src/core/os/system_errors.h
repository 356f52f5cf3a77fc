#pragma once

#include <string>

#include "core/os/file_system.h"

// The system's error codes, as far as the rest of the program needs to
// name them.
namespace velloran::os {

// The code of a file or folder that is not there (ENOENT; on Windows
// ERROR_PATH_NOT_FOUND): what a rename in a folder that could not be
// opened fails with.
SystemError NoSuchFileError();
// The code of a name that a file, folder or link bears already (EEXIST).
SystemError NameTakenError();
// The code of a name the file system does not allow (EINVAL; on Windows
// ERROR_INVALID_NAME).
SystemError InvalidNameError();
// The code of a rename the run did not try, as it stopped just before it
// (ECANCELED; on Windows ERROR_CANCELLED).
SystemError StoppedError();
// Whether the code says that the name is taken: EEXIST, also a folder of
// that name that is not empty; on Windows both codes of an existing file.
bool IsNameTaken(SystemError error);
// Whether the code says the disk has no room (ENOSPC, EDQUOT): what
// JournalFile::Reserve answers for a full disk, rather than that its file
// system cannot set room aside.
bool IsDiskFull(SystemError error);

// Why a call failed, in a few German words for the user ("der Name ist
// belegt"); the system's own text, with its number, for codes without
// words of ours.
std::string ReasonText(SystemError error);

}  // namespace velloran::os
