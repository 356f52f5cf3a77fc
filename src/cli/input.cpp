#include "cli/input.h"

#include <cstddef>
#include <cstdio>
#include <memory>
#include <utility>

#include "cli/cli_texts.h"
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
        if (crEndsLine && path.ends_with('\r')) path.remove_suffix(1);
        if (!path.empty()) paths.emplace_back(path);
        if (end == std::string_view::npos) break;
        list.remove_prefix(end + 1);
    }
    return paths;
}

namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LittleMark = "\xFF\xFE";
constexpr std::string_view kUtf16BigMark = "\xFE\xFF";

void AppendUtf8(std::string& text, char32_t point) {
    if (point < 0x80) {
        text += static_cast<char>(point);
    } else if (point < 0x800) {
        text += static_cast<char>(0xC0 | (point >> 6));
        text += static_cast<char>(0x80 | (point & 0x3F));
    } else if (point < 0x10000) {
        text += static_cast<char>(0xE0 | (point >> 12));
        text += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (point & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | (point >> 18));
        text += static_cast<char>(0x80 | ((point >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (point & 0x3F));
    }
}

// The code units after the mark, in the mark's byte order.
std::string Utf8OfUtf16(std::string_view units, bool bigEndian) {
    const auto unit = [&](std::size_t i) -> char32_t {
        const auto first = static_cast<unsigned char>(units[2 * i]);
        const auto second = static_cast<unsigned char>(units[2 * i + 1]);
        return bigEndian ? (first << 8) | second : (second << 8) | first;
    };
    const std::size_t count = units.size() / 2;
    std::string text;
    text.reserve(units.size());
    for (std::size_t i = 0; i < count; ++i) {
        const char32_t point = unit(i);
        const bool high = point >= 0xD800 && point <= 0xDBFF;
        if (high && i + 1 < count && unit(i + 1) >= 0xDC00 && unit(i + 1) <= 0xDFFF) {
            AppendUtf8(text, 0x10000 + ((point - 0xD800) << 10) + (unit(i + 1) - 0xDC00));
            ++i;
        } else {
            AppendUtf8(text, point);  // an unpaired surrogate as WTF-8 has it
        }
    }
    return text;
}

}  // namespace

std::string TextOfList(std::string bytes, const std::string& source) {
    const std::string_view view(bytes);
    if (view.starts_with(kUtf8Mark)) return bytes.substr(kUtf8Mark.size());
    const bool little = view.starts_with(kUtf16LittleMark);
    if (!little && !view.starts_with(kUtf16BigMark)) return bytes;
    if (bytes.size() % 2 != 0) throw RunError(ListCutText(source));
    return Utf8OfUtf16(view.substr(2), !little);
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
    std::vector<std::string> paths = SplitPathList(TextOfList(std::move(bytes), source), separator);
    if (paths.empty()) throw RunError(ListEmptyText(source));
    return paths;
}

}  // namespace velloran::cli
