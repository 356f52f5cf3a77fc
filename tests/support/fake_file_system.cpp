/*
 * Keeps a whole file system in one sorted map from full path to node and imitates on request the
 * faults of real ones. A folder's contents are found by path prefix, there being no tree.
 * OpenFolder hands out Folder handles that work directly on the map of their owner and read its
 * switches at each call, so a fault set later also affects handles already open. Index files are
 * checked by a stamp made of size and version, and journals are passed on to the real system
 * unless refused.
 */
#include "support/fake_file_system.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "core/errors.h"
#include "core/os/folders.h"
#include "core/os/system_errors.h"
#include "core/text/letter_case.h"

namespace velloran::test {

namespace {

char Separator() {
    return os::FolderSeparator();
}

// PathOf simply appends the name to the folder's path, so a name with a separator would reach into
// another folder.
bool IsBareName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." &&
           name.find(Separator()) == std::string::npos && name.find('\0') == std::string::npos;
}

}  // namespace

// The codes of the fake's own faults: any code will do that no real call
// of the tests gives.
constexpr SystemError kFailedRenameError = 9001;
constexpr SystemError kNoLinksError = 9002;
constexpr SystemError kOtherVolumeError = 9003;

// A folder of the fake, held by its path.
class FakeFileSystem::Folder : public FolderHandle {
public:
    Folder(FakeFileSystem& owner, std::string path) : owner_(owner), path_(std::move(path)) {}

    RenameAnswer Rename(std::string_view from, FolderHandle& into, std::string_view to) override {
        Folder& target = Other(into);
        // Counted before any check, so refused calls use up a number too. Counting starts at 1,
        // which is why a failingRename_ of 0 never strikes.
        const int call = ++owner_.renameCalls_;
        if (!IsBareName(from) || !IsBareName(to)) {
            return {RenameStatus::Refused, os::InvalidNameError()};
        }
        if (call == owner_.failingRename_) return {RenameStatus::Refused, kFailedRenameError};
        if (owner_.refuseNoReplace_ && target.Exists(to)) {
            // CheckMove cannot answer kNoError here, since the target name is known to exist.
            return {RenameStatus::Refused, CheckMove(from, target, to)};
        }
        // Linux says EINVAL both to a missing flag and to a forbidden name.
        if (owner_.refuseNoReplace_ || Forbidden(to)) {
            return {RenameStatus::Unsupported, os::InvalidNameError()};
        }
        // A folder moves with everything in it, within its volume.
        if (!Exists(from)) return {RenameStatus::Refused, os::NoSuchFileError()};
        if (Volume() != target.Volume()) return {RenameStatus::Refused, kOtherVolumeError};
        // Where letter case is ignored, renaming "a.txt" to "A.txt" ends here: the lookup finds
        // the file itself under the new name.
        if (target.Exists(to)) return {RenameStatus::Refused, os::NameTakenError()};
        Move(from, target, to);
        // Runs once the map is up to date, so it may change the fake. It gets the saved number,
        // because renames made inside it advance renameCalls_.
        if (owner_.afterRename) owner_.afterRename(call);
        return {RenameStatus::Done};
    }

    RenameAnswer Link(std::string_view from, FolderHandle& into, std::string_view to) override {
        Folder& target = Other(into);
        ++owner_.linkCalls_;
        if (owner_.refuseLinks_) return {RenameStatus::Unsupported, kNoLinksError};
        if (!IsBareName(from) || !IsBareName(to)) {
            return {RenameStatus::Refused, os::InvalidNameError()};
        }
        if (const SystemError error = CheckMove(from, target, to); error != kNoError) {
            return {RenameStatus::Refused, error};
        }
        // The copied node keeps its id, so Identify normally shows both names as one file.
        // CheckMove has already ruled out folders and taken names.
        owner_.nodes_[target.PathOf(to)] = *owner_.Find(PathOf(from));
        return {RenameStatus::Done};
    }

