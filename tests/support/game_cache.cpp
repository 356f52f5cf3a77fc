/*
 * Builds a small game folder with a download cache for tests, and takes snapshots of folder trees
 * to compare. One package table yields both the index lines and the cached files, and each key is
 * computed from the package's stem, so a test can find a file by its stem alone. A snapshot walks
 * the tree recursively into one sorted map, so two of them compare with ==.
 */
#include "support/game_cache.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "core/os/folders.h"
#include "support/test_platform.h"

namespace velloran::test {

namespace {

// The packages of the fixture: the stem its GUID is made from, its name
// as the index writes it, and whether the cache holds its file.
struct Package {
    const char* stem;
    std::string name;
    bool cached;
};

std::vector<Package> Packages() {
    // The name with \xDC is split into two literals because the hex escape would take the b after
    // it as one more digit.
    return {
        {"DM-Deck16][", "DM-Deck16][.unr", true},
        {"CTF-Face][", "CTF-Face][.unr", true},
        {"Botpack2", "Botpack2.u", true},
        {"Botpack2int", "Botpack2.int", true},
        {"Uebung", "\xDC" "bung.utx", true},
        {"Missing", "Missing.uax", false},
        {"Song", "Song.umx", true},
        {"Taken", "Taken.utx", true},
        {"Hall", "Hall.uax", true},
    };
}

}  // namespace

std::string GuidOf(const std::string& stem) {
    // 32 hexadecimal digits that differ for every stem, as a GUID does.
    std::uint64_t hash = 1469598103934665603ull;
    // The cast keeps bytes from 0x80 up from being sign-extended where char is signed, which would
    // give other keys there.
    for (const char c : stem) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    static const char kDigits[] = "0123456789ABCDEF";
    std::string guid;
    for (int half = 0; half < 2; ++half) {
        std::uint64_t value = half == 0 ? hash : hash * 0x9E3779B97F4A7C15ull;
        // The lowest four bits come first: a value ending in hex 1A starts its half with "A1".
        for (int i = 0; i < 16; ++i, value >>= 4) guid += kDigits[value & 15];
    }
    return guid;
}

GameCache AddGameCache(const TempFolder& folder) {
    for (const char* game : {"Game", "Game/Cache", "Game/System", "Game/Maps", "Game/Textures",
                             "Game/Sounds"}) {
        folder.AddFolder(game);
    }
    folder.AddFile("Game/Textures/Taken.utx", "the game's own Taken.utx");
    GameCache cache{folder / "Game/Cache/cache.ini", "[Cache]\r\n"};
    const std::vector<Package> packages = Packages();
    for (std::size_t i = 0; i < packages.size(); ++i) {
        const Package& package = packages[i];
        const std::string guid = GuidOf(package.stem);
        // Only the last of the nine entries gets no line break: at i = 8 the test 9 < 9 fails.
        cache.text += guid + "=" + package.name + (i + 1 < packages.size() ? "\r\n" : "");
        if (package.cached) folder.AddFile("Game/Cache/" + guid + ".uxx");
    }
    folder.AddFile("Game/Cache/cache.ini", cache.text);
    return cache;
}

namespace {

void AddTree(const std::string& root, const std::string& below,
             std::map<std::string, std::string>& state) {
    for (const std::string& name : NamesIn(root + below)) {
        const std::string relative = below + name;
        // The game's folders and the cache hold only ASCII folder names.
        if (std::filesystem::is_directory(root + relative)) {
            // Indexing alone makes the entry, so an empty folder shows up too; the trailing
            // separator tells it from a file.
            state[relative + os::FolderSeparator()];
            AddTree(root, relative + os::FolderSeparator(), state);
        } else {
            EXPECT_TRUE(ReadWholeFile(root + relative, state[relative])) << relative;
        }
    }
}

}  // namespace

std::map<std::string, std::string> TreeState(const std::string& path) {
    std::map<std::string, std::string> state;
    AddTree(path, "", state);
    return state;
}

}  // namespace velloran::test
