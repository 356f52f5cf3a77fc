#include "support/fake_file_system.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "core/os/file_errors.h"
#include "core/os/folder_separator.h"
#include "core/os/system_errors.h"
#include "core/text/letter_case.h"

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
        // A folder moves with everything in it.
        if (!Exists(from)) return {RenameStatus::Refused, os::NoSuchFileError()};
        if (Exists(to)) return {RenameStatus::Refused, os::NameTakenError()};
        owner_.MoveTree(owner_.Lookup(PathOf(from))->first, PathOf(to));
        if (owner_.afterRename) owner_.afterRename(call);
        return {RenameStatus::Done};
    }

    SystemError Link(std::string_view from, std::string_view to) override {
        if (!IsBareName(from) || !IsBareName(to)) return os::InvalidNameError();
        if (const SystemError error = CheckMove(from, to); error != kNoError) return error;
        Move(from, to, true);
        return kNoError;
    }

    SystemError Remove(std::string_view name) override {
        if (!IsBareName(name)) return os::InvalidNameError();
        if (!IsFile(name)) return os::NoSuchFileError();
        owner_.nodes_.erase(owner_.Lookup(PathOf(name)));
        return kNoError;
    }

    bool HoldsFile(std::string_view name) override { return IsBareName(name) && IsFile(name); }

    std::optional<EntryIdentity> Identity() override {
        if (owner_.noFileNumbers_) return EntryIdentity{1, 0};
        return EntryIdentity{1, owner_.Find(path_.substr(0, path_.size() - 1))->id};
    }

    bool ListEntries(const std::function<void(std::string_view, EntryKind)>& visit) override {
        if (owner_.refuseListing_) return false;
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
        return EntryIdentity{1, node->id};
    }

    bool IgnoresCase() override { return owner_.ignoresCase_; }

private:
    // Why `from` cannot take the name `to`, or kNoError.
    SystemError CheckMove(std::string_view from, std::string_view to) const {
        if (!IsFile(from)) return os::NoSuchFileError();
        if (Exists(to)) return os::NameTakenError();
        return kNoError;
    }

    // The file `from` under the name `to` too, or instead.
    void Move(std::string_view from, std::string_view to, bool keepSource) {
        const auto source = owner_.Lookup(PathOf(from));
        const Node node = source->second;
        if (!keepSource) owner_.nodes_.erase(source);
        owner_.nodes_[PathOf(to)] = node;
    }

    std::string PathOf(std::string_view name) const { return path_ + std::string(name); }
    bool Exists(std::string_view name) const { return owner_.Find(PathOf(name)) != nullptr; }
    bool IsFile(std::string_view name) const {
        const Node* node = owner_.Find(PathOf(name));
        return node != nullptr && !node->folder;
    }

    FakeFileSystem& owner_;
    std::string path_;  // as the fake spells it, ending in the separator
};

FakeFileSystem::FakeFileSystem()
    : root_(Separator() == '/' ? std::string("/fake/") : std::string("Q:\\fake\\")) {
    Make(root_.substr(0, root_.size() - 1)).folder = true;
}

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

std::map<std::string, std::string> FakeFileSystem::Everything() const {
    std::map<std::string, std::string> everything;
    for (const auto& [path, node] : nodes_) {
        if (path.size() > root_.size()) everything[path] = node.content;
    }
    return everything;
}

std::string FakeFileSystem::operator/(const std::string& name) const {
    std::string path = root_ + name;
    std::replace(path.begin() + static_cast<std::ptrdiff_t>(root_.size()), path.end(), '/',
                 Separator());
    return path;
}

void FakeFileSystem::AddFile(const std::string& name, const std::string& content) {
    Node& node = Make(*this / name);
    node.folder = false;
    node.content = content;
    ++node.version;
}

void FakeFileSystem::AddFolder(const std::string& name) {
    Make(*this / name).folder = true;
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

namespace {

// The node of the path in nodes (const or not), matched byte for byte or
// regardless of letter case.
template <typename Nodes>
auto FindIn(Nodes& nodes, const std::string& path, bool ignoresCase) {
    if (!ignoresCase) return nodes.find(path);
    return std::find_if(nodes.begin(), nodes.end(),
                        [&](const auto& node) { return SameNameAnyCase(node.first, path); });
}

}  // namespace

const FakeFileSystem::Node* FakeFileSystem::Find(const std::string& path) const {
    const auto found = FindIn(nodes_, path, ignoresCase_);
    return found == nodes_.end() ? nullptr : &found->second;
}

FakeFileSystem::Nodes::iterator FakeFileSystem::Lookup(const std::string& path) {
    return FindIn(nodes_, path, ignoresCase_);
}

FakeFileSystem::Node& FakeFileSystem::Make(const std::string& path) {
    const auto found = Lookup(path);
    if (found != nodes_.end()) return found->second;
    Node& node = nodes_[path];
    node.id = ++lastId_;
    return node;
}

std::unique_ptr<FolderHandle> FakeFileSystem::OpenFolder(const std::string& folder) {
    // The fake's current folder is its root.
    const std::string path = folder.empty() ? root_ : folder;
    if (path.back() != Separator()) return nullptr;
    const auto node = Lookup(path.substr(0, path.size() - 1));
    if (node == nodes_.end() || !node->second.folder) return nullptr;
    return std::make_unique<Folder>(*this, node->first + Separator());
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
    Node& index = Lookup(path)->second;
    index.content = std::string(content);
    ++index.version;
}

}  // namespace velloran::test
