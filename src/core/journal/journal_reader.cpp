#include <algorithm>
#include <charconv>
#include <filesystem>

#include "core/core_texts.h"
#include "core/errors.h"
#include "core/journal/journal_format.h"
#include "core/journal/journal_record.h"
#include "core/os/folders.h"
#include "core/text/fnv1a.h"
#include "core/text/hex.h"
#include "core/text/name_escape.h"
#include "core/text/quoted.h"

namespace velloran {

namespace {

// Empty fields are kept: "a", tab, tab, "b" gives three fields, and an empty line gives one empty
// field, so Take may look at fields[0] without a check. The views point into the journal's text
// and last only as long as it does.
std::vector<std::string_view> FieldsOf(std::string_view line) {
    std::vector<std::string_view> fields;
    for (;;) {
        const std::size_t tab = line.find('\t');
        fields.push_back(line.substr(0, tab));
        if (tab == std::string_view::npos) return fields;
        line.remove_prefix(tab + 1);
    }
}

using Fields = std::vector<std::string_view>;

// A line that no journal of ours writes: reading ends there.
struct Damaged {
    std::string what;
};

// The line without its checksum field, where the checksum is right.
std::optional<std::string_view> Checked(std::string_view line) {
    const std::size_t tab = line.rfind('\t');
    if (tab == std::string_view::npos) return std::nullopt;
    const std::string_view body = line.substr(0, tab);
    if (line.substr(tab + 1) != LineChecksum(body)) return std::nullopt;
    return body;
}

class Reader {
public:
    Reader(std::string_view text, const std::string& path) : text_(text), path_(path) {}

    JournalRecord Read() {
        // A line cut off by a crash or a full disk is no record: the
        // journal holds good up to the line before it.
        const std::size_t whole = text_.rfind('\n') + 1;
        record_.cutOff = whole < text_.size();
        record_.wholeLength = whole;
        // Most lines are renames.
        record_.renames.reserve(static_cast<std::size_t>(
            std::count(text_.begin(), text_.begin() + static_cast<std::ptrdiff_t>(whole), '\n')));
        std::size_t at = 0;
        try {
            // A journal of a run that a crash cut before its head was whole
            // says nothing: no run began.
            if (whole > 0 && !text_.starts_with(std::string(journal::kMagic) + "\t")) {
                throw Damaged{TextOf(CoreText::NoJournalOfOurs)};
            }
            for (; at < whole; at = text_.find('\n', at) + 1) {
                ++lineNumber_;
                std::string_view line = text_.substr(at, text_.find('\n', at) - at);
                if (!Version3OnFirstLine(line)) {
                    if (checksummed_ && !TakeChecksum(line, at, whole)) break;
                }
                Take(FieldsOf(line));
            }
            // Without its command the head was cut by a crash before the run
            // announced anything: no run began.
        } catch (const Damaged& damaged) {
            record_.damage =
                JournalDamage{std::max<std::size_t>(lineNumber_, 1), damaged.what, at, false};
        }
        // A batch that damage cut was whole on the disk once: whether its
        // renames happened, the disk tells. One that a crash cut never began.
        if (!record_.damage) CloseTornBatch();
        record_.readable = commandSeen_;
        if (record_.undos.empty()) record_.runRenames = record_.renames.size();
        if (Version1()) record_.renamed = record_.runRenames;
        return std::move(record_);
    }

private:
    [[noreturn]] void Fail(const std::string& what) const { throw Damaged{what}; }

    // The first line of version 3 carries its checksum too; it tells that
    // every line does.
    bool Version3OnFirstLine(std::string_view& line) {
        if (lineNumber_ != 1) return false;
        const std::optional<std::string_view> body = Checked(line);
        if (!body || FieldsOf(*body).size() != 2 || FieldsOf(*body)[1] != journal::kVersion) {
            return false;
        }
        checksummed_ = true;
        line = *body;
        return true;
    }

    // Strips the line's checksum; false where it fails and only lines that
    // fail follow to the end: the tail a crash left, which is left out.
    bool TakeChecksum(std::string_view& line, std::size_t at, std::size_t whole) {
        if (const std::optional<std::string_view> body = Checked(line)) {
            line = *body;
            return true;
        }
        for (std::size_t next = text_.find('\n', at) + 1; next < whole;
             next = text_.find('\n', next) + 1) {
            if (Checked(text_.substr(next, text_.find('\n', next) - next))) {
                Fail(TextOf(CoreText::ChecksumWrong));
            }
        }
        record_.cutOff = true;
        record_.wholeLength = at;
        return false;
    }

