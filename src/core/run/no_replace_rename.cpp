#include "core/run/no_replace_rename.h"

#include <memory>

#include "core/text/path.h"

namespace velloran {

bool RenameWithoutReplacing(FolderHandle& folder, std::string_view from, std::string_view to) {
    switch (folder.Rename(from, to)) {
        case RenameStatus::Done:
            return true;
        case RenameStatus::Refused:
            return false;
        case RenameStatus::NoReplaceUnsupported:
            break;
    }
    if (!folder.Link(from, to)) return false;
    if (folder.Remove(from)) return true;
    folder.Remove(to);  // the file keeps its one old name
    return false;
}

bool RenameOnDisk(FileSystem& fileSystem, const std::string& oldPath, const std::string& newName) {
    const PathParts parts = StripFolder(oldPath);
    const std::unique_ptr<FolderHandle> folder = fileSystem.OpenFolder(parts.folder);
    return folder && RenameWithoutReplacing(*folder, parts.name, newName);
}

}  // namespace velloran
