#include "core/journal/undo_plan.h"

#include <algorithm>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "core/os/folders.h"
#include "core/os/stored_files.h"
#include "core/run/executor.h"
#include "core/text/index_lines.h"

namespace velloran {

namespace {

// Where a file is now: a folder of the journal (by its first number) and
// the name it bears there. Names are views into the journal's renames.
struct Spot {
    std::size_t folder = 0;
    std::string_view name;

    bool operator==(const Spot&) const = default;
};

// One folder of the journal as the walk finds it.
struct FolderWalk {
    std::vector<std::size_t> renames;  // into the journal's renames, in its order: from here
    bool located = false;
    std::string presentPath;         // where it is now
    FolderHandle* handle = nullptr;  // while it is located and listed
    std::unordered_set<std::string_view> mentioned;
    // Its file system keeps each file's number: a file of another number is
    // another file.
    bool keepsNumbers = false;
    // By name: the number of the file that bore it before the run.
    std::unordered_map<std::string_view, std::uint64_t> firstBearer;
    // The device the run found its files on, as their fingerprints say.
    std::optional<std::uint64_t> device;
    // It is on another device now, and the file system's identity cannot
    // tell whether it is the run's: a file must match its whole fingerprint.
    bool strict = false;
    // As far as the walk has come back: each name of this folder, and where
    // its file is now.
    std::unordered_map<std::string_view, Spot> bearer;
    // By the name a file of this folder bears now: the last of the renames
    // that moved it.
    std::unordered_map<std::string_view, std::size_t> lastMoved;
};

// Folders that moves join, and their renames in the journal's order.
struct Group {
    std::vector<std::size_t> folders;
    std::vector<std::size_t> renames;
};

struct Candidate {
    std::size_t lastMoved;
    std::size_t folder;  // where it goes back to
    Spot present;
    std::string_view oldName;
};

class UndoPlanner {
public:
    UndoPlanner(const JournalRecord& journal, FileSystem& fileSystem)
        : journal_(journal), fileSystem_(fileSystem), walks_(journal.folders.size()) {}

    UndoPlan Plan() {
        // A folder named twice is one folder.
        same_.resize(journal_.folders.size());
        for (std::size_t f = 0; f < journal_.folders.size(); ++f) {
            same_[f] = byPath_.try_emplace(journal_.folders[f], f).first->second;
        }
        for (std::size_t i = 0; i < journal_.renames.size(); ++i) {
            const JournalRename& rename = journal_.renames[i];
            walks_[same_[rename.folder]].renames.push_back(i);
            walks_[same_[rename.folder]].mentioned.insert(rename.from);
            walks_[same_[rename.into]].mentioned.insert(rename.to);
            if (rename.identity) {
                FolderWalk& source = walks_[same_[rename.folder]];
                source.firstBearer.try_emplace(rename.from, rename.identity->identity.file);
                if (!source.device) source.device = rename.identity->identity.volume;
            }
        }
        FindSections();
        FindGroups();
        // The first walk finds how far each run or undo came; the second
        // knows it, and decides.
        WalkAll(Pass::FindReach);
        WalkAll(Pass::Decide);
        MakeEntries();
        FindLineFates();
        return std::move(plan_);
    }

private:
    // The folders that moves join walk together, as a group. A folder is
    // found through the folders above it, whose walks tell what became of
    // its name: the groups go in the order of their shortest paths, and the
    // folders of a group likewise.
    void FindGroups() {
        std::vector<std::size_t> root(walks_.size());
        for (std::size_t f = 0; f < root.size(); ++f) root[f] = f;
        const auto find = [&](std::size_t f) {
            while (root[f] != f) f = root[f] = root[root[f]];
            return f;
        };
        for (const JournalRename& rename : journal_.renames) {
            root[find(same_[rename.into])] = find(same_[rename.folder]);
        }
        std::vector<std::size_t> order;
        for (std::size_t f = 0; f < walks_.size(); ++f) {
            if (same_[f] == f) order.push_back(f);
        }
        std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
            return journal_.folders[a].size() < journal_.folders[b].size();
        });
        std::unordered_map<std::size_t, std::size_t> groupOf;  // by root
        for (const std::size_t f : order) {
            const auto [group, added] = groupOf.try_emplace(find(f), groups_.size());
            if (added) groups_.emplace_back();
            groups_[group->second].folders.push_back(f);
        }
        for (Group& group : groups_) {
            for (const std::size_t f : group.folders) {
                const std::vector<std::size_t>& own = walks_[f].renames;
                group.renames.insert(group.renames.end(), own.begin(), own.end());
            }
            std::sort(group.renames.begin(), group.renames.end());
        }
    }

