#pragma once

#include <string>

namespace velloran::os {

// Velloran's folder in the user's state folder, made (for this user only)
// when it is not there: $XDG_STATE_HOME/velloran/ (an absolute
// XDG_STATE_HOME only), else ~/.local/state/velloran/; on Windows the
// folder Velloran in %LOCALAPPDATA%. The path ends in the separator.
//
// Journals are obeyed, so the folder must be one that nobody else could
// have put a journal into: it and each folder above it up to the home
// folder (or the root, for a state folder elsewhere) belong to the user or
// to root and may not be written by their group or by others; above the
// folder itself, a sticky folder such as /tmp will do, since nobody removes
// or renames another user's entry there. On Windows the folder's owner is
// the user, the administrators or the system.
//
// Raises NoStateFolderError when no variable names one, StateFolderMakeError
// (which folder, and why) when it cannot be made, and
// UntrustedStateFolderError when it is not to be trusted.
std::string UserStateFolder();

// Where that folder is, in words for the help: "$XDG_STATE_HOME/velloran
// (sonst ~/.local/state/velloran)"; on Windows "%LOCALAPPDATA%\Velloran".
std::string StateFolderInWords();

}  // namespace velloran::os
