#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "core/os/file_system.h"

namespace velloran::test {

// A file system in memory, for the faults that a real disk cannot be made
// to show on demand: a file system without the no-replace rename, a rename
// that fails half-way through a run, another program taking a name between
// two renames, a disk that fills up while the index is written.
class FakeFileSystem : public FileSystem {
public:
    FakeFileSystem();

    // The path of a name below the fake's root folder. Tests write
    // subfolders with "/"; it becomes the system's separator here.
    std::string operator/(const std::string& name) const;
    // The root folder's path, ending in the separator: absolute, and
    // nowhere on the real disk.
    const std::string& Root() const { return root_; }

    // A regular file; its content defaults to its own name, so a test can
    // tell afterwards which file ended under which name.
    void AddFile(const std::string& name) { AddFile(name, name); }
    void AddFile(const std::string& name, const std::string& content);
    void AddFolder(const std::string& name);
    // The names in a folder below the root ("" for the root itself).
    std::set<std::string> Names(const std::string& folder = "") const;
    // The content of a file; fails the test when there is none.
    std::string Content(const std::string& name) const;
    // Every file and folder below the root with its content ("" for a
    // folder), by path: to compare the whole fake before and after.
    std::map<std::string, std::string> Everything() const;

    // Faults. Rename answers that it cannot rename without replacing (links
    // and removes still work).
    void RefuseNoReplace() { refuseNoReplace_ = true; }
    // The n-th call of Rename (counted from 1) is refused.
    void FailRename(int n) { failingRename_ = n; }
    // Runs after each rename that was done, with its number: another program
    // acting between two renames.
    std::function<void(int)> afterRename;
    // The index takes this many bytes, then the disk is full.
    void FailWriteAfter(std::size_t bytes) { writeBudget_ = bytes; }
    // How many times Rename was called.
    int RenameCalls() const { return renameCalls_; }
    // Names match whatever their letter case, as on FAT: a name taken but
    // for case is taken.
    void IgnoreLetterCase() { ignoresCase_ = true; }
    // A folder cannot be listed, but names in it can be looked up (a folder
    // that this user may enter but not read).
    void RefuseListing() { refuseListing_ = true; }
    // Every folder gives the file number 0, as some network redirectors do.
    void GiveNoFileNumbers() { noFileNumbers_ = true; }

    std::unique_ptr<FolderHandle> OpenFolder(const std::string& folder) override;
    IndexFile ReadIndexFile(const std::string& path) override;
    void ReplaceIndexFile(const std::string& path, std::string_view content,
                          const IndexStamp& asRead) override;

private:
    class Folder;
    struct Node {
        bool folder = false;
        std::string content;
        int version = 0;       // counts the changes of its content
        std::uint64_t id = 0;  // what it is, whatever it is named
    };
    using Nodes = std::map<std::string, Node>;

    const Node* Find(const std::string& path) const;
    // The node of the path, matched as the fake matches names.
    Nodes::iterator Lookup(const std::string& path);
    Node& Make(const std::string& path);
    // Gives the node at `from`, and all below it, the path `to`.
    void MoveTree(const std::string& from, const std::string& to);

    std::string root_;
    Nodes nodes_;  // by full path, folders without their last separator
    std::uint64_t lastId_ = 0;
    bool ignoresCase_ = false;
    bool refuseListing_ = false;
    bool noFileNumbers_ = false;
    bool refuseNoReplace_ = false;
    int failingRename_ = 0;
    int renameCalls_ = 0;
    std::optional<std::size_t> writeBudget_;
};

}  // namespace velloran::test