    // The nearest folder of the journal above f, its present path, and the
    // rest of f's path below it.
    void Locate(std::size_t f) {
        const std::string& path = journal_.folders[f];
        const char separator = os::FolderSeparator();
        FolderWalk& walk = walks_[f];
        walk.located = false;
        for (std::size_t end = path.size() - 1; end > 0;) {
            end = path.rfind(separator, end - 1);
            if (end == std::string::npos) break;
            const auto above = byPath_.find(std::string_view(path).substr(0, end + 1));
            if (above == byPath_.end()) continue;
            const FolderWalk& parent = walks_[above->second];
            if (!parent.located) return;
            const std::size_t nameEnd = path.find(separator, end + 1);
            const std::string_view name = std::string_view(path).substr(end + 1, nameEnd - end - 1);
            std::string_view present = name;
            if (parent.mentioned.count(name) > 0) {
                const auto bearer = parent.bearer.find(name);
                // The folder is gone, or went elsewhere.
                if (bearer == parent.bearer.end() || bearer->second.folder != above->second) return;
                present = bearer->second.name;
            }
            walk.presentPath = parent.presentPath;
            walk.presentPath.append(present).append(path, nameEnd, std::string::npos);
            walk.located = true;
            return;
        }
        walk.presentPath = path;
        walk.located = true;
    }

    // The run, and each undo after it, carried its renames out one after
    // another in the order announced: a section of the journal each.
    void FindSections() {
        section_.assign(journal_.renames.size(), 0);
        ended_.push_back(journal_.endStatus.has_value());
        for (const UndoRecord& undo : journal_.undos) {
            for (std::size_t i = undo.firstRename; i < section_.size(); ++i) {
                section_[i] = ended_.size();
            }
            ended_.push_back(undo.status.has_value() || undo.started.empty());
        }
        reach_.assign(ended_.size(), 0);
    }

    enum class Pass : std::uint8_t { FindReach, Decide };

    void WalkAll(Pass pass) {
        plan_.missingFolders.clear();
        plan_.otherVolumes.clear();
        plan_.gone.clear();
        plan_.foreign.clear();
        plan_.placeholders.clear();
        plan_.foldersWithRenames = 0;
        for (const Group& group : groups_) {
            for (const std::size_t f : group.folders) {
                FolderWalk& walk = walks_[f];
                walk.bearer.clear();
                walk.lastMoved.clear();
                walk.handle = nullptr;
                Locate(f);
                if (walk.located) walk.handle = Folder(f);
                const bool otherVolume = walk.handle != nullptr && !OnTheRunsVolume(f);
                if (otherVolume) walk.handle = nullptr;
                walk.located = walk.handle != nullptr;
                if (walk.renames.empty()) continue;
                ++plan_.foldersWithRenames;
                if (otherVolume) {
                    plan_.otherVolumes.push_back(journal_.folders[f]);
                } else if (!walk.located) {
                    plan_.missingFolders.push_back(journal_.folders[f]);
                }
            }
            Walk(group, pass);
        }
    }

