#pragma once

#include <string>
#include <vector>

#include "support/temp_folder.h"

// The folders of the tests of long runs, the window's and its logic's alike.
namespace velloran::test {

// Keys of cached files: 34 characters each.
inline const std::string kKeyA = "ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGH";
inline const std::string kKeyB = "BCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHI";
inline const std::string kKeyC = "CDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJ";
inline const std::string kKeyD = "DEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJK";
inline const std::string kKeyE = "EFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJKL";
inline const std::string kKeyGone = "ZYXWVUTSRQPONMLKJIHGFEDCBAZYXWVUTS";

// An index as the game writes it: the header, then the entries, each line
// ended by CR LF.
inline std::string IndexOf(const std::vector<std::string>& entries) {
    std::string index = "[Cache]\r\n";
    for (const std::string& entry : entries) index += entry + "\r\n";
    return index;
}

// A cache of five entries whose files are there (a.dat ... e.dat) and one
// whose file is gone, the second.
inline void AddCacheWithOneFileGone(const TempFolder& folder) {
    folder.AddFile("cache.ini", IndexOf({kKeyA + "=a.dat", kKeyGone + "=weg.dat", kKeyB + "=b.dat",
                                         kKeyC + "=c.dat", kKeyD + "=d.dat", kKeyE + "=e.dat"}));
    for (const std::string& key : {kKeyA, kKeyB, kKeyC, kKeyD, kKeyE}) folder.AddFile(key + ".uxx");
}

// img1.jpg ... img<count>.jpg; their full paths.
inline std::vector<std::string> AddImages(const TempFolder& folder, int count) {
    std::vector<std::string> names;
    for (int i = 1; i <= count; ++i) names.push_back("img" + std::to_string(i) + ".jpg");
    for (const std::string& name : names) folder.AddFile(name);
    return folder.Paths(names);
}

// The log's lines for img<from>.jpg ... img<to>.jpg renamed in place with a
// minimum length of 6.
inline std::string RenamedImageLines(const TempFolder& folder, int from, int to) {
    std::string lines;
    for (int i = from; i <= to; ++i) {
        const std::string number = std::to_string(i);
        lines += folder / ("img" + number + ".jpg") + "\n===> img" +
                 std::string(6 - number.size(), '0') + number + ".jpg\n";
    }
    return lines;
}

}  // namespace velloran::test
