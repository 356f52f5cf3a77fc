#include "core/plan/folder_survey.h"

#include <utility>

#include "core/text/path.h"

namespace velloran {

namespace {

// A name of a folder's listing.
struct ListedName {
    std::uint32_t offset;  // in the listing's text
    std::uint32_t length;
    EntryKind kind;
};

// What the folder is, where the system says so in earnest: a file number of
// 0 (some network redirectors give it) tells nothing, and two folders must
// never be taken for one, or a file would be renamed in the wrong one.
std::optional<EntryIdentity> IdentityOf(FolderHandle* folder) {
    std::optional<EntryIdentity> identity = folder ? folder->Identity() : std::nullopt;
    if (identity && identity->file == 0) identity.reset();
    return identity;
}

}  // namespace

struct FolderSurvey::Folder {
    // The key of listed name i.
    struct ListedKey {
        const Folder* folder;
        NameKey operator()(std::size_t i) const {
            const ListedName& listed = folder->listed[i];
            return {folder->number,
                    std::string_view(folder->names).substr(listed.offset, listed.length),
                    folder->ignoresCase};
        }
    };

    std::string text;  // as first spelt
    std::uint32_t number = 0;
    std::unique_ptr<FolderHandle> handle;  // null: it could not be opened
    bool ignoresCase = false;
    bool read = false;  // listed in full
    std::string names;  // every listed name, one after another
    std::vector<ListedName> listed;
    std::optional<NameIndex<ListedKey>> index;

    void Read() {
        read = handle->ListEntries([this](std::string_view name, EntryKind kind) {
            listed.push_back({static_cast<std::uint32_t>(names.size()),
                              static_cast<std::uint32_t>(name.size()), kind});
            names.append(name);
        });
        if (!read) {
            names.clear();
            listed.clear();
            return;
        }
        index.emplace(listed.size(), ListedKey{this});
        for (std::size_t i = 0; i < listed.size(); ++i) index->Insert(ListedKey{this}(i), i);
    }

    // The kind the listing shows for the name, if it shows one.
    std::optional<EntryKind> KindListed(const NameKey& key) const {
        const std::size_t i = index->Find(key);
        if (i == kNoEntry) return std::nullopt;
        return listed[i].kind;
    }
};

FolderSurvey::FolderSurvey(FileSystem& fileSystem) : fileSystem_(&fileSystem) {}
FolderSurvey::~FolderSurvey() = default;
FolderSurvey::FolderSurvey(FolderSurvey&&) noexcept = default;
FolderSurvey& FolderSurvey::operator=(FolderSurvey&&) noexcept = default;

NamePlace FolderSurvey::PlaceOf(std::string_view path) {
    const std::size_t start = NameStart(path);
    const std::uint32_t folder = FolderNamed(path.substr(0, start));
    return {folder, static_cast<std::uint32_t>(start), folders_[folder]->ignoresCase};
}

std::uint32_t FolderSurvey::FolderNamed(std::string_view text) {
    if (!folders_.empty() && lastText_ == text) return lastFolder_;
    lastText_ = text;
    const auto known = byText_.find(lastText_);
    lastFolder_ = known != byText_.end() ? known->second : AddFolder(lastText_);
    return lastFolder_;
}

std::uint32_t FolderSurvey::AddFolder(std::string text) {
    std::unique_ptr<FolderHandle> handle = fileSystem_->OpenFolder(text);
    const std::optional<EntryIdentity> identity = IdentityOf(handle.get());
    if (identity) {
        // Another spelling of a folder already surveyed.
        const auto known = byIdentity_.find(*identity);
        if (known != byIdentity_.end()) return byText_[std::move(text)] = known->second;
    }
    const auto number = static_cast<std::uint32_t>(folders_.size());
    auto folder = std::make_unique<Folder>();
    folder->text = text;
    folder->number = number;
    folder->handle = std::move(handle);
    if (folder->handle) {
        folder->ignoresCase = folder->handle->IgnoresCase();
        folder->Read();
    }
    folders_.push_back(std::move(folder));
    if (identity) byIdentity_.emplace(*identity, number);
    return byText_[std::move(text)] = number;
}

std::optional<EntryKind> FolderSurvey::Find(const NameKey& key) {
    const Folder& folder = *folders_[key.folder];
    if (!folder.handle) return std::nullopt;
    if (folder.read) {
        if (const std::optional<EntryKind> kind = folder.KindListed(key)) return kind;
    }
    return folder.handle->KindOf(key.name);
}

bool FolderSurvey::Holds(const NameKey& key) {
    const Folder& folder = *folders_[key.folder];
    if (!folder.handle) return false;
    if (folder.read) return folder.KindListed(key).has_value();
    return folder.handle->KindOf(key.name).has_value();
}

bool FolderSurvey::HoldsFile(const NameKey& key) {
    const std::optional<EntryKind> kind = Find(key);
    if (kind == EntryKind::Link) return folders_[key.folder]->handle->HoldsFile(key.name);
    return kind == EntryKind::File;
}

std::vector<std::string> FolderSurvey::TakeFolderTexts() && {
    std::vector<std::string> texts;
    texts.reserve(folders_.size());
    for (std::unique_ptr<Folder>& folder : folders_) texts.push_back(std::move(folder->text));
    return texts;
}

}  // namespace velloran