    RenameAnswer Claim(std::string_view to, FileIdentity& claim) override {
        ++owner_.claimCalls_;
        if (!IsBareName(to)) return {RenameStatus::Refused, os::InvalidNameError()};
        if (Forbidden(to)) {
            const SystemError answer = owner_.forbiddenClaimAnswer_;
            return {RenameStatus::Refused, answer != kNoError ? answer : os::InvalidNameError()};
        }
        if (Exists(to)) return {RenameStatus::Refused, os::NameTakenError()};
        owner_.Put(PathOf(to), {false, {}});
        // Taken before afterClaim runs, so that the caller holds the identity of its own empty
        // file even if the callback puts another in its place.
        Identify(to, claim);
        if (owner_.afterClaim) owner_.afterClaim(std::string(to));
        return {RenameStatus::Done};
    }

    SystemError RenameOverClaim(std::string_view from, FolderHandle& into,
                                std::string_view to) override {
        const SystemError error = ReplacingMove(from, Other(into), to);
        // Runs after a failed move as well; the error was settled before and is not affected.
        if (owner_.afterRenameOverClaim) owner_.afterRenameOverClaim(std::string(to));
        return error;
    }

    SystemError Remove(std::string_view name) override {
        if (!IsBareName(name)) return os::InvalidNameError();
        if (!IsFile(name)) return os::NoSuchFileError();
        owner_.nodes_.erase(owner_.KeyOf(PathOf(name)));
        return kNoError;
    }

    bool Identify(std::string_view name, FileIdentity& identity) override {
        const Node* node = IsBareName(name) ? owner_.Find(PathOf(name)) : nullptr;
        if (node == nullptr) return false;
        // The hash of the path differs between two links of one file and changes with a rename,
        // whereas the id stays with the node.
        const std::uint64_t number =
            owner_.numberNamesApart_ ? std::hash<std::string>()(PathOf(name)) : node->id;
        identity.volume = 1;
        identity.file = number;
        identity.emptyFile = !node->folder && node->content.empty();
        identity.size = node->content.size();
        // The fake keeps no times: a node's id stands for the moment it was
        // made, which a rename keeps and a new file does not share.
        identity.modified = static_cast<std::int64_t>(node->id);
        return true;
    }

    bool HoldsFile(std::string_view name) override { return IsBareName(name) && IsFile(name); }

    std::optional<EntryIdentity> Identity() override {
        if (owner_.noFileNumbers_) return EntryIdentity{Volume(), 0};
        // Folders are stored without their last separator, hence the shortened path. The folder
        // must still exist under it.
        return EntryIdentity{Volume(), owner_.Find(path_.substr(0, path_.size() - 1))->id};
    }

    // Visits direct children only: for "/fake/" the path "/fake/a" qualifies, but "/fake/a/b" has
    // a separator after the prefix. The names passed are views into the map's keys, so `visit`
    // must not remove entries and has to copy what it keeps.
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

    bool IgnoresCase() override { return owner_.ignoresCase_ && !owner_.caseRuleHidden_; }
    // As FUSE ones: numbered by name, or not at all.
    bool KeepsFileNumbers() override {
        return !owner_.numberNamesApart_ && !owner_.noFileNumbers_;
    }
    std::optional<std::uint64_t> VolumeIdentity() override { return std::nullopt; }

private:
    // The cast is unchecked: `into` must be a Folder, and one of the same fake, because the moved
    // node is stored in this owner's map.
    static Folder& Other(FolderHandle& into) { return static_cast<Folder&>(into); }

    std::uint64_t Volume() const {
        const std::string& other = owner_.otherVolume_;
        // The added separator keeps "/fake/card2/" from counting as part of a volume mounted at
        // "/fake/card".
        return !other.empty() && path_.starts_with(other + Separator()) ? 2 : 1;
    }

    // Why `from` cannot take the name `to` of the target folder, or kNoError.
    SystemError CheckMove(std::string_view from, const Folder& target, std::string_view to) const {
        if (!IsFile(from)) return os::NoSuchFileError();
        if (Forbidden(to)) return os::InvalidNameError();
        if (target.Exists(to)) return os::NameTakenError();
        return kNoError;
    }

    // A plain rename, which replaces a file.
    SystemError ReplacingMove(std::string_view from, Folder& target, std::string_view to) {
        if (!IsBareName(from) || !IsBareName(to)) return os::InvalidNameError();
        if (!IsFile(from)) return os::NoSuchFileError();
        if (target.Exists(to) && !target.IsFile(to)) return os::NameTakenError();
        // Where letter case does not count, a file "renamed" to its own name
        // in other letters keeps the old ones.
        const std::string toKey = owner_.KeyOf(target.PathOf(to));
        // This also covers a rename to the very same name. Without the early return the next line
        // would erase the source, and Move would find nothing to carry over.
        if (target.Exists(to) && toKey == owner_.KeyOf(PathOf(from))) return kNoError;
        // Erased by its stored key, since the old file may be spelled in other letters; otherwise
        // both spellings would remain in the map.
        if (target.Exists(to)) owner_.nodes_.erase(toKey);
        Move(from, target, to);
        return kNoError;
    }

