/*
 * Derives the folder handle's non-virtual helpers from its virtual ListEntries, HoldsFile and
 * Identify, which each implementation supplies.
 */
#include <functional>
#include <optional>
#include <string_view>

#include "core/os/file_system.h"

namespace velloran {

bool FolderHandle::ListFiles(const std::function<void(std::string_view)>& visit) {
    return ListEntries([&](std::string_view name, EntryKind kind) {
        // Only a link costs a further HoldsFile call: its kind does not tell whether it leads to a
        // regular file.
        if (kind == EntryKind::File || (kind == EntryKind::Link && HoldsFile(name))) visit(name);
    });
}

std::optional<EntryIdentity> FolderHandle::IdentityOf(std::string_view name) {
    FileIdentity identity;
    if (!Identify(name, identity)) return std::nullopt;
    return EntryIdentity{identity.volume, identity.file};
}

std::optional<FileFingerprint> FolderHandle::FingerprintOf(std::string_view name) {
    FileIdentity identity;
    if (!Identify(name, identity)) return std::nullopt;
    // The final true is `stamped`: size and time come from the same Identify call.
    return FileFingerprint{{identity.volume, identity.file}, identity.size, identity.modified, true};
}

}  // namespace velloran
