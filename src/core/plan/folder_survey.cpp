#include "core/plan/folder_survey.h"

#include <utility>

#include "core/os/folders.h"

namespace velloran {

namespace {

// What the folder is, where the system says so in earnest: a file number of
// 0 (some network redirectors give it) tells nothing, and two folders must
// never be taken for one, or a file would be renamed in the wrong one.
std::optional<EntryIdentity> IdentityOf(FolderHandle* folder) {
    std::optional<EntryIdentity> identity = folder ? folder->Identity() : std::nullopt;
    if (identity && identity->file == 0) identity.reset();
    return identity;
}

}  // namespace

NameKey FolderSurvey::KeyOfName::operator()(std::size_t id) const {
    const Name& name = survey->names_[id];
    return {name.folder, std::string_view(survey->text_).substr(name.offset, name.length),
            survey->folders_[name.folder].ignoresCase};
}

FolderSurvey::FolderSurvey(FileSystem& fileSystem)
    : fileSystem_(&fileSystem), index_(0, KeyOfName{this}) {}

FolderSurvey::~FolderSurvey() = default;

NamePlace FolderSurvey::PlaceOf(std::string_view path) {
    const std::size_t start = NameStart(path);
    const std::uint32_t folder = FolderNamed(path.substr(0, start));
    return {folder, static_cast<std::uint32_t>(start), folders_[folder].ignoresCase};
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
    folders_.push_back({text, std::move(handle), false, false, identity});
    Folder& folder = folders_.back();
    if (folder.handle) {
        folder.ignoresCase = folder.handle->IgnoresCase();
        Read(number);
    }
    if (identity) byIdentity_.emplace(*identity, number);
    return byText_[std::move(text)] = number;
}

// The whole listing first, then its names into the index at once: an index
// that grew name by name would hash every name again at each step.
void FolderSurvey::Read(std::uint32_t number) {
    Folder& folder = folders_[number];
    const std::size_t first = names_.size();
    folder.read = folder.handle->ListEntries([&](std::string_view name, EntryKind kind) {
        names_.push_back({number, static_cast<std::uint32_t>(text_.size()),
                          static_cast<std::uint16_t>(name.size()), kind});
        text_.append(name);
    });
    if (!folder.read) {
        text_.resize(first < names_.size() ? names_[first].offset : text_.size());
        names_.resize(first);
        return;
    }
    index_.Reserve(names_.size());
    // A name listed twice in other letters, where letters count for the plan
    // but not for the folder, stays out: the first one stands for both.
    for (std::size_t id = first; id < names_.size(); ++id) index_.Insert(KeyOfName{this}(id), id);
}

FolderSurvey::NameId FolderSurvey::Remember(std::uint32_t folder, std::string_view name,
                                            EntryKind kind) {
    const auto id = static_cast<NameId>(names_.size());
    names_.push_back({folder, static_cast<std::uint32_t>(text_.size()),
                      static_cast<std::uint16_t>(name.size()), kind});
    text_.append(name);
    return static_cast<NameId>(index_.Insert(KeyOfName{this}(id), id));
}

FolderSurvey::NameId FolderSurvey::Ask(const NameKey& key) {
    if (key.name.size() > UINT16_MAX) return kNoName;  // no file bears so long a name
    const std::optional<EntryKind> kind = folders_[key.folder].handle->KindOf(key.name);
    return kind ? Remember(key.folder, key.name, *kind) : kNoName;
}

FolderSurvey::NameId FolderSurvey::Find(const NameKey& key) {
    if (!folders_[key.folder].handle) return kNoName;
    const std::size_t known = index_.Find(key);
    return known != kNoEntry ? static_cast<NameId>(known) : Ask(key);
}

FolderSurvey::NameId FolderSurvey::Held(const NameKey& key) {
    const Folder& folder = folders_[key.folder];
    if (!folder.handle) return kNoName;
    const std::size_t known = index_.Find(key);
    if (known != kNoEntry) return static_cast<NameId>(known);
    return folder.read ? kNoName : Ask(key);
}

bool FolderSurvey::HoldsFile(NameId id) {
    const Name& name = names_[id];
    if (name.kind == EntryKind::Link) {
        return folders_[name.folder].handle->HoldsFile(
            std::string_view(text_).substr(name.offset, name.length));
    }
    return name.kind == EntryKind::File;
}

bool FolderSurvey::OnOneVolume(std::uint32_t a, std::uint32_t b) const {
    const std::optional<EntryIdentity>& first = folders_[a].identity;
    const std::optional<EntryIdentity>& second = folders_[b].identity;
    return a == b || !first || !second || first->volume == second->volume;
}

std::vector<std::string> FolderSurvey::TakeFolderTexts() {
    std::vector<std::string> texts;
    texts.reserve(folders_.size());
    for (Folder& folder : folders_) texts.push_back(std::move(folder.text));
    return texts;
}

}  // namespace velloran
