#include "core/plan/cache_restore.h"

#include <map>
#include <memory>
#include <string_view>
#include <utility>

#include "core/os/folders.h"
#include "core/os/stored_files.h"
#include "core/text/index_lines.h"
#include "core/text/letter_case.h"

namespace velloran {

namespace {

// The index comes from outside: a key or name with a folder separator of any
// system, or a drive colon, could reach beyond the cache folder.
bool IsBare(std::string_view text) {
    return text.find_first_of("\\/:") == std::string_view::npos;
}

// An entry before its cached file is looked for: a key that is not a bare
// name names no file of the cache.
PlannedRename EntryOf(const std::string& folder, std::string_view line) {
    const IndexEntry entry = CutIndexEntry(line);
    const std::string cacheKey = os::NameFromIndex(entry.cacheKey);
    PlannedRename planned{folder + CachedFileName(cacheKey), os::NameFromIndex(entry.restoredName)};
    if (!IsBare(cacheKey)) planned.verdict = PlanVerdict::NotFound;
    return planned;
}

// A cached file that is there is offered the name its entry gives, when
// that is a bare name; one that is missing goes nowhere.
void RefuseNamesThatAreNotBare(std::vector<PlannedRename>& entries) {
    for (PlannedRename& entry : entries) {
        if (entry.verdict == PlanVerdict::NotFound) entry.newFolder.clear();
        if (entry.verdict == PlanVerdict::Rename &&
            (entry.newName.empty() || !IsBare(entry.newName))) {
            entry.verdict = PlanVerdict::Refused;
            entry.refusal = Refusal::NotABareName;
        }
    }
}

// Where the game keeps each kind of file, beside its cache folder.
struct GameFolder {
    std::string_view extension;
    std::string_view folder;
};
constexpr GameFolder kGameFolders[] = {
    {".u", "System"},     {".int", "System"}, {".unr", "Maps"},
    {".utx", "Textures"}, {".uax", "Sounds"}, {".umx", "Music"},
};

// The game's folders beside the cache folder, by the names GameFolderOf
// gives, spelt as the folder that holds them spells them (the game's own
// folders may be "system" or "SYSTEM" on a file system that tells case).
// Each is reached through the cache folder's "..", as the system resolves
// it: the cache folder's real parent, whatever path led to it.
std::map<std::string_view, std::string> GameFoldersBeside(const std::string& cacheFolder,
                                                          FileSystem& fileSystem) {
    const std::string parent = cacheFolder + ".." + os::FolderSeparator();
    std::map<std::string_view, std::string> found;
    const std::unique_ptr<FolderHandle> folder = fileSystem.OpenFolder(parent);
    if (!folder) return found;
    folder->ListEntries([&](std::string_view name, EntryKind kind) {
        if (kind != EntryKind::Folder) return;
        for (const GameFolder& game : kGameFolders) {
            if (!SameNameAnyCase(name, game.folder)) continue;
            auto [known, added] = found.try_emplace(game.folder);
            // The exact spelling wins over another one in other letters.
            if (added || name == game.folder) {
                known->second = parent + std::string(name) + os::FolderSeparator();
            }
        }
    });
    return found;
}

// Each file to be restored whose kind has its folder beside the cache goes
// there under its name.
void SortIntoGameFolders(const std::string& cacheFolder, std::vector<PlannedRename>& entries,
                         FileSystem& fileSystem) {
    const std::map<std::string_view, std::string> folders =
        GameFoldersBeside(cacheFolder, fileSystem);
    for (PlannedRename& entry : entries) {
        const auto folder = folders.find(GameFolderOf(entry.newName));
        if (entry.verdict == PlanVerdict::Rename && folder != folders.end()) {
            entry.newFolder = folder->second;
        }
    }
}

IndexLineSpan SpanOf(std::string_view text, std::string_view line) {
    const auto offset = static_cast<std::size_t>(line.data() - text.data());
    return {offset, line.size(), LineBreakLengthAt(text, offset + line.size())};
}

}  // namespace

std::string_view GameFolderOf(std::string_view name) {
    const std::size_t dot = name.rfind('.');
    if (dot == std::string_view::npos) return {};
    const std::string_view extension = name.substr(dot);
    for (const GameFolder& game : kGameFolders) {
        if (SameNameAnyCase(extension, game.extension)) return game.folder;
    }
    return {};
}

ModePlan PlanCacheRestore(const std::string& indexPath, IndexFile index, FileSystem& fileSystem,
                          bool intoGameFolders) {
    CacheIndex cacheIndex{indexPath, std::move(index), {},
                          fileSystem.MayReplaceIndexFile(indexPath)};
    const std::string_view text = cacheIndex.file.text;
    const std::string cacheFolder = StripFolder(indexPath).folder;
    RenamePlan plan{PlanKind::CacheRestore, {}};
    const std::vector<std::string_view> indexLines = SplitIndexLines(text);
    for (std::size_t i = 1; i < indexLines.size(); ++i) {
        const std::string_view line = indexLines[i];
        if (line.empty()) continue;
        plan.entries.push_back(EntryOf(cacheFolder, line));
        cacheIndex.lineOf.push_back(SpanOf(text, line));
    }
    if (intoGameFolders) SortIntoGameFolders(cacheFolder, plan.entries, fileSystem);
    LocatedPlan located = LocateFiles(std::move(plan), fileSystem);
    RefuseNamesThatAreNotBare(located.Entries());
    return {DecideConflicts(std::move(located)), std::move(cacheIndex)};
}

}  // namespace velloran