    void ExpectFields(const Fields& fields, std::size_t least, std::size_t most) const {
        if (fields.size() < least || fields.size() > most) Fail(TextOf(CoreText::WrongFieldCount));
    }
    void ExpectFields(const Fields& fields, std::size_t count) const {
        ExpectFields(fields, count, count);
    }

    std::size_t Number(std::string_view field) const {
        std::size_t value = 0;
        const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
        if (field.empty() || error != std::errc() || end != field.data() + field.size()) {
            Fail(TextOf(CoreText::NotANumber, {Quoted(field)}));
        }
        return value;
    }

    int Status(std::string_view field) const {
        const std::size_t status = Number(field);
        if (status > 255) Fail(TextOf(CoreText::NotAnExitStatus, {Quoted(field)}));
        return static_cast<int>(status);
    }

    std::string Bytes(std::string_view field) const {
        std::optional<std::string> value = UnescapeName(field);
        if (!value) Fail(TextOf(CoreText::BadEscape));
        return std::move(*value);
    }

    std::string BareName(std::string_view field) const {
        std::string name = Bytes(field);
        if (name.empty() || name == "." || name == ".." ||
            name.find(os::FolderSeparator()) != std::string::npos ||
            name.find('/') != std::string::npos || name.find('\0') != std::string::npos) {
            Fail(TextOf(CoreText::NotABareNameField, {Quoted(field)}));
        }
        return name;
    }

    std::string AbsolutePath(std::string_view field) const {
        std::string path = Bytes(field);
        if (!std::filesystem::path(path).is_absolute() || path.find('\0') != std::string::npos) {
            Fail(TextOf(CoreText::NotAnAbsolutePath, {Quoted(field)}));
        }
        return path;
    }

    // Whether a record of this kind after a batch that is not whole tells
    // that a crash cut the batch: any record the journal writes but a rename.
    static bool EndsABatch(std::string_view keyword) {
        for (const std::string_view record :
             {journal::kBatch, journal::kNotDone, journal::kClaim, journal::kRemoved,
              journal::kIndexWritten, journal::kEnd, journal::kUndo, journal::kLineBack,
              journal::kUndoEnd, journal::kKept, journal::kDamaged}) {
            if (keyword == record) return true;
        }
        return false;
    }

    // Nothing of a batch that is not whole was carried out: its renames
    // begin only once all its lines are on the disk. A crash left it so; the
    // journal goes on after it (an undo appended), and every reader passes
    // over it alike.
    void CloseTornBatch() {
        if (batchLeft_ == 0) return;
        for (std::size_t i = batchStart_; i < record_.renames.size(); ++i) {
            record_.renames[i].known = RenameKnown::NotDone;
        }
        batchLeft_ = 0;
    }

    bool Version1() const { return record_.version == journal::kVersion1; }
    bool Version2() const { return record_.version == journal::kVersion2; }
    bool InUndo() const { return !record_.undos.empty(); }

