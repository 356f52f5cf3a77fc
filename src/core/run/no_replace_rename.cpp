#include "core/run/no_replace_rename.h"

#include "core/os/system_errors.h"

namespace velloran {

namespace {

// The link is made: the old name goes, or else the new one, so that the
// file keeps exactly one name.
SystemError DropOldName(FolderHandle& folder, std::string_view from, FolderHandle& into,
                        std::string_view to) {
    const SystemError error = folder.Remove(from);
    if (error == kNoError) return kNoError;
    into.Remove(to);
    return error;
}

// The name `to` is taken with an empty file of our own, and `from` renamed
// over it. A plain rename replaces whatever bears the name, so the claim is
// checked just before: the name must still lead to the empty file that was
// made for it. The race this leaves, as every rename without the no-replace
// flag or links leaves one: another program that puts a file of its own
// under the name between that check and the rename (two system calls apart)
// loses it to the rename. The removal of a claim after a failed rename is
// checked the same way and leaves the same short race. No call of the
// system renames over one given file only, so this is as small as it gets.
SystemError RenameOverOwnClaim(FolderHandle& folder, std::string_view from, FolderHandle& into,
                               std::string_view to, const FileIdentity& claim) {
    FileIdentity now;
    const auto unchanged = [&] { return into.Identify(to, now) && now == claim; };
    if (!unchanged()) return os::NameTakenError();
    const SystemError error = folder.RenameOverClaim(from, into, to);
    if (error != kNoError && unchanged()) into.Remove(to);
    return error;
}

// Why a claim of the name was refused. exfat-fuse says ENOENT to a name it
// does not allow; while the file is still there (and so its folder), that
// can only be the new name's fault.
SystemError WhyNotClaimed(FolderHandle& folder, std::string_view from, SystemError error) {
    FileIdentity file;
    if (error == os::NoSuchFileError() && folder.Identify(from, file)) {
        return os::InvalidNameError();
    }
    return error;
}

}  // namespace

SystemError RenameWithoutReplacing(FolderHandle& folder, std::string_view from,
                                   FolderHandle& into, std::string_view to) {
    RenameWays& ways = folder.learned;
    // EINVAL from the no-replace rename may mean a missing flag or a name
    // that the file system forbids. Where the flag has worked, it is the
    // name. Elsewhere the next way tells: it either renames, and then the
    // flag is missing, or it refuses the name for a reason of its own.
    SystemError flagError = kNoError;
    if (ways.noReplace != Offered::No) {
        const RenameAnswer answer = folder.Rename(from, into, to);
        if (answer.status == RenameStatus::Done) {
            ways.noReplace = Offered::Yes;
            return kNoError;
        }
        if (answer.status == RenameStatus::Refused || ways.noReplace == Offered::Yes) {
            return answer.error;
        }
        flagError = answer.error;
    }
    if (ways.links != Offered::No) {
        const RenameAnswer linked = folder.Link(from, into, to);
        if (linked.status == RenameStatus::Refused) return linked.error;
        if (linked.status == RenameStatus::Done) {
            ways.links = Offered::Yes;
            ways.noReplace = Offered::No;
            return DropOldName(folder, from, into, to);
        }
        ways.links = Offered::No;
    }
    FileIdentity claim;
    const RenameAnswer claimed = into.Claim(to, claim);
    if (claimed.status == RenameStatus::Refused) return WhyNotClaimed(folder, from, claimed.error);
    if (claimed.status == RenameStatus::Unsupported) {
        return flagError != kNoError ? flagError : claimed.error;
    }
    const SystemError error = RenameOverOwnClaim(folder, from, into, to, claim);
    if (error == kNoError) ways.noReplace = Offered::No;
    return error;
}

}  // namespace velloran