    // The file or folder `from` bears the name `to` of the target folder, in
    // the letters given; what a folder holds goes with it.
    void Move(std::string_view from, const Folder& target, std::string_view to) {
        // The name `to` must be free by now, as Move itself overwrites without asking.
        const std::string key = owner_.KeyOf(PathOf(from));
        // With the separator in the prefix, moving "/fake/a" leaves "/fake/ab" alone.
        const std::string inside = key + Separator();
        // Nodes are put back only after the walk, so that a node under its new path cannot be met
        // and moved a second time.
        std::vector<std::pair<std::string, Node>> moving;
        for (auto node = owner_.nodes_.begin(); node != owner_.nodes_.end();) {
            if (node->first == key || node->first.starts_with(inside)) {
                // Swaps the front of the path and keeps the rest: with "a" becoming "b",
                // "/fake/a/x" turns into "/fake/b/x", and the folder's own entry has an empty
                // rest.
                moving.emplace_back(target.PathOf(to) + node->first.substr(key.size()),
                                    std::move(node->second));
                node = owner_.nodes_.erase(node);
            } else {
                ++node;
            }
        }
        for (auto& [path, node] : moving) owner_.nodes_[path] = std::move(node);
    }

    bool Forbidden(std::string_view name) const {
        return name.find_first_of(owner_.forbidden_) != std::string_view::npos;
    }
    std::string PathOf(std::string_view name) const { return path_ + std::string(name); }
    bool Exists(std::string_view name) const { return owner_.Find(PathOf(name)) != nullptr; }
    bool IsFile(std::string_view name) const {
        const Node* node = owner_.Find(PathOf(name));
        return node != nullptr && !node->folder;
    }

    // Not owned: the fake must outlive its handles.
    FakeFileSystem& owner_;
    std::string path_;  // as the fake spells it, ending in the separator
};

FakeFileSystem::FakeFileSystem()
    : root_(Separator() == '/' ? std::string("/fake/") : std::string("Q:\\fake\\")) {
    // The root is stored like any folder, without its last separator. It takes id 1, so no node
    // ever bears the number 0 that GiveNoFileNumbers reports.
    Put(root_.substr(0, root_.size() - 1), {true, {}});
}

std::map<std::string, std::string> FakeFileSystem::Everything() const {
    std::map<std::string, std::string> everything;
    for (const auto& [path, node] : nodes_) {
        // The root's own key is shorter than root_, which leaves it out.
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

// The version goes on from the replaced file's, so an index overwritten with text of the same
// length still gets a new stamp. Folders in the name are not made along with it: OpenFolder finds
// them only after AddFolder.
void FakeFileSystem::AddFile(const std::string& name, const std::string& content) {
    const Node* old = Find(*this / name);
    Put(*this / name, {false, content, old != nullptr ? old->version + 1 : 1});
}

void FakeFileSystem::AddFolder(const std::string& name) {
    Put(*this / name, {true, {}});
}

// The folder must be given in its stored letters, as the prefix is compared exactly even where
// case is ignored.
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
        // Only records the failure; the empty text returned lets the test run on.
        ADD_FAILURE() << "no file " << name;
        return {};
    }
    return node->content;
}

// An exact match wins. Otherwise whole paths are compared, folder names included: with
// "/fake/A.TXT" stored, "/fake/a.txt" yields "/fake/A.TXT". An unknown path comes back unchanged,
// ready to serve as a new key.
std::string FakeFileSystem::KeyOf(const std::string& path) const {
    if (!ignoresCase_ || nodes_.count(path) != 0) return path;
    for (const auto& entry : nodes_) {
        if (SameNameAnyCase(entry.first, path)) return entry.first;
    }
    return path;
}

const FakeFileSystem::Node* FakeFileSystem::Find(const std::string& path) const {
    const auto found = nodes_.find(KeyOf(path));
    return found == nodes_.end() ? nullptr : &found->second;
}

