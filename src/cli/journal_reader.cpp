#include "cli/journal_reader.h"

#include <charconv>
#include <filesystem>

#include "cli/input.h"
#include "cli/journal_writer.h"
#include "cli/name_escape.h"
#include "core/os/file_errors.h"
#include "core/os/folder_separator.h"

namespace velloran::cli {

namespace {

std::vector<std::string_view> FieldsOf(std::string_view line) {
    std::vector<std::string_view> fields;
    for (;;) {
        const std::size_t tab = line.find('\t');
        fields.push_back(line.substr(0, tab));
        if (tab == std::string_view::npos) return fields;
        line.remove_prefix(tab + 1);
    }
}

// '...' around a field; built by appending, which spares GCC 12 a false
// -Wrestrict alarm about "'" + text.
std::string Quoted(std::string_view text) {
    std::string quoted(1, '\'');
    quoted.append(text);
    quoted += '\'';
    return quoted;
}

class Reader {
public:
    Reader(std::string_view text, const std::string& path) : text_(text), path_(path) {}

    Journal read() {
        if (!text_.starts_with(std::string(journal::kMagic) + "\t")) {
            throw RunError(path_ + " ist kein Journal von velloran-cli");
        }
        if (!text_.ends_with('\n')) {
            throw RunError("Das Journal " + path_ +
                           " ist abgeschnitten: die letzte Zeile ist unvollständig");
        }
        std::string_view rest = text_;
        while (!rest.empty()) {
            const std::size_t end = rest.find('\n');
            ++lineNumber_;
            take(FieldsOf(rest.substr(0, end)));
            rest.remove_prefix(end + 1);
        }
        if (journal_.command.empty()) fail("der Befehl fehlt");
        return std::move(journal_);
    }

private:
    [[noreturn]] void fail(const std::string& what) const {
        throw RunError("Journal " + path_ + ", Zeile " + std::to_string(lineNumber_) + ": " + what);
    }

    void expectFields(const std::vector<std::string_view>& fields, std::size_t count) const {
        if (fields.size() != count) fail("falsche Zahl von Feldern");
    }

    std::size_t number(std::string_view field) const {
        std::size_t value = 0;
        const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
        if (field.empty() || error != std::errc() || end != field.data() + field.size()) {
            fail(Quoted(field).append(" ist keine Zahl"));
        }
        return value;
    }

    std::string bytes(std::string_view field) const {
        std::optional<std::string> value = UnescapeName(field);
        if (!value) fail("ein \\ steht vor keinem \\\\ und keinem \\xHH");
        return std::move(*value);
    }

    std::string bareName(std::string_view field) const {
        std::string name = bytes(field);
        if (name.empty() || name == "." || name == ".." ||
            name.find(velloran::os::FolderSeparator()) != std::string::npos ||
            name.find('\0') != std::string::npos) {
            fail(Quoted(field).append(" ist kein bloßer Dateiname"));
        }
        return name;
    }

    std::string absolutePath(std::string_view field) const {
        std::string path = bytes(field);
        if (!std::filesystem::path(path).is_absolute() || path.find('\0') != std::string::npos) {
            fail(Quoted(field).append(" ist kein absoluter Pfad"));
        }
        return path;
    }

    void take(const std::vector<std::string_view>& fields) {
        const std::string_view keyword = fields[0];
        if (lineNumber_ == 1) {
            expectFields(fields, 2);
            if (fields[1] != journal::kVersion)
                fail("die Version " + std::string(fields[1]) + " ist unbekannt");
        } else if (keyword == journal::kCommand) {
            takeCommand(fields);
        } else if (keyword == journal::kIndex) {
            takeIndex(fields);
        } else if (keyword == journal::kFolder) {
            takeFolder(fields);
        } else if (keyword == journal::kRename) {
            takeRename(fields);
        } else if (keyword == journal::kRemoved) {
            takeRemoved(fields);
        } else if (keyword == journal::kIndexWritten) {
            expectFields(fields, 3);
            journal_.indexSize = number(fields[1]);
            journal_.indexHash = std::string(fields[2]);
        } else if (keyword == journal::kEnd) {
            expectFields(fields, 2);
            number(fields[1]);
        } else if (keyword == journal::kUndone) {
            takeUndone(fields);
        } else if (keyword == journal::kIndexRestored) {
            expectFields(fields, 1);
            journal_.indexRestored = true;
        } else {
            fail("unbekannter Eintrag " + Quoted(keyword));
        }
    }

    void takeCommand(const std::vector<std::string_view>& fields) {
        expectFields(fields, 2);
        if (!journal_.command.empty()) fail("ein zweiter Befehl");
        if (fields[1] != "rename" && fields[1] != "renumber" && fields[1] != "cache") {
            fail("unbekannter Befehl " + Quoted(fields[1]));
        }
        journal_.command = std::string(fields[1]);
    }

    void takeIndex(const std::vector<std::string_view>& fields) {
        expectFields(fields, 2);
        if (journal_.command != "cache" || journal_.indexPath)
            fail("ein Index gehört nicht hierher");
        journal_.indexPath = absolutePath(fields[1]);
    }

    void takeFolder(const std::vector<std::string_view>& fields) {
        expectFields(fields, 3);
        if (number(fields[1]) != journal_.folders.size() + 1)
            fail("die Ordner sind nicht der Reihe nach nummeriert");
        std::string path = absolutePath(fields[2]);
        if (path.back() != velloran::os::FolderSeparator())
            fail("ein Ordner endet mit dem Trenner");
        journal_.folders.push_back(std::move(path));
    }

    void takeRename(const std::vector<std::string_view>& fields) {
        expectFields(fields, 5);
        JournalRename rename;
        rename.number = number(fields[1]);
        const std::size_t previous = journal_.renames.empty() ? 0 : journal_.renames.back().number;
        if (rename.number <= previous) fail("die Umbenennungen sind nicht aufsteigend nummeriert");
        rename.folder = number(fields[2]);
        if (rename.folder == 0 || rename.folder > journal_.folders.size())
            fail("ein unbekannter Ordner");
        --rename.folder;
        rename.from = bareName(fields[3]);
        rename.to = bareName(fields[4]);
        journal_.renames.push_back(std::move(rename));
    }

    void takeRemoved(const std::vector<std::string_view>& fields) {
        expectFields(fields, 3);
        if (!journal_.indexPath) fail("eine Indexzeile ohne Index");
        RemovedIndexLine line{number(fields[1]), bytes(fields[2])};
        if (line.bytes.empty()) fail("eine leere Indexzeile");
        if (!journal_.removed.empty() &&
            line.offset < journal_.removed.back().offset + journal_.removed.back().bytes.size()) {
            fail("die Indexzeilen überlappen sich oder stehen nicht der Reihe nach");
        }
        journal_.removed.push_back(std::move(line));
    }

    void takeUndone(const std::vector<std::string_view>& fields) {
        expectFields(fields, 2);
        const std::size_t undone = number(fields[1]);
        for (const JournalRename& rename : journal_.renames) {
            if (rename.number == undone) {
                journal_.undone.insert(undone);
                return;
            }
        }
        fail("keine Umbenennung hat die Nummer " + std::to_string(undone));
    }

    std::string_view text_;
    const std::string& path_;
    std::size_t lineNumber_ = 0;
    Journal journal_;
};

}  // namespace

Journal ParseJournal(std::string_view text, const std::string& path) {
    return Reader(text, path).read();
}

Journal ReadJournal(const std::string& path) {
    std::string text;
    if (!ReadWholeFile(path, text)) throw EFOpenError(path);
    return ParseJournal(text, path);
}

}  // namespace velloran::cli
