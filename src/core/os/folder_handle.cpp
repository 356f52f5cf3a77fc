#include <functional>
#include <string_view>

#include "core/os/file_system.h"

namespace velloran {

bool FolderHandle::ListFiles(const std::function<void(std::string_view)>& visit) {
    return ListEntries([&](std::string_view name, EntryKind kind) {
        if (kind == EntryKind::File || (kind == EntryKind::Link && HoldsFile(name))) visit(name);
    });
}

}  // namespace velloran
