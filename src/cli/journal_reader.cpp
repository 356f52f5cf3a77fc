/*
 * Turns the text of a journal into a Journal, or throws at the first line that breaks a rule. Read
 * checks the head and the last line break, then hands each line, split at its tabs, to Take, which
 * picks the handler by the first field. The handlers check a line against what earlier lines have
 * put into journal_, so order matters: a folder comes before its renames, a rename before its
 * undone line, the command and the index before removed lines.
 */
#include "cli/journal_reader.h"

#include <charconv>
#include <filesystem>

#include "cli/input.h"
#include "cli/journal_writer.h"
#include "cli/output.h"
#include "core/os/file_errors.h"
#include "core/os/folder_separator.h"
#include "core/plan/rename_plan.h"
#include "core/text/name_escape.h"

namespace velloran::cli {

namespace {

// Gives at least one field, even for an empty line, so Take can read fields[0] unchecked. Empty
// fields are kept: "a\t\tb" gives three and "a\t" gives two, which lets ExpectFields notice a
// missing or surplus tab.
std::vector<std::string_view> FieldsOf(std::string_view line) {
    std::vector<std::string_view> fields;
    for (;;) {
        const std::size_t tab = line.find('\t');
        fields.push_back(line.substr(0, tab));
        if (tab == std::string_view::npos) return fields;
        line.remove_prefix(tab + 1);
    }
}

class Reader {
public:
    // Both the text and the path are only referred to, so they must outlive the Reader; the
    // Journal it fills owns copies.
    Reader(std::string_view text, const std::string& path) : text_(text), path_(path) {}

    Journal Read() {
        // The tab belongs to the test, so that a longer word with the same beginning does not
        // pass. An empty file fails here too.
        if (!text_.starts_with(std::string(journal::kMagic) + "\t")) {
            throw RunError(path_ + " ist kein Journal von velloran-cli");
        }
        // Besides catching a record cut short, this guarantees that every find('\n') in the loop
        // succeeds, so end + 1 never goes past the rest.
        if (!text_.ends_with('\n')) {
            throw RunError("Das Journal " + path_ +
                           " ist abgeschnitten: die letzte Zeile ist unvollständig");
        }
        std::string_view rest = text_;
        while (!rest.empty()) {
            const std::size_t end = rest.find('\n');
            ++lineNumber_;
            Take(FieldsOf(rest.substr(0, end)));
            rest.remove_prefix(end + 1);
        }
        if (journal_.command.empty()) Fail("der Befehl fehlt");
        // Moves the member out, so Read is good for one call per Reader.
        return std::move(journal_);
    }

private:
    [[noreturn]] void Fail(const std::string& what) const {
        throw RunError("Journal " + path_ + ", Zeile " + std::to_string(lineNumber_) + ": " + what);
    }

    void ExpectFields(const std::vector<std::string_view>& fields, std::size_t count) const {
        if (fields.size() != count) Fail("falsche Zahl von Feldern");
    }

    // Takes plain decimal digits only: "12" passes, while "", "-1", "+1", "12x" and a number too
    // large for size_t are refused. Comparing end with the field's end is what catches the "x".
    std::size_t Number(std::string_view field) const {
        std::size_t value = 0;
        const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
        if (field.empty() || error != std::errc() || end != field.data() + field.size()) {
            Fail(Quoted(field).append(" ist keine Zahl"));
        }
        return value;
    }

    std::string Bytes(std::string_view field) const {
        std::optional<std::string> value = UnescapeName(field);
        if (!value) Fail("ein \\ steht vor keinem \\\\ und keinem \\xHH");
        return std::move(*value);
    }

    std::string BareName(std::string_view field) const {
        std::string name = Bytes(field);
        // The name is checked after unescaping, since an escape such as \x00 can bring in a byte
        // that the raw field does not show. A separator or ".." would lead out of the folder the
        // rename names, and a zero byte would cut the name short in a C string.
        if (name.empty() || name == "." || name == ".." ||
            name.find(velloran::os::FolderSeparator()) != std::string::npos ||
            name.find('\0') != std::string::npos) {
            Fail(Quoted(field).append(" ist kein bloßer Dateiname"));
        }
        return name;
    }

    std::string AbsolutePath(std::string_view field) const {
        std::string path = Bytes(field);
        // An empty path is not absolute and fails here, so TakeFolder may call back() on the
        // result.
        if (!std::filesystem::path(path).is_absolute() || path.find('\0') != std::string::npos) {
            Fail(Quoted(field).append(" ist kein absoluter Pfad"));
        }
        return path;
    }

