#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/os/file_system.h"
#include "core/plan/name_index.h"

namespace velloran {

// The folders of a plan's files as the run will meet them. Each folder is
// opened once and known by what it is, not by how a path spells it
// ("img1.jpg", "./img1.jpg" and a path through a link to the folder name one
// file); it is read in one listing of every entry, so that the plan sees
// every name a rename would find taken; and it says whether its file system
// ignores letter case. Only a change on disk after the survey (a race) can
// make a run meet other names than the plan saw.
class FolderSurvey {
public:
    explicit FolderSurvey(FileSystem& fileSystem);
    ~FolderSurvey();
    FolderSurvey(FolderSurvey&&) noexcept;
    FolderSurvey& operator=(FolderSurvey&&) noexcept;

    // Where the path's entry lies: its folder (opened and read the first
    // time a path spells it so) and where its bare name starts.
    NamePlace PlaceOf(std::string_view path);

    // What bears the name: as the listing shows it or, for a name the
    // listing lacks, as the folder answers when asked, since its file system
    // may match names in ways the plan does not fold. nullopt when nothing
    // does, or the folder could not be opened.
    std::optional<EntryKind> Find(const NameKey& key);
    // Whether anything bears the name, by the listing alone: the cheap
    // question for the many new names of a run.
    bool Holds(const NameKey& key);
    // Whether a regular file bears the name, links followed.
    bool HoldsFile(const NameKey& key);

    // The folders' paths as first spelt, by folder number; the survey is
    // done with.
    std::vector<std::string> TakeFolderTexts() &&;

private:
    struct Folder;

    std::uint32_t FolderNamed(std::string_view text);
    std::uint32_t AddFolder(std::string text);

    FileSystem* fileSystem_;
    std::vector<std::unique_ptr<Folder>> folders_;
    std::unordered_map<std::string, std::uint32_t> byText_;
    std::map<EntryIdentity, std::uint32_t> byIdentity_;
    // A selection mostly comes from one folder: the text of the last path
    // is compared first.
    std::string lastText_;
    std::uint32_t lastFolder_ = 0;
};

}  // namespace velloran
