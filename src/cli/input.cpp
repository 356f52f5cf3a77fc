/*
 * Turns a list of paths, from a file, standard input or memory, into a vector of strings while
 * keeping memory bounded. ReadPathList reads the stream in pieces, passes each through ListText
 * and feeds the result to a PathSplitter, which carries an unfinished path over from one piece to
 * the next. Limits are checked as the bytes arrive, so an oversized list ends in a RunError before
 * it is held whole. SplitPathList runs text already in memory through the same splitter, without
 * ListText and its byte order mark handling.
 */
#include "cli/input.h"

#include <cstddef>
#include <cstdio>
#include <memory>
#include <string_view>

#include "cli/cli_texts.h"
#include "cli/console/console.h"
#include "cli/list_text.h"
#include "cli/output.h"
#include "core/velloran_core.h"

namespace velloran::cli {

namespace {

struct CloseFile {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// The list as the messages name it.
std::string ListName(const std::string& source) {
    return source == "-" ? TextOf(CliText::StandardInputList)
                         : TextOf(CliText::NamedList, {source});
}

// A count grouped by the regional settings.
std::string Grouped(std::size_t count) {
    return GroupedNumber(count, os::ThousandsSeparator());
}

std::string TooLargeText(const std::string& list) {
    return TextOf(CliText::ListTooLarge, {list});
}

std::string TooManyText(const std::string& list) {
    return TextOf(CliText::ListTooMany, {list, Grouped(kMostListedPaths)});
}

// `entry`: "Zeile 3", "Eintrag 3".
std::string TooLongText(const std::string& list, const std::string& entry) {
    return TextOf(CliText::PathTooLong, {list, entry, Grouped(os::LongestPath())});
}

std::string ZeroByteText(const std::string& list, const std::string& entry) {
    return TextOf(CliText::ZeroByte, {list, entry});
}

std::string NoFileText(const std::string& list) {
    return TextOf(CliText::ListNamesNoFile, {list});
}

// Splits the list into paths as its bytes come, and refuses it as soon as
// it cannot be meant: no more than one unfinished path is ever held.
class PathSplitter {
public:
    // With a zero byte as separator a CR is always part of the path, whatever the system.
    PathSplitter(char separator, std::string list)
        : separator_(separator),
          crEndsLine_(separator == '\n' && !os::NameMayEndInCarriageReturn()),
          list_(std::move(list)) {}

    // May be called with pieces cut anywhere. "a\nb" followed by "c\n" gives "a" and "bc", since
    // "b" waits in partial_ until its separator comes.
    void Add(std::string_view bytes) {
        while (!bytes.empty()) {
            const std::size_t end = bytes.find(separator_);
            Take(bytes.substr(0, end));
            if (end == std::string_view::npos) break;
            EndEntry();
            bytes.remove_prefix(end + 1);
        }
    }

    // Ends a last entry that has no separator after it. The paths are moved out, so this is the
    // final call on a splitter.
    std::vector<std::string> Finish() {
        if (!partial_.empty()) EndEntry();
        return std::move(paths_);
    }

private:
    // A piece of the entry under way.
    void Take(std::string_view piece) {
        if (separator_ == '\n' && piece.find('\0') != std::string_view::npos) {
            throw RunError(ZeroByteText(list_, EntryName()));
        }
        // A CR that ends the line is not part of the path.
        if (partial_.size() + piece.size() > os::LongestPath() + (crEndsLine_ ? 1 : 0)) {
            throw RunError(TooLongText(list_, EntryName()));
        }
        partial_.append(piece);
    }

    void EndEntry() {
        // Blank entries count too, so that the number in a message matches the line in the user's
        // file.
        ++entries_;
        if (crEndsLine_ && partial_.ends_with('\r')) partial_.pop_back();
        if (partial_.empty()) return;
        // Checked before the path is added: a list of exactly kMostListedPaths passes, and the
        // next entry that is not blank is refused.
        if (paths_.size() == kMostListedPaths) throw RunError(TooManyText(list_));
        paths_.push_back(std::move(partial_));
        // A moved-from string has no guaranteed content, so it is emptied before the next entry
        // begins.
        partial_.clear();
    }

    // Names the entry under way, counted from 1: after two ended lines it is the third.
    std::string EntryName() const {
        return TextOf(separator_ == '\n' ? CliText::ListLine : CliText::ListEntry,
                      {std::to_string(entries_ + 1)});
    }

    char separator_;
    bool crEndsLine_;
    std::string list_;
    std::string partial_;
    std::size_t entries_ = 0;  // the lines (entries) ended so far, blank ones too
    std::vector<std::string> paths_;
};

}  // namespace

std::vector<std::string> SplitPathList(std::string_view list, char separator) {
    PathSplitter splitter(separator, TextOf(CliText::AList));
    splitter.Add(list);
    return splitter.Finish();
}

std::vector<std::string> ReadPathList(const std::string& source, char separator) {
    const std::string list = ListName(source);
    // Owns a file opened here and closes it on every way out, exceptions included; stdin is never
    // put into it and stays open.
    std::unique_ptr<std::FILE, CloseFile> opened;
    std::FILE* stream = stdin;
    if (source != "-") {
        opened.reset(console::OpenForReading(source));
        if (!opened) throw CannotOpenFileError(source);
        stream = opened.get();
    }
    // A stream without a regular file's size, such as a pipe, passes here and is held to the limit
    // by the running total below.
    if (const auto size = console::RegularFileSize(stream); size && *size > kLargestPathList) {
        throw RunError(TooLargeText(list));
    }
    PathSplitter splitter(separator, list);
    ListText text(list);
    std::uint64_t total = 0;
    char buffer[1 << 16];
    std::size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, stream)) > 0) {
        total += got;
        if (total > kLargestPathList) throw RunError(TooLargeText(list));
        splitter.Add(text.Add(std::string_view(buffer, got)));
    }
    // fread returns 0 at the end and on an error alike; without this check a list cut short would
    // pass as complete.
    if (std::ferror(stream) != 0) {
        if (source == "-") throw RunError(TextOf(CliText::StandardInputUnreadable));
        throw CannotOpenFileError(source);
    }
    // What ListText still gives out must reach the splitter before the splitter's own Finish ends
    // the last path.
    splitter.Add(text.Finish());
    std::vector<std::string> paths = splitter.Finish();
    if (paths.empty()) throw RunError(NoFileText(list));
    return paths;
}

}  // namespace velloran::cli
