#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "core/os/file_system.h"

// What a plan asks of a folder held by a descriptor, beyond renaming in it.
namespace velloran::os::posix {

std::optional<EntryIdentity> IdentityOf(int folder);
bool ListEntries(int folder, const std::function<void(std::string_view, EntryKind)>& visit);
std::optional<EntryKind> KindOf(int folder, std::string_view name);
bool IgnoresCase(int folder);
bool KeepsFileNumbers(int folder);
std::optional<std::uint64_t> VolumeIdentity(int folder);

}  // namespace velloran::os::posix
