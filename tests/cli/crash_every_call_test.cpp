// A crash at every step, through the real program. velloran-cli runs with
// a preloaded library (tests/support/posix/crash_shim.cpp) that kills it
// right after its k-th system call that changes anything: the journal's
// creation, opening, writes and syncs, mkdir, rename, renameat2, link,
// unlink, ftruncate, the claim of a new name, the index's temporary file.
// The table holds one case for every k of every scenario, in three ways of
// dying:
//
//   Kill       SIGKILL right after call k: whatever the program wrote stays.
//   PowerCut   a power failure right after a call after which the journal
//              holds bytes not yet synced (k counts these points): every
//              journal loses the bytes written after its last fsync or
//              fdatasync, then the program dies. At every other call a power
//              cut leaves what Kill leaves, so the table does not repeat them.
//   TornWrite  the program dies in the middle of its k-th write to the
//              journal (k counts journal writes here): half of the bytes
//              land, as when a kill or a power failure meets a write that
//              spans pages.
//
// After the crash, a plain `velloran-cli undo` (after a crash inside an
// undo: undo, and once more if the history still shows the run as not
// wholly undone) must leave the folder as it was before the run, every
// name and every byte, the cache's index included, and nothing of ours in
// it: no `.velloran-cycle-N.tmp`, no `.velloran-index-...`, no empty
// placeholder of a claim. The last undo must end with status 0, and the
// history must still read the journal and show the run as undone.
//
// What the groups of crash points guard, by the journal's invariants
// (J1 to J7 in core/journal/journal_format.h; InvariantAt names them in each
// case's messages):
//   - before the first sync (the journal's creation, the head's write):
//     a run that renamed nothing needs nothing undone, and a journal cut
//     there is no obstacle to later undos;
//   - a batch written but not synced (Kill, PowerCut), or half written
//     (TornWrite): none of its renames happened, and every later reader
//     takes the torn tail the same way;
//   - a batch synced, between its renames, after a claim or a parked file:
//     undo finds each file where the journal says it may be, takes back
//     exactly the renames done, brings a parked file home and removes its
//     own empty placeholders;
//   - the cache's index rewrite (removed lines synced, the temporary file
//     made, written, synced, renamed over the index): the index is replaced
//     whole or not at all, and undo puts it back byte for byte;
//   - the end line, and the calls after the last rename: a run that ended
//     is undone as one that did not;
//   - inside an undo (all-or-nothing's taking back, or a plain undo): an
//     undo step is marked done only once it is done, so the next undo
//     finishes the job.
//
// Run one case by hand and keep its folder: scripts/crash-at.sh.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "cli/cli_program.h"
#include "cli/cli_test_helpers.h"
#include "core/journal/journal_store.h"
#include "core/os/file_system.h"
#include "support/posix/mounted_image.h"
#include "support/test_platform.h"

