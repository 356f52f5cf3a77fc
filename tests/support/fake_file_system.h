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
#include <utility>

#include "core/os/file_system.h"

namespace velloran::test {

// A file system in memory, for the faults that a real disk cannot be made
// to show on demand: file systems without the no-replace rename or links,
// or that ignore letter case, a rename that fails half-way through a run,
// another program taking a name between two renames, a disk that fills up
// while the index is written.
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

    // Kinds of file system. Without the no-replace rename: it refuses a
    // taken name (the system looks first) and is unsupported for a free one.
    void RefuseNoReplace() { refuseNoReplace_ = true; }
    // Without links. Both together are FAT and exFAT through FUSE, where only
    // a claim of the name is left.
    void RefuseLinks() { refuseLinks_ = true; }
    // Names that differ only in letter case are one name, as on FAT: the no-replace rename, a link
    // and a claim find the file's own name in other letters taken, and a plain rename to it
    // "succeeds" but keeps the old letters. A new name keeps the letters it was given.
    void IgnoreLetterCase() { ignoresCase_ = true; }
    // IgnoresCase says no, whatever the fake does: a file system whose rule
    // cannot be told, or that folds letters the program does not know.
    void HideCaseRule() { caseRuleHidden_ = true; }
    // Each name shows a number of its own, as on FUSE file systems without
    // inode numbers: two names of one file look like two files.
    void NumberNamesApart() { numberNamesApart_ = true; }
    // The folders cannot be listed, but names in them can be looked up, as
    // in one that this user may enter but not read.
    void RefuseListing() { refuseListing_ = true; }
    // Every folder gives the file number 0, as some network redirectors do.
    void GiveNoFileNumbers() { noFileNumbers_ = true; }
    // Names holding any of these characters are refused with EINVAL, as FAT
    // refuses ":" and "?"; from the no-replace rename, EINVAL is ambiguous.
    // A claim of such a name is answered with claimAnswer (exfat-fuse: ENOENT).
    void ForbidCharacters(std::string characters, SystemError claimAnswer = kNoError) {
        forbidden_ = std::move(characters);
        forbiddenClaimAnswer_ = claimAnswer;
    }

    // Faults. The n-th call of Rename (counted from 1) is refused.
    void FailRename(int n) { failingRename_ = n; }
    // Runs after each rename that was done, with its number: another program
    // acting between two renames.
    std::function<void(int)> afterRename;
    // Run after each claim of a name, and after each rename over a claim,
    // with the name: another program acting between the steps of a rename
    // without the no-replace rename or links.
    std::function<void(const std::string& name)> afterClaim;
    std::function<void(const std::string& name)> afterRenameOverClaim;
    // The index takes this many bytes, then the disk is full.
    void FailWriteAfter(std::size_t bytes) { writeBudget_ = bytes; }
    // The folder (and what is below it) is another volume, as a card
    // mounted there: nothing is renamed into it or out of it.
    void MountOtherVolume(const std::string& folder) { otherVolume_ = *this / folder; }
    // No journal can be made, opened, read or listed through this file system.
    void RefuseJournals() { refuseJournals_ = true; }
    // The file may not be replaced, as a read-only index.
    void MakeReadOnly(const std::string& name) { readOnly_.insert(*this / name); }
    // How many times each way of renaming was asked for.
    int RenameCalls() const { return renameCalls_; }
    int LinkCalls() const { return linkCalls_; }
    int ClaimCalls() const { return claimCalls_; }

    std::unique_ptr<FolderHandle> OpenFolder(const std::string& folder) override;
    IndexFile ReadIndexFile(const std::string& path) override;
    void ReplaceIndexFile(const std::string& path, std::string_view content,
                          const IndexStamp& asRead) override;
    bool MayReplaceIndexFile(const std::string& path) override;
    // The journals stay files of the real system, in the test's temporary
    // folder: the tests read them back, damage them and crash over them
    // there, and the trust checks judge real owners and permissions. Unless
    // refused: then no journal can be opened, read or listed.
    JournalFiles& Journals() override;

private:
    class Folder;
    struct Node {
        bool folder = false;
        std::string content;
        int version = 0;       // counts the changes of its content
        std::uint64_t id = 0;  // what it is, whatever it is named; shared by its links
    };

    // The key under which the path is kept: the path itself, or where the
    // fake ignores letter case, the one that differs from it only in case.
    std::string KeyOf(const std::string& path) const;
    const Node* Find(const std::string& path) const;
    Node& Put(const std::string& path, Node node);

    std::string root_;
    std::map<std::string, Node> nodes_;  // by full path, folders without their last separator
    std::uint64_t lastId_ = 0;
    bool refuseNoReplace_ = false;
    bool refuseLinks_ = false;
    bool ignoresCase_ = false;
    bool caseRuleHidden_ = false;
    bool numberNamesApart_ = false;
    bool refuseListing_ = false;
    bool noFileNumbers_ = false;
    bool refuseJournals_ = false;
    std::string forbidden_;
    SystemError forbiddenClaimAnswer_ = kNoError;
    int failingRename_ = 0;
    int renameCalls_ = 0;
    int linkCalls_ = 0;
    int claimCalls_ = 0;
    std::optional<std::size_t> writeBudget_;
    std::set<std::string> readOnly_;  // full paths
    std::string otherVolume_;        // a full path, or empty
};

}  // namespace velloran::test
