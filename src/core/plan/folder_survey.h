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
// ignores letter case. Every name the survey knows in a folder has an id, so
// that the plan keeps a number per name instead of the name. Only a change
// on disk after the survey (a race) can make a run meet other names than
// the plan saw.
class FolderSurvey {
public:
    using NameId = std::uint32_t;
    static constexpr NameId kNoName = static_cast<NameId>(-1);

    explicit FolderSurvey(FileSystem& fileSystem);
    ~FolderSurvey();
    // The index of names points into the survey: it stays where it is made.
    FolderSurvey(const FolderSurvey&) = delete;
    FolderSurvey& operator=(const FolderSurvey&) = delete;

    // Where the path's entry lies: its folder (opened and read the first
    // time a path spells it so) and where its bare name starts.
    NamePlace PlaceOf(std::string_view path);

    // What bears the name: as the listing shows it or, for a name the
    // listing lacks, as the folder answers when asked, since its file system
    // may match names in ways the plan does not fold. kNoName when nothing
    // does, or the folder could not be opened.
    NameId Find(const NameKey& key);
    // The same by the listing alone: the cheap question for the many new
    // names of a run. A folder that could not be read is asked.
    NameId Held(const NameKey& key);
    // How many names the survey knows: every id is below.
    std::size_t NameCount() const { return names_.size(); }
    // Whether a regular file bears the name, links followed.
    bool HoldsFile(NameId name);
    // Whether a file can be renamed from one folder into the other: both
    // on one volume, as far as the system tells.
    bool OnOneVolume(std::uint32_t a, std::uint32_t b) const;

    // The folders' paths as first spelt, by folder number; the survey is
    // done with.
    std::vector<std::string> TakeFolderTexts();

private:
    struct Folder {
        std::string text;                      // as first spelt
        std::unique_ptr<FolderHandle> handle;  // null: it could not be opened
        bool ignoresCase = false;
        bool read = false;  // listed in full
        std::optional<EntryIdentity> identity;
    };
    // Kept small: a folder of 100,000 names holds 100,000 of them.
    struct Name {
        std::uint32_t folder;
        std::uint32_t offset;  // in text_
        std::uint16_t length;  // no file system allows a longer name
        EntryKind kind;
    };
    // The key of name id.
    struct KeyOfName {
        const FolderSurvey* survey;
        NameKey operator()(std::size_t id) const;
    };

    std::uint32_t FolderNamed(std::string_view text);
    std::uint32_t AddFolder(std::string text);
    // Lists the folder, and knows its names from then on.
    void Read(std::uint32_t folder);
    // A name the listing lacked but the folder holds.
    NameId Remember(std::uint32_t folder, std::string_view name, EntryKind kind);
    // Asks the folder for a name its listing lacks, and remembers it.
    NameId Ask(const NameKey& key);

    FileSystem* fileSystem_;
    std::vector<Folder> folders_;
    std::unordered_map<std::string, std::uint32_t> byText_;
    std::map<EntryIdentity, std::uint32_t> byIdentity_;
    // A selection mostly comes from one folder: the text of the last path
    // is compared first.
    std::string lastText_;
    std::uint32_t lastFolder_ = 0;
    std::string text_;  // every known name, one after another
    std::vector<Name> names_;
    NameIndex<KeyOfName> index_;
};

}  // namespace velloran
