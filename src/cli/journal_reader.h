#pragma once

#include <cstddef>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

// A journal as undo reads it (journal_format.h). It is checked whole before
// anything is renamed: a journal that is cut off, edited into something
// else or not a journal at all is refused.

namespace velloran::cli {

struct JournalRename {
    std::size_t number = 0;
    std::size_t folder = 0;  // index into Journal::folders
    std::string from;        // bare names
    std::string to;
};

struct RemovedIndexLine {
    std::size_t offset = 0;  // in the index as the run read it
    std::string bytes;       // with its line break
};

struct Journal {
    std::string command;
    std::vector<std::string> folders;  // absolute, ending in the separator
    std::vector<JournalRename> renames;
    std::optional<std::string> indexPath;
    std::vector<RemovedIndexLine> removed;
    std::optional<std::size_t> indexSize;  // the index the run left
    std::string indexHash;
    std::set<std::size_t> undone;  // numbers of the renames undo reversed
    bool indexRestored = false;
};

// Raises RunError naming the journal, the line and what is wrong with it.
Journal ParseJournal(std::string_view text, const std::string& path);

// Raises EFOpenError when it cannot be read, and as ParseJournal.
Journal ReadJournal(const std::string& path);

}  // namespace velloran::cli
