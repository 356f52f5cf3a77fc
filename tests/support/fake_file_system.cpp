#include "support/fake_file_system.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "core/os/file_errors.h"
#include "core/os/folder_separator.h"
#include "core/os/system_errors.h"

namespace velloran::test {

namespace {

char Separator() {
    return os::FolderSeparator();
}

bool IsBareName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." &&
           name.find(Separator()) == std::string::npos && name.find('\0') == std::string::npos;
}

}  // namespace

// The codes of the fake's own faults: any code will do that no real call
// of the tests gives.
constexpr SystemError kFailedRenameError = 9001;
constexpr SystemError kFlagError = 9002;

// A folder of the fake, held by its path.
class FakeFileSystem::Folder : public FolderHandle {
public:
    Folder(FakeFileSystem& owner, std::string path) : owner_(owner), path_(std::move(path)) {}

    RenameAnswer Rename(std::string_view from, std::string_view to) override {
        const int call = ++owner_.renameCalls_;
        if (!IsBareName(from) || !IsBareName(to)) {
            return {RenameStatus::Refused, os::InvalidNameError()};
        }
        if (call == owner_.failingRename_) return {RenameStatus::Refused, kFailedRenameError};
        if (owner_.refuseNoReplace_) return {RenameStatus::NoReplaceUnsupported, kFlagError};
        if (!Exists(from)) return {RenameStatus::Refused, os::NoSuchFileError()};
        if (Exists(to)) return {RenameStatus::Refused, os::NameTakenError()};
        owner_.MoveTree(PathOf(from), PathOf(to));
        if (owner_.afterRename) owner_.afterRename(call);
        return {RenameStatus::Done};
    }

    SystemError Link(std::string_view from, std::string_view to) override {
        if (!IsBareName(from) || !IsBareName(to)) return os::InvalidNameError();
        if (const SystemError error = CheckMove(from, to); error != kNoError) return error;
        owner_.nodes_[PathOf(to)] = owner_.nodes_[PathOf(from)];
        return kNoError;
    }

    SystemError Remove(std::string_view name) override {
        if (!IsBareName(name)) return os::InvalidNameError();
        if (!IsFile(name) || owner_.nodes_.erase(PathOf(name)) != 1) return os::NoSuchFileError();
        return kNoError;
    }

    bool HoldsFile(std::string_view name) override { return IsBareName(name) && IsFile(name); }

    bool ListFiles(const std::function<void(std::string_view)>& visit) override {
        for (const auto& [path, node] : owner_.nodes_) {
            if (!node.folder && path.starts_with(path_) &&
                path.find(Separator(), path_.size()) == std::string::npos) {
                visit(std::string_view(path).substr(path_.size()));
            }
        }
        return true;
    }

    bool ListEntries(const std::function<void(std::string_view, EntryKind)>& visit) override {
        for (const auto& [path, node] : owner_.nodes_) {
            if (path.size() > path_.size() && path.starts_with(path_) &&
                path.find(Separator(), path_.size()) == std::string::npos) {
                visit(std::string_view(path).substr(path_.size()),
                      node.folder ? EntryKind::Folder : EntryKind::File);
            }
        }
        return true;
    }

    std::optional<EntryKind> KindOf(std::string_view name) override {
        const Node* node = IsBareName(name) ? owner_.Find(PathOf(name)) : nullptr;
        if (node == nullptr) return std::nullopt;
        return node->folder ? EntryKind::Folder : EntryKind::File;
    }

    std::optional<EntryIdentity> IdentityOf(std::string_view name) override {
        const Node* node = IsBareName(name) ? owner_.Find(PathOf(name)) : nullptr;
        if (node == nullptr) return std::nullopt;
        return EntryIdentity{1, node->identity};
    }

private:
    // Why `from` cannot take the name `to`, or kNoError.
    SystemError CheckMove(std::string_view from, std::string_view to) const {
        if (!IsFile(from)) return os::NoSuchFileError();
        if (Exists(to)) return os::NameTakenError();
        return kNoError;
    }

