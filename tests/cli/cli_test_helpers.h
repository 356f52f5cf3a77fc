#pragma once

#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "cli/cli_program.h"
#include "core/os/folders.h"
#include "core/text/name_escape.h"
#include "support/temp_folder.h"
#include "support/test_platform.h"

namespace velloran::test {

// Every name in the folder with its content ("" for a folder), to compare
// a folder before and after.
inline std::map<std::string, std::string> FolderState(const TempFolder& folder) {
    std::map<std::string, std::string> state;
    for (const std::string& name : folder.Names()) {
        std::string content;
        if (!std::filesystem::is_directory(folder / name)) ReadWholeFile(folder / name, content);
        state[name] = content;
    }
    return state;
}

// The bytes of a path or name as the dry run, the messages and the history
// show it (cli/shown_path.h), as a script reading them would take them
// back: where the folder separator is "\\" (Windows) a field in quotes
// holds the journal's escapes and any other is the path itself; elsewhere
// every field holds them. nullopt for a field that no path gives.
inline std::optional<std::string> PathFromShown(const std::string& shown) {
    if (os::FolderSeparator() != '\\') return UnescapeName(shown);
    if (!shown.starts_with('"')) return shown;
    if (shown.size() < 2 || !shown.ends_with('"')) return std::nullopt;
    return UnescapeName(shown.substr(1, shown.size() - 2));
}

// The lines of a text, each without its line feed.
inline std::vector<std::string> LinesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::string::size_type start = 0;
    while (start < text.size()) {
        const auto end = text.find('\n', start);
        lines.push_back(text.substr(start, end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return lines;
}

// How many of the text's lines start so: the records of one kind in a journal.
inline std::size_t LinesStartingWith(const std::string& text, const std::string& start) {
    std::size_t count = 0;
    for (const std::string& line : LinesOf(text)) count += line.starts_with(start) ? 1 : 0;
    return count;
}

// img1.jpg ... img<count>.jpg in the folder; their paths as a list for
// --files-from, each path the name after pathStart.
inline std::string AddNumberedImages(const TempFolder& folder, int count,
                                     const std::string& pathStart = "") {
    std::string list;
    for (int i = 1; i <= count; ++i) {
        const std::string name = "img" + std::to_string(i) + ".jpg";
        folder.AddFile(name);
        list += pathStart + name + '\n';
    }
    return list;
}

// How many of the folder's names a minimum length of 6 gave ("img000123.jpg").
inline std::size_t PaddedToSix(const TempFolder& folder) {
    std::size_t count = 0;
    for (const std::string& name : folder.Names()) count += name.size() == 13 ? 1 : 0;
    return count;
}

// The tab-separated fields of a line.
inline std::vector<std::string> FieldsOf(const std::string& line) {
    std::vector<std::string> fields(1);
    for (const char c : line) {
        if (c == '\t') {
            fields.emplace_back();
        } else {
            fields.back() += c;
        }
    }
    return fields;
}

// The lines joined, each ended by a line feed, as the program prints them.
inline std::string TextOf(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + '\n';
    return text;
}

// The programs started while it lives keep their journals in a state folder
// of their own (XDG_STATE_HOME, or LOCALAPPDATA on Windows), which goes with
// it: a test sees only its own runs in the history.
class ScopedStateHome {
public:
    ScopedStateHome() : old_(StateHomeVariable()) { SetStateHomeVariable(folder_.Path()); }
    ~ScopedStateHome() { SetStateHomeVariable(old_); }
    ScopedStateHome(const ScopedStateHome&) = delete;
    ScopedStateHome& operator=(const ScopedStateHome&) = delete;

    // The folder of the journals.
    std::string Journals() const { return JournalsIn(folder_.Path()); }

private:
    TempFolder folder_;
    std::optional<std::string> old_;
};

}  // namespace velloran::test
