#include <memory>
#include <string>
#include <string_view>

#include "platform/file_system.h"
#include "platform/index_file.h"
#include "platform/system_folder.h"

namespace velloran {

namespace {

// The system's file system: folders and the index file as the operating
// system's own file picks them.
class SystemFiles : public FileSystem {
public:
    std::unique_ptr<FolderHandle> OpenFolder(const std::string& folder) override {
        return platform::OpenFolder(folder);
    }

    IndexFile ReadIndexFile(const std::string& path) override {
        return platform::ReadIndexFile(path);
    }

    void ReplaceIndexFile(const std::string& path, std::string_view content,
                          const IndexStamp& asRead) override {
        platform::ReplaceIndexFile(path, content, asRead);
    }
};

}  // namespace

FileSystem& SystemFileSystem() {
    static SystemFiles system;
    return system;
}

}  // namespace velloran