    void Take(const Fields& fields) {
        const std::string_view keyword = fields[0];
        if (batchLeft_ > 0 && EndsABatch(keyword)) CloseTornBatch();
        if (lineNumber_ == 1) {
            ExpectFields(fields, 2);
            if (fields[1] != journal::kVersion2 && fields[1] != journal::kVersion1 &&
                !checksummed_) {
                Fail(TextOf(CoreText::UnknownVersion, {fields[1]}));
            }
            record_.version = std::string(fields[1]);
        } else if (keyword == journal::kStarted) {
            ExpectFields(fields, 3);
            record_.started = std::string(fields[1]);
            record_.program = std::string(fields[2]);
        } else if (keyword == journal::kCommand) {
            TakeCommand(fields);
        } else if (keyword == journal::kIndex) {
            TakeIndex(fields);
        } else if (keyword == journal::kFolder) {
            TakeFolder(fields);
        } else if (keyword == journal::kBatch) {
            ExpectFields(fields, 2);
            batchLeft_ = Number(fields[1]);
            batchStart_ = record_.renames.size();
        } else if (keyword == journal::kRename) {
            TakeRename(fields);
        } else if (keyword == journal::kMove && !Version1()) {
            TakeMove(fields);
        } else if (keyword == journal::kNotDone) {
            TakeNotDone(fields);
        } else if (keyword == journal::kClaim && !Version1()) {
            TakeClaims(fields);
        } else if (keyword == journal::kRemoved) {
            TakeRemoved(fields);
        } else if (keyword == journal::kIndexWritten) {
            ExpectFields(fields, 3);
            record_.indexWrites.push_back(
                {Number(fields[1]), std::string(fields[2]), record_.linesBack.size()});
        } else if (keyword == journal::kEnd) {
            ExpectFields(fields, 2, 3);
            if (InUndo()) Fail(TextOf(CoreText::EndAfterUndo));
            record_.endStatus = Status(fields[1]);
            if (fields.size() == 3) record_.renamed = Number(fields[2]);
        } else if (keyword == journal::kUndo) {
            ExpectFields(fields, 3);
            if (record_.undos.empty()) record_.runRenames = record_.renames.size();
            record_.undos.push_back(
                {std::string(fields[1]), std::string(fields[2]), {}, 0, record_.renames.size()});
        } else if (keyword == journal::kLineBack) {
            ExpectFields(fields, 2);
            TakeLineBack(Number(fields[1]));
        } else if (keyword == journal::kUndoEnd) {
            ExpectFields(fields, 3);
            if (!InUndo()) Fail(TextOf(CoreText::EndWithoutUndo));
            record_.undos.back().status = Status(fields[1]);
            record_.undos.back().restored = Number(fields[2]);
        } else if (keyword == journal::kKept) {
            ExpectFields(fields, 2);
            record_.kept = true;
        } else if (keyword == journal::kDamaged && checksummed_) {
            ExpectFields(fields, 3);
            record_.damage = JournalDamage{Number(fields[1]), Bytes(fields[2]), 0, true};
        } else if (keyword == journal::kUndone && Version1()) {
            TakeUndone(fields);
        } else if (keyword == journal::kIndexRestored && Version1()) {
            ExpectFields(fields, 1);
            for (std::size_t i = 0; i < record_.removed.size(); ++i) TakeLineBack(i, true);
        } else {
            Fail(TextOf(CoreText::UnknownRecord, {Quoted(keyword)}));
        }
    }

    void TakeCommand(const Fields& fields) {
        ExpectFields(fields, 2);
        if (commandSeen_) Fail(TextOf(CoreText::SecondCommand));
        const std::optional<PlanKind> mode = ModeNamed(fields[1]);
        if (!mode) Fail(TextOf(CoreText::UnknownCommand, {Quoted(fields[1])}));
        record_.mode = *mode;
        commandSeen_ = true;
    }

    void TakeIndex(const Fields& fields) {
        ExpectFields(fields, 2);
        if (record_.mode != PlanKind::CacheRestore || record_.indexPath) {
            Fail(TextOf(CoreText::IndexOutOfPlace));
        }
        record_.indexPath = AbsolutePath(fields[1]);
    }

    void TakeFolder(const Fields& fields) {
        ExpectFields(fields, 3, checksummed_ ? 4 : 3);
        if (Number(fields[1]) != record_.folders.size() + 1) {
            Fail(TextOf(CoreText::FoldersOutOfOrder));
        }
        std::string path = AbsolutePath(fields[2]);
        if (path.back() != os::FolderSeparator()) Fail(TextOf(CoreText::FolderWithoutSeparator));
        record_.folders.push_back(std::move(path));
        std::optional<std::uint64_t> volume;
        if (fields.size() > 3 && !(volume = ParseVolume(fields[3]))) {
            Fail(TextOf(CoreText::NotAVolumeIdentity, {Quoted(fields[3])}));
        }
        record_.volumes.push_back(volume);
    }

    // A folder's number as a rename line gives it, counted from 0.
    std::size_t FolderNumber(std::string_view field) const {
        const std::size_t folder = Number(field);
        if (folder == 0 || folder > record_.folders.size()) Fail(TextOf(CoreText::UnknownFolder));
        return folder - 1;
    }

