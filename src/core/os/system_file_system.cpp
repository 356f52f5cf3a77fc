/*
 * Hands the rest of the program one object through which it reaches the system's folders, index
 * file and journals. The two classes decide nothing themselves: their calls go straight to free
 * functions in os, so answers, failure codes and exceptions pass through unchanged. The journals'
 * object is a member of the file system's object, which is a static inside SystemFileSystem, so a
 * reference to either stays good until the program's static objects are destroyed.
 */
#include <memory>
#include <string>
#include <string_view>

#include "core/os/file_system.h"
#include "core/os/folders.h"
#include "core/os/stored_files.h"

namespace velloran {

namespace {

// The system's journals, as os/stored_files.h makes and judges them.
class SystemJournalFiles : public JournalFiles {
public:
    std::unique_ptr<JournalFile> Open(const std::string& path, JournalOpening how,
                                      JournalOpenFailure& failure) override {
        return os::OpenJournalFile(path, how, failure);
    }
    bool Read(const std::string& path, std::string& text) override {
        return os::ReadJournalFile(path, text);
    }
    void Check(const std::string& path) override { os::CheckJournalFile(path); }
    bool InUse(const std::string& path) override { return os::JournalFileInUse(path); }
    bool Remove(const std::string& path) override { return os::RemoveJournalFile(path); }
    std::unique_ptr<FolderHandle> OpenFolder(const std::string& folder) override {
        return os::OpenFolder(folder);
    }
};

// The system's file system: folders, the index file and the journals as the
// operating system's own files pick them.
class SystemFiles : public FileSystem {
public:
    std::unique_ptr<FolderHandle> OpenFolder(const std::string& folder) override {
        return os::OpenFolder(folder);
    }

    IndexFile ReadIndexFile(const std::string& path) override { return os::ReadIndexFile(path); }

    // asRead has to be the stamp that ReadIndexFile gave along with the text. On Windows it is
    // compared with the file's stamp just before the new file is moved into place, and a
    // difference raises CannotCreateFileError.
    void ReplaceIndexFile(const std::string& path, std::string_view content,
                          const IndexStamp& asRead) override {
        os::ReplaceIndexFile(path, content, asRead);
    }

    // The answer holds for this moment only; on Windows ReplaceIndexFile asks the same question
    // again before it writes.
    bool MayReplaceIndexFile(const std::string& path) override {
        return os::MayReplaceIndexFile(path);
    }

    JournalFiles& Journals() override { return journals_; }

private:
    SystemJournalFiles journals_;
};

}  // namespace

FileSystem& SystemFileSystem() {
    // Made at the first call, and by the language's rules once only, even when several threads
    // arrive together.
    static SystemFiles system;
    return system;
}

}  // namespace velloran
