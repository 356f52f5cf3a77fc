/*
 * Reads streams and files whole into a string and cuts such bytes into a list of paths.
 * ReadPathList picks standard input or a named file, passes the bytes through SplitPathList and
 * throws rather than return an empty list. The two readers below it report failure as false and
 * leave the exception to their caller.
 */
#include "cli/input.h"

#include <cstddef>
#include <cstdio>
#include <memory>

#include "cli/console/console.h"
#include "core/os/file_errors.h"
#include "core/os/name_rules.h"

namespace velloran::cli {

namespace {

struct CloseFile {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

}  // namespace

bool ReadWholeStream(std::FILE* stream, std::string& bytes) {
    char buffer[1 << 16];
    std::size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, stream)) > 0) bytes.append(buffer, got);
    // fread gives 0 at the end and on an error alike, so ferror decides; bytes read before an
    // error stay appended.
    return std::ferror(stream) == 0;
}

bool ReadWholeFile(const std::string& path, std::string& bytes) {
    const std::unique_ptr<std::FILE, CloseFile> file(console::OpenForReading(path));
    return file && ReadWholeStream(file.get(), bytes);
}

std::vector<std::string> SplitPathList(std::string_view list, char separator) {
    const bool crEndsLine = separator == '\n' && !os::NameMayEndInCarriageReturn();
    std::vector<std::string> paths;
    while (!list.empty()) {
        const std::size_t end = list.find(separator);
        std::string_view path = list.substr(0, end);
        // Cut before the emptiness test: when crEndsLine holds, "a\r\n\r\nb" gives "a" and "b",
        // not a path made of a lone CR.
        if (crEndsLine && path.ends_with('\r')) path.remove_suffix(1);
        if (!path.empty()) paths.emplace_back(path);
        // A last path without a separator ends here; npos + 1 would wrap to 0 and the loop would
        // never finish.
        if (end == std::string_view::npos) break;
        list.remove_prefix(end + 1);
    }
    return paths;
}

std::vector<std::string> ReadPathList(const std::string& source, char separator) {
    std::string bytes;
    if (source == "-") {
        if (!ReadWholeStream(stdin, bytes)) {
            throw RunError("Die Standardeingabe kann nicht gelesen werden");
        }
    } else if (!ReadWholeFile(source, bytes)) {
        throw EFOpenError(source);
    }
    std::vector<std::string> paths = SplitPathList(bytes, separator);
    if (paths.empty()) {
        const std::string name =
            source == "-" ? "Die Liste der Standardeingabe" : "Die Liste " + source;
        throw RunError(name + " nennt keine Datei");
    }
    return paths;
}

}  // namespace velloran::cli
