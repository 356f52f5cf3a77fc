#pragma once

#include <cstdio>
#include <initializer_list>
#include <string>
#include <string_view>

namespace velloran::cli {

// The journal on disk, written a line at a time: each line reaches the
// system in one write as soon as it is complete, so that whatever ends the
// program afterwards (Ctrl+C, a crash, kill) leaves it in the file.
class JournalFile {
public:
    enum class Mode { Create, Append };

    // Create makes a new file and refuses one that exists (it may be the
    // only record of an earlier run); Append goes on after the last line.
    // Raises RunError when the file cannot be opened so.
    JournalFile(const std::string& path, Mode mode);
    ~JournalFile();
    JournalFile(const JournalFile&) = delete;
    JournalFile& operator=(const JournalFile&) = delete;

    // One line of fields, joined by tabs. The fields must hold no tab and
    // no line break (EscapeName sees to it). False when it could not be
    // written in full; every later write is refused then, so that the file
    // never goes on after a gap.
    bool WriteLine(std::initializer_list<std::string_view> fields);
    // Puts what was written on the disk itself. False on failure.
    bool Sync();
    bool failed() const { return failed_; }

private:
    std::FILE* file_;
    std::string line_;
    bool failed_ = false;
};

// The FNV-1a hash of the bytes as 16 hex digits: how a journal recognises
// the index text it left.
std::string TextHash(std::string_view bytes);

}  // namespace velloran::cli