    // Whether the folder found at the run's path is on the run's file
    // system. On the run's device it is. On another (the card came back as
    // another device, or another card is in its place) it is where the
    // journal and the folder tell the file system's identity and it is the
    // same, and is not where they differ; where either side tells none, it
    // may be, and each file must match its whole fingerprint (strict).
    bool OnTheRunsVolume(std::size_t f) {
        FolderWalk& walk = walks_[f];
        walk.strict = false;
        const std::optional<EntryIdentity> now = walk.handle->Identity();
        if (!walk.device || !now || now->volume == *walk.device) return true;
        const std::optional<std::uint64_t> then =
            f < journal_.volumes.size() ? journal_.volumes[f] : std::nullopt;
        const std::optional<std::uint64_t> present =
            then ? walk.handle->VolumeIdentity() : std::nullopt;
        if (then && present) return *then == *present;
        walk.strict = true;
        return true;
    }

    // Whether the run (or undo) that announced rename i got past it: it
    // ended, or a later rename of its was done.
    bool Passed(std::size_t i) const {
        const std::size_t section = section_[i];
        return ended_[section] || i < reach_[section];
    }

    // Back through the group's renames, the last first.
    void Walk(const Group& group, Pass pass) {
        for (auto i = group.renames.rbegin(); i != group.renames.rend(); ++i) {
            const JournalRename& rename = journal_.renames[*i];
            if (rename.known == RenameKnown::NotDone) continue;
            FolderWalk& source = walks_[same_[rename.folder]];
            FolderWalk& target = walks_[same_[rename.into]];
            if (!source.located || !target.located) continue;
            const auto to = target.bearer.find(rename.to);
            if (to == target.bearer.end()) {
                // A rename known done, or of a run (or undo) that ended and
                // did not say it failed, was done: its file is gone since.
                // Unless the file is back under its old name: an undo whose
                // own lines its journal could not take (a full disk) put it
                // there.
                const bool done = rename.known == RenameKnown::Done || ended_[section_[*i]];
                if (done && pass == Pass::Decide && !IsBackAlready(rename, source, *i, pass)) {
                    plan_.gone.push_back(target.presentPath + rename.to);
                }
                continue;
            }
            // The new name is borne. Was the old one free? Then it was
            // done. Is it borne too? Then either it was done and another file
            // took the old name since, or it was not done: it was, when the
            // run got past it (and was not told it failed).
            const bool oldNameBorne = source.bearer.count(rename.from) > 0;
            if (oldNameBorne && IsClaimLeftBehind(rename, to->second, *i, pass)) {
                if (pass == Pass::Decide) {
                    plan_.placeholders.emplace_back(target.presentPath, rename.to);
                }
                target.bearer.erase(to);
                continue;
            }
            if (oldNameBorne &&
                (pass == Pass::FindReach || (rename.known != RenameKnown::Done && !Passed(*i)))) {
                continue;
            }
            const Spot present = to->second;
            // Only the file the run moved goes back. Where a cycle moves a
            // file twice, the names alone cannot tell a cycle gone round from
            // one not begun; a rename the run surely did whose new name
            // another file bears now: that file is not the run's, and stays.
            if (!IsTheFileMoved(rename, present, *i, pass)) {
                if (!oldNameBorne && pass == Pass::Decide && Passed(*i) &&
                    !IsFirstBearer(present)) {
                    plan_.foreign.push_back(walks_[present.folder].presentPath +
                                            std::string(present.name));
                }
                continue;
            }
            if (pass == Pass::FindReach) {
                std::size_t& reach = reach_[section_[*i]];
                reach = std::max(reach, *i + 1);
            }
            target.bearer.erase(to);
            source.bearer.insert_or_assign(rename.from, present);
            walks_[present.folder].lastMoved.try_emplace(present.name, *i);
        }
    }

