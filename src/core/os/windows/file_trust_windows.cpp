/*
 * Judges what is open under a handle by its owner and by its kind. DistrustOf takes the owner from
 * the security descriptor and compares it with the process's own user, the administrators and the
 * system; an owner's name is looked up only when none of them matches. KindOf works separately,
 * from the handle's type and attributes.
 */
#include "core/os/windows/file_trust_windows.h"

#include <aclapi.h>
#include <sddl.h>

#include <memory>
#include <string>
#include <vector>

#include "core/os/windows/wide_text.h"

namespace velloran::os {

namespace {

// The user the process runs as: its token's user.
std::vector<BYTE> ProcessUser() {
    HANDLE token = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token)) return {};
    DWORD size = 0;
    // This call only asks for the size: the user's SID varies in length and lies in the same
    // buffer, behind the TOKEN_USER that points to it.
    GetTokenInformation(token, TokenUser, nullptr, 0, &size);
    std::vector<BYTE> user(size);
    if (size == 0 || !GetTokenInformation(token, TokenUser, user.data(), size, &size)) user.clear();
    CloseHandle(token);
    return user;
}

bool IsTrustedOwner(PSID owner) {
    const std::vector<BYTE> user = ProcessUser();
    // Sid points into the vector, which therefore has to outlive the comparison. An empty vector
    // means the token could not be read, and then only the two accounts below count.
    if (!user.empty() && EqualSid(owner, reinterpret_cast<const TOKEN_USER*>(user.data())->User.Sid))
        return true;
    return IsWellKnownSid(owner, WinBuiltinAdministratorsSid) ||
           IsWellKnownSid(owner, WinLocalSystemSid);
}

// DOMAIN\name, else the SID as text.
std::string OwnerName(PSID owner) {
    wchar_t name[256];
    wchar_t domain[256];
    DWORD nameSize = 256;
    DWORD domainSize = 256;
    SID_NAME_USE use{};
    if (LookupAccountSidW(nullptr, owner, name, &nameSize, domain, &domainSize, &use)) {
        // Some accounts, such as Everyone, have no domain and are shown without the backslash.
        const std::wstring account =
            domainSize > 0 ? std::wstring(domain) + L"\\" + name : std::wstring(name);
        return Wtf8FromWide(account);
    }
    // Reached when the SID has no account to be found, for instance a deleted one. If the
    // conversion fails too, "?" remains, and LocalFree accepts the null pointer.
    wchar_t* text = nullptr;
    std::string shown = "?";
    if (ConvertSidToStringSidW(owner, &text)) shown = Wtf8FromWide(text);
    LocalFree(text);
    return shown;
}

}  // namespace

std::optional<Distrust> DistrustOf(HANDLE handle, const std::string& path) {
    PSID owner = nullptr;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (GetSecurityInfo(handle, SE_FILE_OBJECT, OWNER_SECURITY_INFORMATION, &owner, nullptr,
                        nullptr, nullptr, &descriptor) != ERROR_SUCCESS) {
        return std::nullopt;
    }
    std::optional<Distrust> distrust;
    if (owner != nullptr && IsValidSid(owner) && !IsTrustedOwner(owner)) {
        distrust = Distrust{Distrust::Why::OtherOwner, path, OwnerName(owner)};
    }
    // The owner's SID lies inside the descriptor, so this must come after OwnerName has read it.
    LocalFree(descriptor);
    return distrust;
}

FileKind KindOf(HANDLE handle) {
    switch (GetFileType(handle)) {
        case FILE_TYPE_PIPE:
            return FileKind::Pipe;
        case FILE_TYPE_CHAR:
            return FileKind::Device;
        default:
            break;
    }
    FILE_BASIC_INFO basic{};
    if (GetFileInformationByHandleEx(handle, FileBasicInfo, &basic, sizeof basic) &&
        (basic.FileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        return FileKind::Folder;
    }
    return FileKind::Other;
}

}  // namespace velloran::os