namespace velloran {
namespace {

using test::LinesOf;
using test::ProgramRun;
using test::RunCli;

enum class Variant { Kill, PowerCut, TornWrite };

const char* NameOf(Variant variant) {
    switch (variant) {
        case Variant::Kill:
            return "Kill";
        case Variant::PowerCut:
            return "PowerCut";
        case Variant::TornWrite:
            return "TornWrite";
    }
    return "?";
}

// Where the crash comes: in the run itself, or in the undo of a run that
// ended.
enum class Crashed { Run, Undo };

struct Scenario {
    const char* name;
    const char* what;
    // Fills the folder; returns the program's standard input.
    std::function<std::string(const std::string& folder)> fill;
    std::vector<std::string> arguments;  // the run, in the folder
    int runStatus = 0;                   // of the run without a crash
    // The table's highest k for Kill, PowerCut and TornWrite, a little
    // above what the run makes today: CoversEveryCall tells when it makes
    // more.
    struct Bounds {
        int calls;
        int powerCuts;
        int journalWrites;
    } most;
    Crashed crashed = Crashed::Run;
    // The card's file system through FUSE the scenario runs on; none: a
    // folder of the machine's own disk.
    std::optional<test::ImageFileSystem> image = std::nullopt;
    // All or nothing: the first rename onto this name fails with EACCES,
    // so that the run stops and takes back what it did.
    std::string failRenameTo = {};
};

void AddFile(const std::string& folder, const std::string& name, const std::string& content) {
    ASSERT_TRUE(test::WriteWholeFile(folder + name, content)) << folder + name;
}

// stem, the number, end: built by appending (GCC 12 warns falsely on
// "literal" + std::to_string()).
std::string Numbered(const std::string& stem, int number, const std::string& end) {
    std::string name = stem;
    name += std::to_string(number);
    return name += end;
}

// A chain of three a file long: aI.jpg takes v2_0I.jpg's name, which takes
// v2_02_0I.jpg's, which takes a new one (the prefix holds a digit, so the
// number of v2_0I.jpg is its 2).
std::string FillChains(const std::string& folder) {
    std::string list;
    for (int i = 1; i <= 8; ++i) {
        const std::string n = std::to_string(i);
        for (const std::string& name :
             {"a" + n + ".jpg", "v2_0" + n + ".jpg", "v2_02_0" + n + ".jpg"}) {
            AddFile(folder, name, "file " + name);
            list += name + '\n';
        }
    }
    AddFile(folder, "notes.txt", "no number");
    return list + "notes.txt\n";
}

// p2 ... p71 become p1 ... p70: a chain of 70, announced in two batches
// (64 and 6).
std::string FillRenumber(const std::string& folder) {
    std::string list;
    for (int i = 2; i <= 71; ++i) {
        const std::string name = Numbered("p", i, ".jpg");
        AddFile(folder, name, "file " + name);
        list += name + '\n';
    }
    return list;
}

std::string Key(const std::string& stem) {
    return stem + std::string(34 - stem.size(), '0');
}

// An index of 24 entries: six pairs of cached files that swap their names
// (cycles through a temporary name), a cycle of three, a chain of two,
// eight plain entries and one whose file is missing; line breaks CR LF and
// LF, a blank line, none after the last line.
std::string FillCache(const std::string& folder) {
    std::string index = "[Cache]\r\n";
    const auto entry = [&](const std::string& key, const std::string& name, const char* end) {
        index += key + "=" + name + end;
    };
    for (int i = 1; i <= 6; ++i) {
        const std::string a = Key("SWAPA" + std::to_string(i));
        const std::string b = Key("SWAPB" + std::to_string(i));
        entry(a, b + ".uxx", "\r\n");
        entry(b, a + ".uxx", i % 2 == 0 ? "\n" : "\r\n");
    }
    const std::string c1 = Key("CYCLE1"), c2 = Key("CYCLE2"), c3 = Key("CYCLE3");
    entry(c1, c2 + ".uxx", "\r\n");
    entry(c2, c3 + ".uxx", "\r\n");
    entry(c3, c1 + ".uxx", "\r\n\r\n");
    const std::string d1 = Key("CHAIN1"), d2 = Key("CHAIN2");
    entry(d1, d2 + ".uxx", "\r\n");
    entry(d2, "Chained.u", "\r\n");
    entry(Key("MISSING"), "Gone.u", "\r\n");
    for (int i = 1; i <= 8; ++i) {
        entry(Key("PLAIN" + std::to_string(i)), "Textures" + std::to_string(i) + ".utx",
              i == 8 ? "" : "\r\n");
    }
    AddFile(folder, "cache.ini", index);
    for (const std::string& line : LinesOf(index)) {
        const std::size_t equals = line.find('=');
        if (equals == std::string::npos || line.starts_with(Key("MISSING"))) continue;
        const std::string key = line.substr(0, equals);
        AddFile(folder, key + ".uxx", "cached " + key);
    }
    return {};
}

// On FAT, which ignores letter case: p1.jpg becomes P1.jpg (a change of
// case alone, through a temporary name), p3 ... p14 become P2 ... P13, each
// onto a name that another chosen file bears but for case until it moves
// on; every rename goes through a claim of the new name.
std::string FillFatRenumber(const std::string& folder) {
    std::string list;
    for (int i = 1; i <= 14; ++i) {
        if (i == 2) continue;
        const std::string name = Numbered("p", i, ".jpg");
        AddFile(folder, name, "file " + name);
        list += name + '\n';
    }
    return list;
}

const std::vector<std::string> kRenameChains = {"rename",       "-q", "--prefix",     "v2_",
                                                "--min-length", "2",  "--files-from", "-"};
const std::vector<std::string> kRenumber = {"renumber",     "-q", "--prefix",     "p",
                                            "--min-length", "1",  "--files-from", "-"};
const std::vector<std::string> kCache = {"cache", "-q", "cache.ini"};
const std::vector<std::string> kFatRenumber = {"renumber",     "-q", "--prefix",     "P",
                                               "--min-length", "1",  "--files-from", "-"};

const std::vector<Scenario>& Scenarios() {
    static const std::vector<Scenario> kScenarios = {
        {.name = "RenameChains",
         .what = "rename in place along chains",
         .fill = FillChains,
         .arguments = kRenameChains,
         .most = {36, 4, 4}},
        {.name = "RenumberChain",
         .what = "renumber along a chain of 70 in two batches",
         .fill = FillRenumber,
         .arguments = kRenumber,
         .most = {84, 5, 5}},
        {.name = "CacheCycles",
         .what = "cache with cycles, a chain and the index's rewrite",
         .fill = FillCache,
         .arguments = kCache,
         .runStatus = 1,
         .most = {51, 5, 5}},
        {.name = "AllOrNothingRename",
         .what = "all or nothing: a rename along the chains fails, the rest is taken back",
         .fill = FillChains,
         .arguments = {"rename", "-q", "--all-or-nothing", "--prefix", "v2_", "--min-length", "2",
                       "--files-from", "-"},
         .runStatus = 1,
         .most = {46, 7, 7},
         .failRenameTo = "v2_05.jpg"},
        {.name = "AllOrNothingCache",
         .what = "all or nothing: the second step of a cycle fails, the rest is taken back",
         .fill = FillCache,
         .arguments = {"cache", "-q", "--all-or-nothing", "cache.ini"},
         .runStatus = 1,
         .most = {40, 8, 8},
         .failRenameTo = Key("SWAPA4") + ".uxx"},
        {.name = "UndoOfCache",
         .what = "a crash inside the undo of a cache run",
         .fill = FillCache,
         .arguments = kCache,
         .runStatus = 1,
         .most = {49, 5, 5},
         .crashed = Crashed::Undo},
        {.name = "UndoOfRenumber",
         .what = "a crash inside the undo of a renumbering in two batches",
         .fill = FillRenumber,
         .arguments = kRenumber,
         .most = {82, 5, 5},
         .crashed = Crashed::Undo},
        {.name = "FusefatRenumber",
         .what = "renumber on FAT through FUSE: claims and a change of case alone",
         .fill = FillFatRenumber,
         .arguments = kFatRenumber,
         .most = {42, 4, 4},
         .image = test::ImageFileSystem::FatThroughFuse},
        {.name = "FusefatCache",
         .what = "cache on FAT through FUSE: cycles and the index's rewrite, by claims",
         .fill = FillCache,
         .arguments = kCache,
         .runStatus = 1,
         .most = {85, 5, 5},
         .image = test::ImageFileSystem::FatThroughFuse},
        {.name = "FusefatUndo",
         .what = "a crash inside the undo of a renumbering on FAT through FUSE",
         .fill = FillFatRenumber,
         .arguments = kFatRenumber,
         .most = {40, 4, 4},
         .crashed = Crashed::Undo,
         .image = test::ImageFileSystem::FatThroughFuse},
        {.name = "ExfatFuseRenumber",
         .what = "renumber on exFAT through FUSE: claims and a change of case alone",
         .fill = FillFatRenumber,
         .arguments = kFatRenumber,
         .most = {42, 4, 4},
         .image = test::ImageFileSystem::ExfatThroughFuse},
        {.name = "ExfatFuseCache",
         .what = "cache on exFAT through FUSE: cycles and the index's rewrite, by claims",
         .fill = FillCache,
         .arguments = kCache,
         .runStatus = 1,
         .most = {85, 5, 5},
         .image = test::ImageFileSystem::ExfatThroughFuse},
        {.name = "ExfatFuseUndo",
         .what = "a crash inside the undo of a renumbering on exFAT through FUSE",
         .fill = FillFatRenumber,
         .arguments = kFatRenumber,
         .most = {40, 4, 4},
         .crashed = Crashed::Undo,
         .image = test::ImageFileSystem::ExfatThroughFuse},
    };
    return kScenarios;
}

// ---------------------------------------------------------------------------
// One case's folders: the scenario's files (on a card's image where it runs
// on one), the state folder of the journals, and the shim's trace. Removed
// afterwards, unless VELLORAN_CRASH_KEEP names a folder to keep them in.
// ---------------------------------------------------------------------------
class CaseFolders {
public:
    explicit CaseFolders(std::optional<test::ImageFileSystem> image) {
        if (const char* keep = std::getenv("VELLORAN_CRASH_KEEP"); keep != nullptr && *keep) {
            root_ = std::string(keep) + (std::string(keep).ends_with('/') ? "" : "/");
            kept_ = true;
            std::filesystem::create_directories(root_);
        } else {
            root_ = test::MakeTemporaryFolder();
        }
        if (image) {
            image_ = std::make_unique<test::MountedImage>(*image);
            folder_ = image_->Path();
        } else {
            folder_ = root_ + "folder/";
            std::filesystem::create_directories(folder_);
        }
        std::filesystem::create_directories(root_ + "state");
        previousStateHome_ = test::StateHomeVariable();
        test::SetStateHomeVariable(root_ + "state");
    }
    ~CaseFolders() {
        test::SetStateHomeVariable(previousStateHome_);
        image_.reset();
        if (!kept_) test::RemoveTree(root_);
    }
    CaseFolders(const CaseFolders&) = delete;
    CaseFolders& operator=(const CaseFolders&) = delete;

