#pragma once

#include <string>

// The one interface to the operating system's file calls and regional
// settings. CMake picks the implementation for the system at hand.
namespace velloran::platform {

// The character that separates folders in a path ('/' here, '\' on Windows).
char FolderSeparator();

// True when a regular file of that path exists (links followed); false for
// a folder, anything else, or nothing.
bool FilePresent(const std::string& path);

// Gives the file at oldPath the bare name newName in oldPath's own folder.
// Never replaces an existing file, folder or link, not even under a race:
// when the name is taken, or newName is not a bare name of that folder
// (empty, ".", "..", holding a separator or a zero byte), the call fails.
// Returns true on success; never throws.
bool RenameOnDisk(const std::string& oldPath, const std::string& newName) noexcept;

// Makes path the process's current folder; a bare name then resolves there.
// Returns false when the folder cannot be entered; never throws.
bool ChangeCurrentFolder(const std::string& path) noexcept;

// The decimal separator of the user's regional settings (on Linux the
// numeric locale, LC_NUMERIC), usually "," or "."; never empty.
std::string DecimalSeparator();

}  // namespace velloran::platform