    // Whether the file that bears the name at `present` is the one the
    // rename moved, as far as the journal knows it. The same number is the
    // same file (also on a card that comes back as another device: the
    // device number does not count; where the file system's identity cannot
    // vouch for the card, its size and time must match as well). Another
    // number is another file where the file system keeps its numbers (the
    // other file of a swap that an unrecorded undo put back may be of the
    // same size and time); elsewhere it may be the same file on a card that
    // FAT or FUSE, mounted again, numbered anew: then its size tells, and its
    // time, except where the rename went over a claim, whose time FAT keeps
    // for the name. Within a cycle, where the names alone cannot tell a cycle
    // gone round from one not begun, a file so recognised counts once the
    // run got past the rename.
    bool IsTheFileMoved(const JournalRename& rename, const Spot& present, std::size_t i,
                        Pass pass) const {
        if (!rename.identity) return true;
        const FileFingerprint& then = *rename.identity;
        const std::optional<FileFingerprint> now =
            walks_[present.folder].handle->FingerprintOf(present.name);
        if (!now) return false;
        if (now->identity.file == then.identity.file) {
            return !walks_[present.folder].strict ||
                   (then.stamped && now->size == then.size &&
                    (rename.claim || now->modified == then.modified));
        }
        if (walks_[present.folder].keepsNumbers || !then.stamped || now->size != then.size) {
            return false;
        }
        if (!rename.claim && now->modified != then.modified) return false;
        if (!IsCycleStep(rename)) return true;
        return pass == Pass::Decide && Passed(i);
    }

    // Whether the file at `present` is the one that bore its name before
    // the run, known by its number where the file system keeps numbers: an
    // undo whose lines its journal could not take put it back there.
    bool IsFirstBearer(const Spot& present) const {
        const FolderWalk& walk = walks_[present.folder];
        const auto first = walk.firstBearer.find(present.name);
        if (!walk.keepsNumbers || first == walk.firstBearer.end()) return false;
        const std::optional<EntryIdentity> now = walk.handle->IdentityOf(present.name);
        return now && now->file == first->second;
    }

    // Whether the old name of a rename whose new name nobody bears is borne
    // by the very file the rename moved (known by its fingerprint).
    bool IsBackAlready(const JournalRename& rename, const FolderWalk& source, std::size_t i,
                       Pass pass) const {
        const auto from = source.bearer.find(rename.from);
        return rename.identity && from != source.bearer.end() &&
               IsTheFileMoved(rename, from->second, i, pass);
    }

    // A step of a cycle: from or to its temporary name.
    static bool IsCycleStep(const JournalRename& rename) {
        return rename.from.starts_with(kParkingPrefix) || rename.to.starts_with(kParkingPrefix);
    }

    // Whether the file that bears a claimed rename's new name is the empty
    // file of its claim, left by a crash between the claim and the rename:
    // the run (or undo) did not get past the rename, its old name is borne,
    // and its new name is borne, by nothing the walk moved there, as an
    // empty file. Only the rename a crash cut short can have left one: each
    // claim is removed again when its rename fails.
    bool IsClaimLeftBehind(const JournalRename& rename, const Spot& present, std::size_t i,
                           Pass pass) {
        if (!rename.claim || present != Spot{same_[rename.into], rename.to}) return false;
        if (pass == Pass::Decide && Passed(i)) return false;
        FileIdentity identity;
        return walks_[present.folder].handle->Identify(present.name, identity) &&
               identity.emptyFile;
    }

    // The folder f where the walk found it, with the names of the walk that
    // it holds now; null when it cannot be opened or read.
    FolderHandle* Folder(std::size_t f) {
        FolderWalk& walk = walks_[f];
        auto [opened, added] = opened_.try_emplace(walk.presentPath);
        Opened& folder = opened->second;
        if (added) {
            folder.handle = fileSystem_.OpenFolder(walk.presentPath);
            folder.listed =
                folder.handle && folder.handle->ListEntries([&](std::string_view name, EntryKind) {
                    const auto mentioned = walk.mentioned.find(name);
                    if (mentioned != walk.mentioned.end()) {
                        folder.present.push_back(*mentioned);
                    }
                });
            folder.keepsNumbers = folder.listed && folder.handle->KeepsFileNumbers();
        }
        if (!folder.listed) return nullptr;
        walk.keepsNumbers = folder.keepsNumbers;
        for (const std::string_view name : folder.present) walk.bearer.emplace(name, Spot{f, name});
        return folder.handle.get();
    }