    std::string PathOf(std::string_view name) const { return path_ + std::string(name); }
    bool Exists(std::string_view name) const { return owner_.Find(PathOf(name)) != nullptr; }
    bool IsFile(std::string_view name) const {
        const Node* node = owner_.Find(PathOf(name));
        return node != nullptr && !node->folder;
    }

    FakeFileSystem& owner_;
    std::string path_;  // ends in the separator
};

void FakeFileSystem::MoveTree(const std::string& from, const std::string& to) {
    const std::string inside = from + Separator();
    std::vector<std::pair<std::string, Node>> moving;
    for (auto node = nodes_.begin(); node != nodes_.end();) {
        if (node->first == from || node->first.starts_with(inside)) {
            moving.emplace_back(to + node->first.substr(from.size()), node->second);
            node = nodes_.erase(node);
        } else {
            ++node;
        }
    }
    for (auto& [path, node] : moving) nodes_[path] = std::move(node);
}

FakeFileSystem::FakeFileSystem()
    : root_(Separator() == '/' ? std::string("/fake/") : std::string("Q:\\fake\\")) {
    nodes_[root_.substr(0, root_.size() - 1)] = {true, {}, 0, ++identities_};
}

std::string FakeFileSystem::operator/(const std::string& name) const {
    std::string path = root_ + name;
    std::replace(path.begin() + static_cast<std::ptrdiff_t>(root_.size()), path.end(), '/',
                 Separator());
    return path;
}

void FakeFileSystem::AddFile(const std::string& name, const std::string& content) {
    Node& node = nodes_[*this / name];
    node = {false, content, node.version + 1, ++identities_};
}

void FakeFileSystem::AddFolder(const std::string& name) {
    nodes_[*this / name] = {true, {}, 0, ++identities_};
}

std::set<std::string> FakeFileSystem::Names(const std::string& folder) const {
    std::string prefix = *this / folder;
    if (prefix.back() != Separator()) prefix += Separator();
    std::set<std::string> names;
    for (const auto& [path, node] : nodes_) {
        if (path.size() > prefix.size() && path.starts_with(prefix) &&
            path.find(Separator(), prefix.size()) == std::string::npos) {
            names.insert(path.substr(prefix.size()));
        }
    }
    return names;
}

std::string FakeFileSystem::Content(const std::string& name) const {
    const Node* node = Find(*this / name);
    if (node == nullptr || node->folder) {
        ADD_FAILURE() << "no file " << name;
        return {};
    }
    return node->content;
}

std::map<std::string, std::string> FakeFileSystem::Everything() const {
    std::map<std::string, std::string> everything;
    for (const auto& [path, node] : nodes_) {
        if (path.size() > root_.size()) everything[path] = node.content;
    }
    return everything;
}

const FakeFileSystem::Node* FakeFileSystem::Find(const std::string& path) const {
    const auto found = nodes_.find(path);
    return found == nodes_.end() ? nullptr : &found->second;
}

std::unique_ptr<FolderHandle> FakeFileSystem::OpenFolder(const std::string& folder) {
    // The fake's current folder is its root.
    const std::string path = folder.empty() ? root_ : folder;
    const Node* node = Find(path.substr(0, path.size() - 1));
    if (path.back() != Separator() || node == nullptr || !node->folder) return nullptr;
    return std::make_unique<Folder>(*this, path);
}

namespace {

IndexStamp StampOf(const std::string& content, int version) {
    return {0, 0, content.size(), version};
}

}  // namespace

IndexFile FakeFileSystem::ReadIndexFile(const std::string& path) {
    const Node* node = Find(path);
    if (node == nullptr || node->folder) throw EFOpenError(path);
    return {node->content, StampOf(node->content, node->version)};
}

void FakeFileSystem::ReplaceIndexFile(const std::string& path, std::string_view content,
                                      const IndexStamp& asRead) {
    const Node* node = Find(path);
    if (node == nullptr || node->folder || StampOf(node->content, node->version) != asRead) {
        throw EFCreateError(path);
    }
    if (writeBudget_ && content.size() > *writeBudget_) throw EWriteError();
    Node& index = nodes_[path];
    index.content = std::string(content);
    ++index.version;
}

}  // namespace velloran::test