    // Why the card's folder cannot be had here (no FUSE); empty when it is.
    std::string WhyNot() const { return image_ ? image_->WhyNot() : std::string(); }
    const std::string& Folder() const { return folder_; }
    std::string Trace() const { return root_ + "trace"; }
    std::string Journals() const { return test::JournalsIn(root_ + "state"); }
    bool Kept() const { return kept_; }
    const std::string& Root() const { return root_; }

    // A copy of the folder and the journals as they are now, for a person
    // to look at.
    void Snapshot(const std::string& name) const {
        if (!kept_) return;
        const std::string to = root_ + name + "/";
        std::error_code ignored;
        std::filesystem::remove_all(to, ignored);
        std::filesystem::create_directories(to);
        const auto copy = std::filesystem::copy_options::recursive;
        std::filesystem::copy(folder_, to + "folder", copy, ignored);
        std::filesystem::copy(Journals(), to + "journals", copy, ignored);
    }

private:
    std::string root_;
    std::string folder_;
    bool kept_ = false;
    std::unique_ptr<test::MountedImage> image_;
    std::optional<std::string> previousStateHome_;
};

// Every name in the folder with its content.
std::map<std::string, std::string> StateOf(const std::string& folder) {
    std::map<std::string, std::string> state;
    for (const std::string& name : test::NamesIn(folder)) {
        std::string content;
        test::ReadWholeFile(folder + name, content);
        state[name] = content;
    }
    return state;
}

std::string Shown(const std::string& text) {
    std::string shown;
    for (const char c : text) {
        if (c == '\r') {
            shown += "\\r";
        } else if (c == '\n') {
            shown += "\\n";
        } else {
            shown += c;
        }
    }
    return shown;
}

// How a file's content differs, by lines: what the index lost or gained.
std::string ContentDifference(const std::string& name, const std::string& was,
                              const std::string& is) {
    const std::vector<std::string> wasLines = LinesOf(was), isLines = LinesOf(is);
    const std::set<std::string> wasSet(wasLines.begin(), wasLines.end());
    const std::set<std::string> isSet(isLines.begin(), isLines.end());
    std::vector<std::string> changes;
    for (const std::string& line : wasLines) {
        if (!isSet.count(line)) changes.push_back("line lost: " + Shown(line));
    }
    for (const std::string& line : isLines) {
        if (!wasSet.count(line)) changes.push_back("line added: " + Shown(line));
    }
    if (changes.empty()) changes.push_back("same lines, other order or breaks");
    std::string what = "content of " + name + " differs:";
    constexpr std::size_t kShown = 4;
    for (std::size_t i = 0; i < changes.size() && i < kShown; ++i) what += "\n      " + changes[i];
    if (changes.size() > kShown) {
        what += "\n      ... " + std::to_string(changes.size() - kShown) + " more";
    }
    return what;
}

// What differs between the folder before the run and after the undo, one
// line each: a file not back under its name (every file's content is its
// own), a name missing, a name too many (ours flagged), a content.
std::vector<std::string> Differences(const std::map<std::string, std::string>& before,
                                     std::map<std::string, std::string> after) {
    std::vector<std::string> found;
    std::map<std::string, std::string> extraByContent;
    for (const auto& [name, content] : after) {
        if (!before.count(name) && !content.empty()) extraByContent[content] = name;
    }
    for (const auto& [name, content] : before) {
        const auto now = after.find(name);
        if (now == after.end()) {
            const auto elsewhere = extraByContent.find(content);
            if (elsewhere == extraByContent.end()) {
                found.push_back("missing: " + name);
            } else {
                found.push_back("not back: " + name + " is still named " + elsewhere->second);
                after.erase(elsewhere->second);
            }
        } else if (now->second != content) {
            found.push_back(ContentDifference(name, content, now->second));
        }
    }
    for (const auto& [name, content] : after) {
        if (before.count(name)) continue;
        const bool ours = name.starts_with(".velloran-");
        found.push_back(std::string(ours ? "left over (ours): " : "name too many: ") + name +
                        (content.empty() ? (ours ? " (empty)" : " (empty: a claim's placeholder?)")
                                         : " (content: " + Shown(content.substr(0, 60)) +
                                               (content.size() > 60 ? "...)" : ")")));
    }
    return found;
}

// The journal of the case's run: the only one in its state folder.
std::string JournalText(const CaseFolders& folders) {
    std::string text;
    for (const std::string& name : test::NamesIn(folders.Journals())) {
        if (name.ends_with(".journal")) test::ReadWholeFile(folders.Journals() + name, text);
    }
    return text;
}

std::string Tail(const std::string& text, std::size_t lines) {
    const std::vector<std::string> all = LinesOf(text);
    std::string tail;
    for (std::size_t i = all.size() > lines ? all.size() - lines : 0; i < all.size(); ++i) {
        tail += "      " + Shown(all[i]) +
                (i + 1 < all.size() || text.ends_with('\n') ? "\n" : " (cut)\n");
    }
    return tail;
}

// The shim's trace: the counted calls, and its notes.
struct Trace {
    std::vector<std::string> calls;
    std::vector<std::string> notes;
    int powerCuts = 0;  // calls after which a journal held unsynced bytes
    int journalWrites = 0;
};

Trace ReadTrace(const std::string& path) {
    std::string text;
    test::ReadWholeFile(path, text);
    Trace trace;
    for (const std::string& line : LinesOf(text)) {
        if (line.starts_with("#")) {
            trace.notes.push_back(line);
            continue;
        }
        trace.calls.push_back(line);
        if (line.ends_with("\tunsynced")) ++trace.powerCuts;
        const std::vector<std::string> fields = test::FieldsOf(line);
        if (fields.size() >= 3 && (fields[1] == "write" || fields[1] == "pwrite") &&
            fields[2].ends_with(".journal")) {
            ++trace.journalWrites;
        }
    }
    return trace;
}

// The invariant that a crash right after this call puts to the test.
std::string InvariantAt(const std::string& call, Variant variant, const Scenario& scenario,
                        bool syncedBefore) {
    const std::vector<std::string> fields = test::FieldsOf(call);
    const std::string kind = fields.size() > 1 ? fields[1] : "";
    const std::string first = fields.size() > 2 ? fields[2] : "";
    const bool journal = first.ends_with(".journal");
    const bool inUndo = scenario.crashed == Crashed::Undo || !scenario.failRenameTo.empty();
    std::string invariant;
    if (variant == Variant::TornWrite) {
        invariant =
            "J3: a torn tail (half a line, half a batch) is read alike by undo and history, "
            "and undo appends only after a state every later reader accepts";
    } else if (!syncedBefore) {
        invariant =
            "J1: a run cut before its first sync renamed nothing, and its journal stands in "
            "the way of no later undo";
    } else if (journal && (kind == "write" || kind == "pwrite")) {
        invariant = "J1: a batch written but not yet synced has none of its renames done";
    } else if ((journal && kind == "fdatasync") ||
               (kind == "fsync" && first.ends_with("/velloran"))) {
        invariant =
            "J2: once a batch is synced, undo finds each of its files under the old or the "
            "new name";
    } else if (first.find(".velloran-index-") != std::string::npos) {
        invariant =
            "J5: the index is replaced whole or not at all, and its temporary file is removed";
    } else if (kind == "openat") {
        invariant =
            "J4: an empty placeholder of a claim is removed by undo while it is still ours";
    } else if (first.starts_with(".velloran-cycle-") ||
               (fields.size() > 3 && fields[3].starts_with(".velloran-cycle-"))) {
        invariant = "J2, J6: a file parked under a cycle's temporary name goes home";
    } else if (kind == "fsync") {
        invariant = "J1: a folder's entries are on the disk as the journal describes them";
    } else {
        invariant =
            "J1, J6: every rename done was announced and synced before, and undo takes back "
            "exactly the renames done";
    }
    if (inUndo) {
        invariant += "; J6: an undo step is marked done only once it is done on the disk";
    }
    if (variant == Variant::PowerCut) {
        invariant += "; J1: nothing the journal lost at the power cut was acted on";
    }
    return invariant;
}

// The environment of the one program that runs with the shim.
class ShimEnvironment {
public:
    explicit ShimEnvironment(const std::map<std::string, std::string>& variables) {
        for (const auto& [name, value] : variables) Set(name, value);
        Set("LD_PRELOAD", VELLORAN_CRASH_SHIM);
        // Under AddressSanitizer its runtime would insist on coming first.
        const char* asan = std::getenv("ASAN_OPTIONS");
        Set("ASAN_OPTIONS", std::string(asan != nullptr ? asan : "") +
                                (asan != nullptr && *asan ? ":" : "") + "verify_asan_link_order=0");
    }
    ~ShimEnvironment() {
        for (const auto& [name, value] : previous_) {
            if (value) {
                setenv(name.c_str(), value->c_str(), 1);
            } else {
                unsetenv(name.c_str());
            }
        }
    }
    ShimEnvironment(const ShimEnvironment&) = delete;
    ShimEnvironment& operator=(const ShimEnvironment&) = delete;

private:
    void Set(const std::string& name, const std::string& value) {
        const char* old = std::getenv(name.c_str());
        previous_[name] = old != nullptr ? std::optional<std::string>(old) : std::nullopt;
        setenv(name.c_str(), value.c_str(), 1);
    }