    void TakeRename(const Fields& fields) {
        ExpectFields(fields, 5, 7);
        JournalRename rename;
        rename.folder = rename.into = FolderNumber(fields[2]);
        rename.from = BareName(fields[3]);
        rename.to = BareName(fields[4]);
        TakeAnnounced(std::move(rename), fields, 5);
    }

    void TakeMove(const Fields& fields) {
        ExpectFields(fields, 6, 8);
        JournalRename move;
        move.folder = FolderNumber(fields[2]);
        move.from = BareName(fields[3]);
        move.into = FolderNumber(fields[4]);
        move.to = BareName(fields[5]);
        TakeAnnounced(std::move(move), fields, 6);
    }

    // The number of a rename or move line, and the optional fields from
    // `optional` on: the file's identity, then the claim.
    void TakeAnnounced(JournalRename rename, const Fields& fields, std::size_t optional) {
        rename.number = Number(fields[1]);
        if (rename.number < record_.nextNumber) {
            Fail(TextOf(CoreText::RenamesOutOfOrder));
        }
        for (std::size_t f = optional; f < fields.size(); ++f) {
            if (fields[f] == journal::kClaimField && f + 1 == fields.size()) {
                rename.claim = true;
            } else if (f == optional && (rename.identity = ParseIdentity(fields[f]))) {
                continue;
            } else {
                Fail(TextOf(CoreText::NotAFileIdentity, {Quoted(fields[f])}));
            }
        }
        // Version 1 wrote a run's rename once it was done.
        if (Version1() && !InUndo()) rename.known = RenameKnown::Done;
        if (batchLeft_ > 0) --batchLeft_;
        record_.nextNumber = rename.number + 1;
        record_.renames.push_back(std::move(rename));
    }

    // The renames of these numbers, which must all be in the journal.
    JournalRename* Numbered(std::size_t number) {
        const auto found = std::lower_bound(
            record_.renames.begin(), record_.renames.end(), number,
            [](const JournalRename& rename, std::size_t n) { return rename.number < n; });
        if (found == record_.renames.end() || found->number != number) {
            Fail(TextOf(CoreText::NoRenameNumbered, {std::to_string(number)}));
        }
        return &*found;
    }

    // Renames N to N + COUNT - 1 that go into the folder of rename N take
    // their new names through claims.
    void TakeClaims(const Fields& fields) {
        ExpectFields(fields, 3);
        JournalRename* first = Numbered(Number(fields[1]));
        const std::size_t last = first->number + Number(fields[2]);
        const JournalRename* end = record_.renames.data() + record_.renames.size();
        for (JournalRename* rename = first; rename != end && rename->number < last; ++rename) {
            if (rename->into == first->into) rename->claim = true;
        }
    }

    void TakeNotDone(const Fields& fields) {
        ExpectFields(fields, 3);
        const std::size_t first = Number(fields[1]);
        const std::size_t count = Number(fields[2]);
        if (count == 0) Fail(TextOf(CoreText::NoRenames));
        JournalRename* rename = Numbered(first);
        JournalRename* end = record_.renames.data() + record_.renames.size();
        for (std::size_t k = 0; k < count; ++k, ++rename) {
            if (rename == end || rename->number != first + k) {
                Fail(TextOf(CoreText::NoRenameNumbered, {std::to_string(first + k)}));
            }
            rename->known = RenameKnown::NotDone;
        }
    }

    void TakeRemoved(const Fields& fields) {
        ExpectFields(fields, 3);
        if (!record_.indexPath) Fail(TextOf(CoreText::IndexLineWithoutIndex));
        RemovedIndexLine line{Number(fields[1]), Bytes(fields[2])};
        if (line.bytes.empty()) Fail(TextOf(CoreText::EmptyIndexLine));
        if (!record_.removed.empty() &&
            line.offset < record_.removed.back().offset + record_.removed.back().bytes.size()) {
            Fail(TextOf(CoreText::IndexLinesOverlap));
        }
        record_.removed.push_back(std::move(line));
        back_.push_back(false);
    }

    void TakeLineBack(std::size_t offset) {
        const auto found = std::lower_bound(
            record_.removed.begin(), record_.removed.end(), offset,
            [](const RemovedIndexLine& line, std::size_t at) { return line.offset < at; });
        if (found == record_.removed.end() || found->offset != offset) {
            Fail(TextOf(CoreText::NoIndexLineAt, {std::to_string(offset)}));
        }
        TakeLineBack(static_cast<std::size_t>(found - record_.removed.begin()), false);
    }