    void MakeEntries() {
        std::vector<Candidate> candidates;
        for (std::size_t f = 0; f < walks_.size(); ++f) {
            const FolderWalk& walk = walks_[f];
            if (!walk.located) continue;
            for (const auto& [oldName, present] : walk.bearer) {
                if (present == Spot{f, oldName}) continue;
                candidates.push_back(
                    {walks_[present.folder].lastMoved.at(present.name), f, present, oldName});
            }
        }
        std::sort(candidates.begin(), candidates.end(),
                  [](const Candidate& a, const Candidate& b) { return a.lastMoved > b.lastMoved; });
        plan_.plan.kind = PlanKind::Undo;
        for (const Candidate& candidate : candidates) {
            const std::string& home = walks_[candidate.folder].presentPath;
            const std::string& now = walks_[candidate.present.folder].presentPath;
            entryOf_[{candidate.folder, candidate.oldName}] = plan_.plan.entries.size();
            PlannedRename entry{now + std::string(candidate.present.name),
                                std::string(candidate.oldName)};
            if (candidate.present.folder != candidate.folder) entry.newFolder = home;
            plan_.plan.entries.push_back(std::move(entry));
            plan_.journalFolders.emplace(home, candidate.folder + 1);
            plan_.journalFolders.emplace(now, candidate.present.folder + 1);
        }
    }

    // A cache entry's line belongs to the cached file that its key names in
    // the index's folder: it goes back when that file bears its key again.
    // A key that the run only gave to another file (a chain into an entry
    // whose own file was missing) names no file of the run's: its line goes
    // back now.
    void FindLineFates() {
        plan_.lines.assign(journal_.removed.size(), {});
        if (!journal_.indexPath) return;
        const auto folder = byPath_.find(StripFolder(*journal_.indexPath).folder);
        const FolderWalk* walk = folder == byPath_.end() ? nullptr : &walks_[folder->second];
        std::unordered_set<std::string_view> movedFrom;
        if (walk != nullptr) {
            for (const std::size_t i : walk->renames) {
                if (i < journal_.runRenames) movedFrom.insert(journal_.renames[i].from);
            }
        }
        for (std::size_t l = 0; l < journal_.removed.size(); ++l) {
            UndoLine& line = plan_.lines[l];
            if (walk == nullptr) continue;
            std::string_view text = journal_.removed[l].bytes;
            while (!text.empty() && IsLineBreak(text.back())) text.remove_suffix(1);
            const std::string cached =
                CachedFileName(os::NameFromIndex(CutIndexEntry(text).cacheKey));
            if (walk->mentioned.count(cached) == 0 || movedFrom.count(cached) == 0) continue;
            const auto bearer = walk->bearer.find(cached);
            if (!walk->located || bearer == walk->bearer.end()) {
                line.fate = UndoLine::Fate::Stays;
            } else if (bearer->second != Spot{folder->second, bearer->first}) {
                line.fate = UndoLine::Fate::WithEntry;
                line.entry = entryOf_.at({folder->second, bearer->first});
            }
        }
    }

    const JournalRecord& journal_;
    FileSystem& fileSystem_;
    std::vector<FolderWalk> walks_;  // by journal folder
    std::vector<Group> groups_;
    std::vector<std::size_t> same_;  // by journal folder: the first of its path
    std::unordered_map<std::string_view, std::size_t> byPath_;
    std::map<std::pair<std::size_t, std::string_view>, std::size_t> entryOf_;
    std::vector<std::size_t> section_;  // by rename: 0 the run's, 1 the first undo's...
    std::vector<bool> ended_;           // by section: whether it wrote its end
    std::vector<std::size_t> reach_;    // by section: one past its last rename found done
    // The folders opened and read, by their present paths, with the names
    // of their walk that they hold.
    struct Opened {
        std::unique_ptr<FolderHandle> handle;
        bool listed = false;
        std::vector<std::string_view> present;
        bool keepsNumbers = false;
    };
    std::unordered_map<std::string, Opened> opened_;
    UndoPlan plan_;
};

}  // namespace

UndoPlan PlanUndo(const JournalRecord& journal, FileSystem& fileSystem) {
    return UndoPlanner(journal, fileSystem).Plan();
}

}  // namespace velloran