    std::map<std::string, std::optional<std::string>> previous_;
};

constexpr int kKilled = 128 + 9;

// The program with the shim: the trace goes to `trace`; `crash` says when
// it dies.
ProgramRun RunWithShim(const Scenario& scenario, const std::vector<std::string>& arguments,
                       const std::string& input, const std::string& folder,
                       const std::string& trace, std::map<std::string, std::string> crash) {
    crash["VELLORAN_SHIM_TRACE"] = trace;
    if (!scenario.failRenameTo.empty()) {
        crash["VELLORAN_SHIM_FAIL_RENAME_TO"] =
            scenario.failRenameTo + ":" + std::to_string(EACCES);
    }
    const ShimEnvironment environment(crash);
    return RunCli(arguments, input, folder);
}

std::string Described(const std::string& what, const ProgramRun& run) {
    return what + " (status " + std::to_string(run.status) +
           "): " + (run.err.empty() ? std::string("nothing on standard error") : Shown(run.err));
}

// The history's rows, each run's line.
std::vector<std::string> HistoryRows(const ProgramRun& history) {
    std::vector<std::string> rows;
    for (const std::string& line : LinesOf(history.out)) {
        if (line.size() > 4 && line.find_first_not_of(' ') < 4 &&
            std::isdigit(static_cast<unsigned char>(line[line.find_first_not_of(' ')]))) {
            rows.push_back(line);
        }
    }
    return rows;
}

bool WhollyUndone(const std::string& row) {
    return row.find("rückgängig gemacht") != std::string::npos &&
           row.find("teils rückgängig") == std::string::npos;
}

// ---------------------------------------------------------------------------
// The table
// ---------------------------------------------------------------------------
struct CrashCase {
    const Scenario* scenario;
    Variant variant;
    int k;
};

std::vector<CrashCase> AllCases() {
    std::vector<CrashCase> cases;
    for (const Scenario& scenario : Scenarios()) {
        for (const Variant variant : {Variant::Kill, Variant::PowerCut, Variant::TornWrite}) {
            const int most = variant == Variant::Kill       ? scenario.most.calls
                             : variant == Variant::PowerCut ? scenario.most.powerCuts
                                                            : scenario.most.journalWrites;
            for (int k = 1; k <= most; ++k) cases.push_back({&scenario, variant, k});
        }
    }
    return cases;
}

std::string CaseName(const CrashCase& crashCase) {
    return std::string(crashCase.scenario->name) + "_" + NameOf(crashCase.variant) + "_" +
           std::to_string(crashCase.k);
}

void PrintTo(const CrashCase& crashCase, std::ostream* out) {
    *out << CaseName(crashCase);
}

// What the shim is told: when the program dies.
std::map<std::string, std::string> CrashSettings(const CrashCase& crashCase) {
    std::map<std::string, std::string> crash;
    const char* const variable[] = {"VELLORAN_SHIM_CRASH_AFTER", "VELLORAN_SHIM_POWER_CUT_AT",
                                    "VELLORAN_SHIM_TEAR_WRITE"};
    crash[variable[static_cast<int>(crashCase.variant)]] = std::to_string(crashCase.k);
    return crash;
}

// Whether the journal had been synced by the time of the crash.
bool JournalSynced(const Trace& trace) {
    for (const std::string& call : trace.calls) {
        const std::vector<std::string> fields = test::FieldsOf(call);
        if (fields.size() > 2 && fields[1].find("sync") != std::string::npos &&
            fields[2].ends_with(".journal")) {
            return true;
        }
    }
    return false;
}

// The undo after the crash, and once more where the crash came inside an
// undo and the history still shows the run as not wholly undone.
struct Recovery {
    ProgramRun lastUndo;
    ProgramRun history;
    std::vector<std::string> undoes;  // each undo as it ended
};

Recovery Recover(bool mayUndoTwice) {
    Recovery recovery;
    recovery.lastUndo = RunCli({"undo", "-q"});
    recovery.undoes.push_back(Described("undo", recovery.lastUndo));
    recovery.history = RunCli({"history"});
    const std::vector<std::string> rows = HistoryRows(recovery.history);
    if (mayUndoTwice &&
        (recovery.history.status != 0 || (!rows.empty() && !WhollyUndone(rows.front())))) {
        recovery.lastUndo = RunCli({"undo", "-q"});
        recovery.undoes.push_back(Described("undo once more", recovery.lastUndo));
        recovery.history = RunCli({"history"});
    }
    return recovery;
}

// Everything that is not as it should be after the recovery; `announced`:
// the journal, as the crash left it, announced a rename.
std::vector<std::string> ProblemsAfter(const Recovery& recovery,
                                       const std::map<std::string, std::string>& before,
                                       const std::string& folder, bool announced) {
    std::vector<std::string> problems;
    if (recovery.lastUndo.status != 0) {
        problems.push_back("the last undo ended with status " +
                           std::to_string(recovery.lastUndo.status));
    }
    for (std::string& difference : Differences(before, StateOf(folder))) {
        problems.push_back(std::move(difference));
    }
    const std::vector<std::string> rows = HistoryRows(recovery.history);
    if (recovery.history.status != 0) {
        problems.push_back(Described("history fails", recovery.history));
    } else if (announced && rows.empty()) {
        problems.push_back("history no longer lists the run: " +
                           Shown(recovery.history.out + recovery.history.err));
    }
    for (const std::string& row : rows) {
        if (!WhollyUndone(row)) problems.push_back("history shows a run not wholly undone: " + row);
    }
    return problems;
}

class CrashAtEveryCall : public ::testing::TestWithParam<CrashCase> {};

TEST_P(CrashAtEveryCall, UndoRestoresTheFolderExactly) {
    const CrashCase& crashCase = GetParam();
    const Scenario& scenario = *crashCase.scenario;
    SCOPED_TRACE(CaseName(crashCase));
    CaseFolders folders(scenario.image);
    if (!folders.WhyNot().empty()) {
        GTEST_SKIP() << "no " << test::NameOf(*scenario.image) << " here: " << folders.WhyNot();
    }
    const std::string input = scenario.fill(folders.Folder());
    const auto before = StateOf(folders.Folder());

    const bool inUndo = scenario.crashed == Crashed::Undo;
    if (inUndo) {
        const ProgramRun run = RunCli(scenario.arguments, input, folders.Folder());
        ASSERT_EQ(run.status, scenario.runStatus) << run.err;
    }
    const ProgramRun run = RunWithShim(
        scenario, inUndo ? std::vector<std::string>{"undo", "-q"} : scenario.arguments,
        inUndo ? "" : input, folders.Folder(), folders.Trace(), CrashSettings(crashCase));
    const Trace trace = ReadTrace(folders.Trace());
    if (run.status != kKilled) {
        ASSERT_EQ(run.status, inUndo ? 0 : scenario.runStatus) << run.err;
        GTEST_SKIP() << "beyond the end: the " << (inUndo ? "undo" : "run") << " makes "
                     << trace.calls.size() << " calls that change anything, " << trace.powerCuts
                     << " with unsynced journal bytes, and " << trace.journalWrites
                     << " journal writes";
    }
    ASSERT_FALSE(trace.calls.empty());
    const std::string journalAtCrash = JournalText(folders);
    folders.Snapshot("after-crash");
    if (folders.Kept() && std::getenv("VELLORAN_CRASH_NO_UNDO") != nullptr) {
        std::cout << "Kept as the crash left it: " << folders.Root() << "\n";
        return;
    }

    const Recovery recovery = Recover(inUndo || !scenario.failRenameTo.empty());
    folders.Snapshot("after-undo");
    const std::vector<std::string> problems =
        ProblemsAfter(recovery, before, folders.Folder(),
                      inUndo || journalAtCrash.find("\nrename\t") != std::string::npos);
    if (problems.empty()) return;

    std::ostringstream report;
    report << scenario.name << ", " << NameOf(crashCase.variant) << ", k = " << crashCase.k << " ("
           << scenario.what << ")\n  crashed at call: " << Shown(trace.calls.back()) << "\n";
    for (const std::string& note : trace.notes) report << "  " << note << "\n";
    report << "  guards: "
           << InvariantAt(trace.calls.back(), crashCase.variant, scenario,
                          inUndo || JournalSynced(trace))
           << "\n  journal's tail at the crash:\n"
           << Tail(journalAtCrash, 4);
    for (const std::string& line : recovery.undoes) report << "  " << line << "\n";
    for (const std::string& problem : problems) report << "  - " << problem << "\n";
    ADD_FAILURE() << report.str();
}

INSTANTIATE_TEST_SUITE_P(Table, CrashAtEveryCall, ::testing::ValuesIn(AllCases()),
                         [](const ::testing::TestParamInfo<CrashCase>& info) {
                             return CaseName(info.param);
                         });

// ---------------------------------------------------------------------------
// The table's bounds: each scenario, uninterrupted, with the shim counting.
// Also the baseline: the run does what it should and undo restores it.
// ---------------------------------------------------------------------------
class CrashTable : public ::testing::TestWithParam<const Scenario*> {};

TEST_P(CrashTable, CoversEveryCallOfTheRun) {
    const Scenario& scenario = *GetParam();
    CaseFolders folders(scenario.image);
    if (!folders.WhyNot().empty()) {
        GTEST_SKIP() << "no " << test::NameOf(*scenario.image) << " here: " << folders.WhyNot();
    }
    const std::string input = scenario.fill(folders.Folder());
    const auto before = StateOf(folders.Folder());

    std::vector<std::string> counted = scenario.arguments;
    if (scenario.crashed == Crashed::Undo) {
        const ProgramRun run = RunCli(scenario.arguments, input, folders.Folder());
        ASSERT_EQ(run.status, scenario.runStatus) << run.err;
        ASSERT_NE(StateOf(folders.Folder()), before);
        counted = {"undo", "-q"};
    }
    const ProgramRun run = RunWithShim(scenario, counted, counted.front() == "undo" ? "" : input,
                                       folders.Folder(), folders.Trace(), {});
    const Trace trace = ReadTrace(folders.Trace());
    std::cout << scenario.name << ": " << trace.calls.size() << " calls that change anything, "
              << trace.powerCuts << " with unsynced journal bytes, " << trace.journalWrites
              << " journal writes\n";
    EXPECT_EQ(run.status, counted.front() == "undo" ? 0 : scenario.runStatus) << run.err;
    const auto stopsShort = [&](const char* what) {
        return std::string("the table stops short of the run's last ") + what + ": raise " +
               scenario.name + "'s bounds";
    };
    EXPECT_LE(static_cast<int>(trace.calls.size()), scenario.most.calls) << stopsShort("call");
    EXPECT_LE(trace.powerCuts, scenario.most.powerCuts) << stopsShort("power cut");
    EXPECT_LE(trace.journalWrites, scenario.most.journalWrites) << stopsShort("journal write");
    if (scenario.crashed == Crashed::Undo || !scenario.failRenameTo.empty()) {
        EXPECT_EQ(StateOf(folders.Folder()), before);
    } else {
        EXPECT_NE(StateOf(folders.Folder()), before);
        const ProgramRun undo = RunCli({"undo", "-q"});
        EXPECT_EQ(undo.status, 0) << undo.err;
        EXPECT_EQ(StateOf(folders.Folder()), before);
    }
    // The renames the scenario is about went the way it means.
    std::string calls;
    for (const std::string& call : trace.calls) calls += call + "\n";
    if (scenario.image) {
        EXPECT_NE(calls.find("openat\t"), std::string::npos) << "no claim:\n" << calls;
        EXPECT_NE(calls.find(".velloran-cycle-"), std::string::npos) << "no case change:\n"
                                                                     << calls;
    }
    if (!scenario.failRenameTo.empty()) {
        EXPECT_NE(calls.find(scenario.failRenameTo + "\tEACCES"), std::string::npos) << calls;
    }
}

INSTANTIATE_TEST_SUITE_P(Scenarios, CrashTable, ::testing::ValuesIn([] {
                             std::vector<const Scenario*> all;
                             for (const Scenario& scenario : Scenarios()) all.push_back(&scenario);
                             return all;
                         }()),
                         [](const ::testing::TestParamInfo<const Scenario*>& info) {
                             return std::string(info.param->name);
                         });

// A journal that fails mid-run (the disk fills on a file system that sets
// no room aside): the run stops before its next rename, and all or nothing
// takes back every rename done, which standard error says after the
// journal's failure. The fourth write to the journal, its third batch,
// fails: 64 and 128 renames are done by then. The journal takes the run's
// end and its take-back after all: the history shows the run undone, not
// interrupted, and the window's next start offers nothing.
TEST(JournalFailsMidRun, AllOrNothingTakesBackWhatWasDone) {
    const std::vector<std::string> arguments = {
        "rename", "-q", "--all-or-nothing", "--min-length", "6", "--files-from", "-"};
    // Each run in a folder and a state folder of its own, so that the calls
    // it counts are the same.
    const auto run = [&](const std::map<std::string, std::string>& shim) {
        const test::TempFolder folder;
        const test::ScopedStateHome state;
        const std::string list = test::AddNumberedImages(folder, 600);
        ProgramRun program;
        {
            const ShimEnvironment environment(shim);
            program = RunCli(arguments, list, folder.Path());
        }
        // What the window's next start asks: whether to take the run back.
        const bool offered =
            JournalStore(state.Journals(), SystemFileSystem()).InterruptedRun().has_value();
        return std::make_tuple(program, test::PaddedToSix(folder), RunCli({"history"}), offered);
    };
    const test::TempFolder traces;
    run({{"VELLORAN_SHIM_TRACE", traces / "trace"}});
    std::string thirdBatch;
    int journalWrites = 0;
    for (const std::string& call : ReadTrace(traces / "trace").calls) {
        const std::vector<std::string> fields = test::FieldsOf(call);
        if (fields.size() >= 3 && fields[1] == "write" && fields[2].ends_with(".journal") &&
            ++journalWrites == 4) {
            thirdBatch = fields[0];
        }
    }
    ASSERT_FALSE(thirdBatch.empty());

    // The batch's write fails (nothing of it reaches the file), or its sync
    // after it (the batch stands whole in the file, none of it done).
    for (const std::string& failing :
         {thirdBatch + ":" + std::to_string(ENOSPC),
          std::to_string(std::stoi(thirdBatch) + 1) + ":" + std::to_string(EIO)}) {
        SCOPED_TRACE(failing);
        const auto [failed, padded, history, offered] =
            run({{"VELLORAN_SHIM_FAIL_CALL", failing}});

        EXPECT_EQ(failed.status, 2) << failed.err;
        EXPECT_NE(failed.err.find("kann nicht weitergeschrieben werden; der Lauf ist vor der "
                                  "nächsten Umbenennung angehalten"),
                  std::string::npos)
            << failed.err;
        EXPECT_NE(failed.err.find("Alles oder nichts: 192 schon umbenannte Dateien haben ihre "
                                  "alten Namen zurück"),
                  std::string::npos)
            << failed.err;
        EXPECT_EQ(padded, 0u);
        const std::vector<std::string> rows = HistoryRows(history);
        ASSERT_EQ(rows.size(), 1u) << history.out;
        EXPECT_TRUE(WhollyUndone(rows[0])) << rows[0];
        EXPECT_EQ(rows[0].find("unterbrochen"), std::string::npos) << rows[0];
        EXPECT_FALSE(offered);
    }
}

// An undo whose journal cannot take its own lines (its first write fails
// with ENOSPC) puts a swap of two files of one size and one time back all
// the same; the second undo has only the files to decide from, and each
// file's number says that it is not the other: the swap is not made again.
TEST(JournalFailsMidUndo, ASecondUndoDoesNotSwapACycleAgain) {
    const std::string a = "SWAPA" + std::string(29, '0');
    const std::string b = "SWAPB" + std::string(29, '0');
    // The cache run in a folder and a state folder of its own, then the
    // first undo with the shim; the contents of both files after it.
    const auto undoneOnce = [&](const std::map<std::string, std::string>& shim,
                                const test::TempFolder& folder) {
        const std::string index = folder / "cache.ini";
        EXPECT_TRUE(test::WriteWholeFile(
            index, "[Cache]\r\n" + a + "=" + b + ".uxx\r\n" + b + "=" + a + ".uxx\r\n"));
        const timespec sameTime[2] = {{1700000000, 0}, {1700000000, 0}};
        for (const std::string& key : {a, b}) {
            EXPECT_TRUE(test::WriteWholeFile(folder / (key + ".uxx"), key.substr(0, 5)));
            EXPECT_EQ(utimensat(AT_FDCWD, (folder / (key + ".uxx")).c_str(), sameTime, 0), 0);
        }
        EXPECT_EQ(RunCli({"cache", "-q", index}).status, 0);
        const ShimEnvironment environment(shim);
        return RunCli({"undo", "-q"});
    };
    const auto contents = [&](const test::TempFolder& folder) {
        std::string first;
        std::string second;
        test::ReadWholeFile(folder / (a + ".uxx"), first);
        test::ReadWholeFile(folder / (b + ".uxx"), second);
        return first + "," + second;
    };
    std::string firstWrite;
    {
        const test::TempFolder folder;
        const test::ScopedStateHome state;
        const test::TempFolder traces;
        undoneOnce({{"VELLORAN_SHIM_TRACE", traces / "trace"}}, folder);
        for (const std::string& call : ReadTrace(traces / "trace").calls) {
            const std::vector<std::string> fields = test::FieldsOf(call);
            if (firstWrite.empty() && fields.size() >= 3 && fields[1] == "write" &&
                fields[2].ends_with(".journal")) {
                firstWrite = fields[0];
            }
        }
    }
    ASSERT_FALSE(firstWrite.empty());
    const test::TempFolder folder;
    const test::ScopedStateHome state;
    const ProgramRun first =
        undoneOnce({{"VELLORAN_SHIM_FAIL_CALL", firstWrite + ":" + std::to_string(ENOSPC)}},
                   folder);
    ASSERT_EQ(first.status, 0) << first.err;
    ASSERT_NE(first.err.find("kann nicht weitergeschrieben werden"), std::string::npos)
        << first.err;
    ASSERT_EQ(contents(folder), "SWAPA,SWAPB");

    const ProgramRun second = RunCli({"undo", "-q"});

    EXPECT_EQ(second.status, 0) << second.err;
    EXPECT_EQ(contents(folder), "SWAPA,SWAPB");
}

// ---------------------------------------------------------------------------
// A journal cut at any byte: the program dies in the write that would take
// its journal beyond byte B, so that the journal ends there, in the middle of
// a line, of a batch or of an undo's marks, wherever B falls. Then a plain
// undo, and a plain undo once more, must both end with status 0 and leave
// the folder as before the run, and the history must still read the journal
// and show the run as undone (J3: every reader takes a torn tail alike, and
// undo appends only after a state every later reader accepts).
// ---------------------------------------------------------------------------
class JournalCut : public ::testing::TestWithParam<const Scenario*> {};

// The bytes of the scenario's journal at which to cut it: on each side of
// every line's end, and every 13th byte between, over what the run (or,
// for a crash inside an undo, the undo) writes.
std::vector<std::size_t> CutsOf(const Scenario& scenario) {
    CaseFolders folders(scenario.image);
    const std::string input = scenario.fill(folders.Folder());
    const ProgramRun run = RunCli(scenario.arguments, input, folders.Folder());
    EXPECT_EQ(run.status, scenario.runStatus) << run.err;
    std::string journal = JournalText(folders);
    std::size_t from = 1;
    if (scenario.crashed == Crashed::Undo) {
        from = journal.size() + 1;
        EXPECT_EQ(RunCli({"undo", "-q"}).status, 0);
        journal = JournalText(folders);
    }
    constexpr std::size_t kStride = 13;
    std::set<std::size_t> cuts;
    for (std::size_t at = from; at < journal.size(); at += kStride) cuts.insert(at);
    for (std::size_t end = journal.find('\n', from); end != std::string::npos;
         end = journal.find('\n', end + 1)) {
        for (const std::size_t at : {end, end + 1, end + 2}) {
            if (at >= from && at < journal.size()) cuts.insert(at);
        }
    }
    return {cuts.begin(), cuts.end()};
}

TEST_P(JournalCut, AtAnyByteIsUndoneAndUndoneAgain) {
    const Scenario& scenario = *GetParam();
    const std::vector<std::size_t> cuts = CutsOf(scenario);
    ASSERT_FALSE(cuts.empty());
    const bool inUndo = scenario.crashed == Crashed::Undo;
    std::vector<std::string> failures;
    for (const std::size_t cut : cuts) {
        CaseFolders folders(scenario.image);
        const std::string input = scenario.fill(folders.Folder());
        const auto before = StateOf(folders.Folder());
        if (inUndo) {
            const ProgramRun run = RunCli(scenario.arguments, input, folders.Folder());
            ASSERT_EQ(run.status, scenario.runStatus) << run.err;
        }
        const ProgramRun run = RunWithShim(
            scenario, inUndo ? std::vector<std::string>{"undo", "-q"} : scenario.arguments,
            inUndo ? "" : input, folders.Folder(), folders.Trace(),
            {{"VELLORAN_SHIM_CUT_JOURNAL_AT", std::to_string(cut)}});
        ASSERT_EQ(run.status, kKilled) << "cut at byte " << cut << ": " << run.err;
        const std::string journalAtCrash = JournalText(folders);

        Recovery recovery;
        const ProgramRun firstUndo = RunCli({"undo", "-q"});
        recovery.undoes.push_back(Described("undo", firstUndo));
        recovery.lastUndo = RunCli({"undo", "-q"});
        recovery.undoes.push_back(Described("undo once more", recovery.lastUndo));
        recovery.history = RunCli({"history"});
        std::vector<std::string> problems =
            ProblemsAfter(recovery, before, folders.Folder(),
                          inUndo || journalAtCrash.find("\nrename\t") != std::string::npos);
        if (firstUndo.status != 0) {
            problems.insert(problems.begin(),
                            "the first undo ended with status " + std::to_string(firstUndo.status));
        }
        if (problems.empty()) continue;
        std::string failure = "cut at byte " + std::to_string(cut) + "; the journal's tail:\n" +
                              Tail(journalAtCrash, 2);
        for (const std::string& line : recovery.undoes) failure += "  " + line + "\n";
        for (const std::string& problem : problems) failure += "  - " + problem + "\n";
        failures.push_back(failure);
    }
    std::cout << scenario.name << ": " << cuts.size() << " cuts from byte " << cuts.front()
              << " to " << cuts.back() << ", " << cuts.size() - failures.size()
              << " undone and undone again exactly\n";
    constexpr std::size_t kShown = 3;
    std::string shown;
    for (std::size_t i = 0; i < failures.size() && i < kShown; ++i) shown += failures[i];
    EXPECT_TRUE(failures.empty()) << failures.size() << " of " << cuts.size()
                                  << " cuts not undone exactly; the first:\n"
                                  << shown;
}

INSTANTIATE_TEST_SUITE_P(Scenarios, JournalCut, ::testing::ValuesIn([] {
                             std::vector<const Scenario*> some;
                             for (const Scenario& scenario : Scenarios()) {
                                 if (!scenario.image && scenario.failRenameTo.empty()) {
                                     some.push_back(&scenario);
                                 }
                             }
                             return some;
                         }()),
                         [](const ::testing::TestParamInfo<const Scenario*>& info) {
                             return std::string(info.param->name);
                         });

// ---------------------------------------------------------------------------
// A run on a card killed with SIGKILL at moments spread over its length, as
// a user pulls the plug of a program: on FAT and exFAT through FUSE, where
// every rename claims its new name and a change of case goes through a
// temporary name, a plain undo gives the folder back exactly and leaves
// nothing of ours (J4: the placeholder of a claim is removed while it is
// still ours; J2, J6: a parked file goes home).
// ---------------------------------------------------------------------------
struct Card {
    test::ImageFileSystem fileSystem;
    // fusefat slows down faster than its folder grows (150 files: over a
    // minute and a half for the test): fewer files there.
    int files;
};

class KilledOnACard : public ::testing::TestWithParam<Card> {};

// p1.jpg, p3.jpg ... p<files + 1>.jpg become P1.jpg ... P<files>.jpg: a
// change of case alone, then a chain where each name is taken but for case.
const std::vector<std::string> kCardRenumber = {"renumber",     "-q", "--prefix",     "P",
                                                "--min-length", "1",  "--files-from", "-"};

std::string FillCardRenumber(const std::string& folder, int files) {
    std::string list;
    for (int i = 1; i <= files + 1; ++i) {
        if (i == 2) continue;
        const std::string name = Numbered("p", i, ".jpg");
        AddFile(folder, name, "file " + name);
        list += name + '\n';
    }
    return list;
}

TEST_P(KilledOnACard, UndoRestoresTheFolderExactlyWhenEverTheKillCame) {
    constexpr int kMoments = 20;
    const test::ImageFileSystem fileSystem = GetParam().fileSystem;
    CaseFolders folders(fileSystem);
    if (!folders.WhyNot().empty()) {
        GTEST_SKIP() << "no " << test::NameOf(fileSystem) << " here: " << folders.WhyNot();
    }
    const std::string input = FillCardRenumber(folders.Folder(), GetParam().files);
    const auto before = StateOf(folders.Folder());

    const auto start = std::chrono::steady_clock::now();
    const ProgramRun whole = RunCli(kCardRenumber, input, folders.Folder());
    const auto length = std::chrono::steady_clock::now() - start;
    ASSERT_EQ(whole.status, 0) << whole.err;
    ASSERT_NE(StateOf(folders.Folder()), before);
    ASSERT_EQ(RunCli({"undo", "-q"}).status, 0);
    ASSERT_EQ(StateOf(folders.Folder()), before);

    int killed = 0, exact = 0;
    std::size_t leftOver = 0;
    for (int moment = 0; moment < kMoments; ++moment) {
        const auto killAt =
            std::chrono::steady_clock::now() + length * (moment + 1) / (kMoments + 1);
        const ProgramRun run = test::RunCliAndKill(kCardRenumber, input, folders.Folder(), [&] {
            return std::chrono::steady_clock::now() >= killAt;
        });
        if (run.status == kKilled) ++killed;
        const Recovery recovery = Recover(false);
        const std::vector<std::string> problems =
            ProblemsAfter(recovery, before, folders.Folder(), false);
        for (const std::string& problem : problems) leftOver += problem.starts_with("left over");
        if (problems.empty()) {
            ++exact;
            continue;
        }
        std::string report = "moment " + std::to_string(moment) + " (run status " +
                             std::to_string(run.status) + "):\n  " + recovery.undoes.front() + "\n";
        for (const std::string& problem : problems) report += "  - " + problem + "\n";
        ADD_FAILURE() << report;
        break;  // the folder is no longer the one the next moment starts from
    }
    std::cout << test::NameOf(fileSystem) << ": " << killed << " of " << kMoments
              << " runs killed in the middle, " << exact << " restored exactly, " << leftOver
              << " names of ours left over\n";
    // The moments follow the first run's length; on a loaded machine later
    // runs go faster or slower, so a quarter of them is asked for.
    EXPECT_GE(killed, kMoments / 4);
}

INSTANTIATE_TEST_SUITE_P(Cards, KilledOnACard,
                         ::testing::Values(Card{test::ImageFileSystem::FatThroughFuse, 40},
                                           Card{test::ImageFileSystem::ExfatThroughFuse, 150}),
                         [](const ::testing::TestParamInfo<Card>& info) {
                             return test::NameOf(info.param.fileSystem);
                         });

}  // namespace
}  // namespace velloran
