#include <memory>
#include <string>
#include <string_view>

#include "core/os/file_system.h"
#include "core/os/folders.h"
#include "core/os/stored_files.h"

namespace velloran {

namespace {

// The system's file system: folders and the index file as the operating
// system's own file picks them.
class SystemFiles : public FileSystem {
public:
    std::unique_ptr<FolderHandle> OpenFolder(const std::string& folder) override {
        return os::OpenFolder(folder);
    }

    IndexFile ReadIndexFile(const std::string& path) override { return os::ReadIndexFile(path); }

    void ReplaceIndexFile(const std::string& path, std::string_view content,
                          const IndexStamp& asRead) override {
        os::ReplaceIndexFile(path, content, asRead);
    }

    bool MayReplaceIndexFile(const std::string& path) override {
        return os::MayReplaceIndexFile(path);
    }
};

}  // namespace

FileSystem& SystemFileSystem() {
    static SystemFiles system;
    return system;
}

}  // namespace velloran