    // A line may be marked again: an undo cut short after its marks, before
    // its rewrite, is finished by the next, which marks the line once more.
    // Which lines the index holds, the index itself tells (LinesMissing).
    void TakeLineBack(std::size_t line, bool again) {
        if (back_[line] && again) return;
        back_[line] = true;
        record_.linesBack.push_back(line);
    }

    // Version 1: the rename that reversed rename N, done. It takes the next
    // number, as it would have had in an undo of version 2.
    void TakeUndone(const Fields& fields) {
        ExpectFields(fields, 2);
        const JournalRename undone = *Numbered(Number(fields[1]));
        if (record_.undos.empty()) {
            record_.runRenames = record_.renames.size();
            record_.undos.push_back({{}, {}, {}, 0, record_.renames.size()});
        }
        record_.renames.push_back({record_.nextNumber++, undone.folder, undone.to, undone.from,
                                   undone.folder, RenameKnown::Done, {}});
    }

    std::string_view text_;
    const std::string& path_;
    std::size_t lineNumber_ = 0;
    bool commandSeen_ = false;
    bool checksummed_ = false;  // version 3: every line ends with its checksum
    std::size_t batchLeft_ = 0;   // rename lines still to come in the batch
    std::size_t batchStart_ = 0;  // the batch's first rename
    std::vector<bool> back_;      // by removed line
    JournalRecord record_;
};

std::string HexDigits(std::uint64_t value) {
    char text[16];
    char* end = std::to_chars(text, text + sizeof text, value, 16).ptr;
    return std::string(text, static_cast<std::size_t>(end - text));
}

}  // namespace

std::string IdentityText(const FileFingerprint& identity) {
    const std::uint64_t parts[] = {identity.identity.volume, identity.identity.file, identity.size,
                                   static_cast<std::uint64_t>(identity.modified)};
    std::string text;
    for (std::size_t i = 0; i < (identity.stamped ? 4 : 2); ++i) {
        if (i > 0) text += '-';
        text += HexDigits(parts[i]);
    }
    return text;
}

std::string VolumeText(std::uint64_t volume) {
    return std::string(journal::kVolumePrefix) + HexDigits(volume);
}

std::optional<std::uint64_t> ParseVolume(std::string_view text) {
    if (!text.starts_with(journal::kVolumePrefix)) return std::nullopt;
    text.remove_prefix(journal::kVolumePrefix.size());
    std::uint64_t volume = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), volume, 16);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return volume;
}

std::optional<FileFingerprint> ParseIdentity(std::string_view text) {
    std::uint64_t parts[4] = {};
    std::size_t count = 0;
    for (;;) {
        const std::size_t dash = text.find('-');
        const std::string_view part = text.substr(0, dash);
        if (count == 4 || part.empty()) return std::nullopt;
        const auto [end, error] =
            std::from_chars(part.data(), part.data() + part.size(), parts[count++], 16);
        if (error != std::errc() || end != part.data() + part.size()) return std::nullopt;
        if (dash == std::string_view::npos) break;
        text.remove_prefix(dash + 1);
    }
    if (count != 2 && count != 4) return std::nullopt;
    return FileFingerprint{{parts[0], parts[1]}, parts[2], static_cast<std::int64_t>(parts[3]),
                           count == 4};
}

JournalRecord ParseJournal(std::string_view text, const std::string& path) {
    return Reader(text, path).Read();
}

std::string LineChecksum(std::string_view line) {
    const std::uint64_t hash = Fnv1a(line);
    std::string checksum = HexText(static_cast<std::uint32_t>(hash ^ (hash >> 32)), 9);
    checksum.front() = '#';
    return checksum;
}

std::string DamageText(const std::string& path, const JournalDamage& damage) {
    return TextOf(CoreText::JournalDamaged, {path, std::to_string(damage.line), damage.what});
}

JournalRecord ReadJournal(const std::string& path, FileSystem& fileSystem) {
    std::string text;
    if (!fileSystem.Journals().Read(path, text)) throw CannotOpenFileError(path);
    return ParseJournal(text, path);
}

}  // namespace velloran
