#pragma once

#include <map>
#include <string>

#include "support/temp_folder.h"

// A game's download cache laid out as the game itself writes it, for the
// tests of the cache mode: a folder "Cache" beside the game's folders, its
// files named after each package's GUID (32 hexadecimal digits) with
// ".uxx", and its index cache.ini of "GUID=Name" lines with CR LF.
namespace velloran::test {

struct GameCache {
    std::string index;  // the path of Cache/cache.ini
    std::string text;   // the index's bytes
};

// Under the folder: Game/Cache with the index and the cached files, and
// beside it the game's folders System, Maps, Textures and Sounds (no
// Music). The index lists:
//   - a map, "DM-Deck16][.unr", and another, "CTF-Face][.unr";
//   - "Botpack2.u" and its "Botpack2.int";
//   - "Übung.utx", its name in the index's code page (Windows-1252),
//     so that its file bears whatever name the system reads from those bytes;
//   - "Missing.uax", a package the game listed but never downloaded;
//   - "Song.umx", a kind whose folder the game lacks here;
//   - "Taken.utx", a name that Game/Textures holds already;
//   - "Hall.uax", the last line, without a line break.
GameCache AddGameCache(const TempFolder& folder);

// The GUID key of a package of the fixture, by its name's stem
// ("DM-Deck16][" for "DM-Deck16][.unr").
std::string GuidOf(const std::string& stem);

// Every file and folder below the path (ending in the separator), by its
// path relative to it, with its content ("" for a folder): to compare a
// whole tree before and after.
std::map<std::string, std::string> TreeState(const std::string& path);

}  // namespace velloran::test
