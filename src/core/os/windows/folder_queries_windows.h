#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/os/file_system.h"

// What a plan asks of a folder held by its wide path (ending in "\", or
// empty for the current folder), beyond renaming in it. Names are WTF-8.
namespace velloran::os::windows {

std::optional<EntryIdentity> IdentityOf(const std::wstring& folder);
bool ListEntries(const std::wstring& folder,
                 const std::function<void(std::string_view, EntryKind)>& visit);
std::optional<EntryKind> KindOf(const std::wstring& folder, std::string_view name);
bool KeepsFileNumbers(const std::wstring& folder);

}  // namespace velloran::os::windows