// A new file or folder replaces what bore the name, in the letters given.
FakeFileSystem::Node& FakeFileSystem::Put(const std::string& path, Node node) {
    // Assigning over the old entry would keep its key, and with it the old letters.
    nodes_.erase(KeyOf(path));
    // Always a fresh id, so a file that replaces another is recognised as a different one.
    node.id = ++lastId_;
    return nodes_[path] = std::move(node);
}

namespace {

// The path without "." and ".." among its folders: the fake has no links,
// so ".." is simply the folder above.
std::string WithoutDots(const std::string& path) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t end; (end = path.find(Separator(), start)) != std::string::npos;
         start = end + 1) {
        const std::string part = path.substr(start, end - start);
        if (part == "..") {
            // The first part, empty or a drive, is never removed, so ".." at the top stays there.
            if (parts.size() > 1) parts.pop_back();
        } else if (part != ".") {
            parts.push_back(part);
        }
    }
    std::string normal;
    for (const std::string& part : parts) normal += part + Separator();
    // What follows the last separator is added as it stands; for a path ending in one it is empty.
    return normal + path.substr(start);
}

}  // namespace

std::unique_ptr<FolderHandle> FakeFileSystem::OpenFolder(const std::string& folder) {
    // The fake's current folder is its root.
    const std::string path = WithoutDots(folder.empty() ? root_ : folder);
    // Only a path that ends in the separator names a folder here.
    if (path.back() != Separator()) return nullptr;
    const std::string key = KeyOf(path.substr(0, path.size() - 1));
    const Node* node = Find(key);
    if (node == nullptr || !node->folder) return nullptr;
    // The handle gets the stored spelling, so that names added through it share the prefix by
    // which listings and moves find them.
    return std::make_unique<Folder>(*this, key + Separator());
}

namespace {

// The version makes a change visible that leaves the size as it was.
IndexStamp StampOf(const std::string& content, int version) {
    return {0, 0, content.size(), version};
}

}  // namespace

IndexFile FakeFileSystem::ReadIndexFile(const std::string& path) {
    const Node* node = Find(path);
    if (node == nullptr || node->folder) throw CannotOpenFileError(path);
    return {node->content, StampOf(node->content, node->version)};
}

void FakeFileSystem::ReplaceIndexFile(const std::string& path, std::string_view content,
                                      const IndexStamp& asRead) {
    const Node* node = Find(path);
    // MayReplaceIndexFile comes first because it rules out a missing node, which the stamp
    // comparison would otherwise dereference. A stamp other than the one read means the index has
    // changed since, and it is left alone.
    if (!MayReplaceIndexFile(path) || StampOf(node->content, node->version) != asRead) {
        throw CannotCreateFileError(path);
    }
    // Checked before anything is touched, so a full disk leaves the old index whole. The budget
    // applies to each write anew and is not used up.
    if (writeBudget_ && content.size() > *writeBudget_) throw ShortWriteError();
    // Changed in place rather than through Put, so the index keeps its id.
    Node& index = nodes_[KeyOf(path)];
    index.content = std::string(content);
    ++index.version;
}

namespace {

// Journals that nothing can be done with.
class RefusedJournals : public JournalFiles {
public:
    std::unique_ptr<JournalFile> Open(const std::string&, JournalOpening,
                                      JournalOpenFailure& failure) override {
        // The caller learns the reason only through this argument, the null pointer giving none.
        failure = JournalOpenFailure::CannotOpen;
        return nullptr;
    }
    bool Read(const std::string&, std::string&) override { return false; }
    void Check(const std::string&) override {}
    bool InUse(const std::string&) override { return false; }
    bool Remove(const std::string&) override { return false; }
    std::unique_ptr<FolderHandle> OpenFolder(const std::string&) override { return nullptr; }
};

}  // namespace

JournalFiles& FakeFileSystem::Journals() {
    // Has no state, so all fakes can share it. The switch is read at each call: a reference
    // fetched before RefuseJournals still leads to the real journals.
    static RefusedJournals refused;
    return refuseJournals_ ? refused : SystemFileSystem().Journals();
}

bool FakeFileSystem::MayReplaceIndexFile(const std::string& path) {
    const Node* node = Find(path);
    return node != nullptr && !node->folder && readOnly_.count(path) == 0;
}

}  // namespace velloran::test