    void Take(const std::vector<std::string_view>& fields) {
        const std::string_view keyword = fields[0];
        // The first line goes by its position: Read has already matched its keyword, so only the
        // version is left to check. The same keyword on a later line ends up as an unknown entry.
        if (lineNumber_ == 1) {
            ExpectFields(fields, 2);
            if (fields[1] != journal::kVersion)
                Fail("die Version " + std::string(fields[1]) + " ist unbekannt");
        } else if (keyword == journal::kCommand) {
            TakeCommand(fields);
        } else if (keyword == journal::kIndex) {
            TakeIndex(fields);
        } else if (keyword == journal::kFolder) {
            TakeFolder(fields);
        } else if (keyword == journal::kRename) {
            TakeRename(fields);
        } else if (keyword == journal::kRemoved) {
            TakeRemoved(fields);
        } else if (keyword == journal::kIndexWritten) {
            ExpectFields(fields, 3);
            journal_.indexSize = Number(fields[1]);
            journal_.indexHash = std::string(fields[2]);
        } else if (keyword == journal::kEnd) {
            ExpectFields(fields, 2);
            // Called for its check alone; the status is not kept in the Journal.
            Number(fields[1]);
        } else if (keyword == journal::kUndone) {
            TakeUndone(fields);
        } else if (keyword == journal::kIndexRestored) {
            ExpectFields(fields, 1);
            journal_.indexRestored = true;
        } else {
            Fail("unbekannter Eintrag " + Quoted(keyword));
        }
    }

    void TakeCommand(const std::vector<std::string_view>& fields) {
        ExpectFields(fields, 2);
        if (!journal_.command.empty()) Fail("ein zweiter Befehl");
        if (!ModeNamed(fields[1])) Fail("unbekannter Befehl " + Quoted(fields[1]));
        journal_.command = std::string(fields[1]);
    }

    void TakeIndex(const std::vector<std::string_view>& fields) {
        ExpectFields(fields, 2);
        // An index is accepted once, and only after a command of the cache kind.
        if (ModeNamed(journal_.command) != PlanKind::CacheRestore || journal_.indexPath)
            Fail("ein Index gehört nicht hierher");
        journal_.indexPath = AbsolutePath(fields[1]);
    }

    void TakeFolder(const std::vector<std::string_view>& fields) {
        ExpectFields(fields, 3);
        // Folder numbers run 1, 2, 3 without gaps, so the number less one is the position in
        // folders.
        if (Number(fields[1]) != journal_.folders.size() + 1)
            Fail("die Ordner sind nicht der Reihe nach nummeriert");
        std::string path = AbsolutePath(fields[2]);
        if (path.back() != velloran::os::FolderSeparator())
            Fail("ein Ordner endet mit dem Trenner");
        journal_.folders.push_back(std::move(path));
    }

    void TakeRename(const std::vector<std::string_view>& fields) {
        ExpectFields(fields, 5);
        JournalRename rename;
        rename.number = Number(fields[1]);
        const std::size_t previous = journal_.renames.empty() ? 0 : journal_.renames.back().number;
        // Gaps are allowed, as in 1, 2, 5, but no repeats and no 0: previous is 0 before the first
        // rename.
        if (rename.number <= previous) Fail("die Umbenennungen sind nicht aufsteigend nummeriert");
        rename.folder = Number(fields[2]);
        if (rename.folder == 0 || rename.folder > journal_.folders.size())
            Fail("ein unbekannter Ordner");
        // From the journal's count from 1 to an index from 0. The test for 0 above has to come
        // first, or this would wrap around.
        --rename.folder;
        rename.from = BareName(fields[3]);
        rename.to = BareName(fields[4]);
        journal_.renames.push_back(std::move(rename));
    }

    void TakeRemoved(const std::vector<std::string_view>& fields) {
        ExpectFields(fields, 3);
        if (!journal_.indexPath) Fail("eine Indexzeile ohne Index");
        RemovedIndexLine line{Number(fields[1]), Bytes(fields[2])};
        if (line.bytes.empty()) Fail("eine leere Indexzeile");
        // A line may start where the one before it ends, not sooner: after 5 bytes at offset 10,
        // the next offset must be 15 or more.
        if (!journal_.removed.empty() &&
            line.offset < journal_.removed.back().offset + journal_.removed.back().bytes.size()) {
            Fail("die Indexzeilen überlappen sich oder stehen nicht der Reihe nach");
        }
        journal_.removed.push_back(std::move(line));
    }

    void TakeUndone(const std::vector<std::string_view>& fields) {
        ExpectFields(fields, 2);
        const std::size_t undone = Number(fields[1]);
        // Only renames read so far are searched, so the undone line must follow its rename. A
        // repeated number changes nothing, as undone is a set.
        for (const JournalRename& rename : journal_.renames) {
            if (rename.number == undone) {
                journal_.undone.insert(undone);
                return;
            }
        }
        Fail("keine Umbenennung hat die Nummer " + std::to_string(undone));
    }

    std::string_view text_;
    const std::string& path_;
    std::size_t lineNumber_ = 0;
    Journal journal_;
};

}  // namespace

Journal ParseJournal(std::string_view text, const std::string& path) {
    return Reader(text, path).Read();
}

Journal ReadJournal(const std::string& path) {
    std::string text;
    if (!ReadWholeFile(path, text)) throw EFOpenError(path);
    return ParseJournal(text, path);
}

}  // namespace velloran::cli
