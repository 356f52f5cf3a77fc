/*
 * Turns the events of a run or an undo into tab-separated lines, which pass through three stages:
 * Line gathers them in pending_, Flush appends them to the file, Sync puts them on the disk. The
 * calls that announce a change (Announce, AnnounceClaims, IndexRewriting, LinesBack) end in Sync
 * and return whether the lines got there. They share failed_, which stays set until Resume clears
 * it. UseFolders has to come before Announce, which looks up folder numbers in its table.
 * CreateUnlessTaken begins a new journal; OpenJournalToAdd takes up an existing one and first cuts
 * off what cannot be read.
 */
#include "core/journal/run_journal.h"

#include <utility>

#include "core/core_texts.h"
#include "core/errors.h"
#include "core/journal/journal_format.h"
#include "core/journal/journal_time.h"
#include "core/text/fnv1a.h"
#include "core/text/hex.h"
#include "core/text/name_escape.h"

namespace velloran {

std::string TextHash(std::string_view bytes) {
    return HexText(Fnv1a(bytes), 16);
}

namespace {

// Null only when CreateNew finds the name taken and `taken` is asked.
std::unique_ptr<JournalFile> Open(JournalFiles& files, const std::string& path,
                                  JournalOpening how, bool* taken = nullptr) {
    JournalOpenFailure failure = JournalOpenFailure::None;
    std::unique_ptr<JournalFile> file = files.Open(path, how, failure);
    if (file) return file;
    // A caller that passes no `taken` gets the JournalExists error from the switch below instead.
    if (taken != nullptr && failure == JournalOpenFailure::Exists) {
        *taken = true;
        return nullptr;
    }
    switch (failure) {
        case JournalOpenFailure::Exists:
            throw RunError(TextOf(CoreText::JournalExists, {path}));
        case JournalOpenFailure::InUse:
            throw RunError(TextOf(CoreText::JournalInUse, {path}));
        case JournalOpenFailure::None:
        case JournalOpenFailure::CannotOpen:
            break;
    }
    // Failures without a text of their own are told apart by what was attempted: making a file or
    // opening one.
    if (how == JournalOpening::CreateNew) throw CannotCreateFileError(path);
    throw CannotOpenFileError(path);
}

}  // namespace

std::unique_ptr<RunJournal> RunJournal::Create(const std::string& path, const JournalHead& head,
                                               FileSystem& fileSystem) {
    std::unique_ptr<RunJournal> journal = CreateUnlessTaken(path, head, fileSystem);
    if (!journal) throw RunError(TextOf(CoreText::JournalExists, {path}));
    return journal;
}

std::unique_ptr<RunJournal> RunJournal::CreateUnlessTaken(const std::string& path,
                                                          const JournalHead& head,
                                                          FileSystem& fileSystem) {
    bool taken = false;
    std::unique_ptr<JournalFile> file =
        Open(fileSystem.Journals(), path, JournalOpening::CreateNew, &taken);
    // Null means only that the name is taken; Open raises an error for every other failure.
    if (!file) return nullptr;
    auto journal = std::make_unique<RunJournal>(std::move(file), path);
    journal->Line({journal::kMagic, journal::kVersion});
    journal->Line({journal::kStarted, UtcTimeText(SecondsNow()), head.program});
    journal->Line({journal::kCommand, ModeName(head.mode)});
    if (head.indexPath) journal->Line({journal::kIndex, EscapeName(*head.indexPath)});
    for (std::size_t i = 0; i < head.folders.size(); ++i) {
        std::vector<std::string> fields = {std::string(journal::kFolder), std::to_string(i + 1),
                                           EscapeName(head.folders[i])};
        // The list of volumes may be shorter than that of the folders or have gaps; such a
        // folder's line ends after its name.
        if (i < head.volumes.size() && head.volumes[i]) {
            fields.push_back(VolumeText(*head.volumes[i]));
        }
        journal->Line(fields);
    }
    // The head goes to the disk with the first batch; a run that renames
    // nothing needs it no sooner than its end.
    if (!journal->Flush()) throw CannotCreateFileError(path);
    return journal;
}

RunJournal::RunJournal(std::unique_ptr<JournalFile> file, std::string path)
    : file_(std::move(file)), path_(std::move(path)) {}

void RunJournal::Line(std::initializer_list<std::string_view> fields) {
    // pending_ may still hold earlier lines, so the start of this one is remembered for its
    // checksum.
    const std::size_t start = pending_.size();
    bool first = true;
    for (const std::string_view field : fields) {
        if (!first) pending_ += '\t';
        pending_ += field;
        first = false;
    }
    EndLine(start);
}

void RunJournal::Line(const std::vector<std::string>& fields) {
    const std::size_t start = pending_.size();
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) pending_ += '\t';
        pending_ += fields[i];
    }
    EndLine(start);
}

// Every line carries the checksum of its bytes: a line that damage changed
// is found, not obeyed.
void RunJournal::EndLine(std::size_t start) {
    if (checksums_) {
        // Covers the fields and the tabs between them, but neither the tab before the checksum nor
        // the line break.
        const std::string checksum = LineChecksum(std::string_view(pending_).substr(start));
        pending_.append(1, '\t').append(checksum);
    }
    pending_.append(1, '\n');
}

bool RunJournal::Flush() {
    if (failed_) return false;
    // With nothing pending this succeeds without touching the file.
    failed_ = !pending_.empty() && !file_->Append(pending_);
    // Dropped after a failed write too, so that these lines cannot turn up later behind a gap.
    pending_.clear();
    return !failed_;
}

bool RunJournal::Sync() {
    if (!Flush()) return false;
    failed_ = !file_->Sync();
    return !failed_;
}

// Pending lines are written before the cut, so `length` counts from the start of the file with
// them in it.
bool RunJournal::CutTo(std::size_t length) {
    if (!Flush()) return false;
    failed_ = !file_->CutTo(length);
    return !failed_;
}

bool RunJournal::Resume(const JournalRecord& record) {
    // Cleared before CutTo, whose Flush would otherwise refuse at once. Lines gathered since the
    // failure are dropped, so the caller has to write again what should still stand in the
    // journal.
    failed_ = false;
    pending_.clear();
    return !record.cutOff || CutTo(record.wholeLength);
}

void RunJournal::UseFolders(std::vector<std::size_t> journalFolders, std::size_t firstNumber) {
    folders_ = std::move(journalFolders);
    firstNumber_ = firstNumber;
}

bool RunJournal::Announce(std::size_t first, const std::vector<RenameStep>& steps) {
    Line({journal::kBatch, std::to_string(steps.size())});
    // The executor counts from 0, the journal from firstNumber_: with firstNumber_ 11 and `first`
    // 3, the steps are numbered 14, 15 and so on. An undo's renames thus take numbers after those
    // already in the journal.
    std::size_t number = firstNumber_ + first;
    for (const RenameStep& step : steps) {
        std::vector<std::string> fields;
        // Only a step that changes folder names two of them; folders_ turns the plan's index into
        // the journal's folder number.
        if (step.into != step.folder) {
            fields = {std::string(journal::kMove), std::to_string(number++),
                      std::to_string(folders_[step.folder]), EscapeName(step.from),
                      std::to_string(folders_[step.into]), EscapeName(step.to)};
        } else {
            fields = {std::string(journal::kRename), std::to_string(number++),
                      std::to_string(folders_[step.folder]), EscapeName(step.from),
                      EscapeName(step.to)};
        }
        // Both of these fields are optional and come last, identity before claim, so the fields
        // ahead of them keep their places.
        if (step.identity) fields.push_back(IdentityText(*step.identity));
        if (step.claim) fields.emplace_back(journal::kClaimField);
        Line(fields);
    }
    return Sync();
}

bool RunJournal::AnnounceClaims(std::size_t number, std::size_t count) {
    Line({journal::kClaim, std::to_string(firstNumber_ + number), std::to_string(count)});
    return Sync();
}

// Only gathers the line, which reaches the file with the next Flush or Sync. With firstNumber_ 1,
// `first` 4 and `count` 2 it names the renames 5 and 6.
void RunJournal::NotDone(std::size_t first, std::size_t count) {
    Line({journal::kNotDone, std::to_string(firstNumber_ + first), std::to_string(count)});
}

bool RunJournal::IndexRewriting(const CacheIndex& index, const std::vector<IndexLineSpan>& removed,
                                std::string_view newText) {
    const std::string_view text = index.file.text;
    for (const IndexLineSpan& span : removed) {
        // The offset counts in the index text before the rewrite, and the saved text includes the
        // line's own break, so that the line can go back exactly as it was.
        Line({journal::kRemoved, std::to_string(span.offset),
              EscapeName(text.substr(span.offset, span.length + span.breakLength))});
    }
    Line({journal::kIndexWritten, std::to_string(newText.size()), TextHash(newText)});
    return Sync();
}

void RunJournal::End(int status, std::size_t renamed) {
    Line({journal::kEnd, std::to_string(status), std::to_string(renamed)});
    // The result is not returned; a caller that needs it asks Failed afterwards.
    Sync();
}

void RunJournal::BeginUndo(std::string_view program) {
    Line({journal::kUndo, UtcTimeText(SecondsNow()), program});
    // Handed to the system only; the next Sync puts it on the disk together with what follows.
    Flush();
}

bool RunJournal::LinesBack(const std::vector<std::size_t>& offsets, std::string_view newText) {
    // An offset is enough to name a line, since its text already stands in the journal's removed
    // line with the same offset.
    for (const std::size_t offset : offsets) Line({journal::kLineBack, std::to_string(offset)});
    Line({journal::kIndexWritten, std::to_string(newText.size()), TextHash(newText)});
    return Sync();
}

void RunJournal::EndUndo(int status, std::size_t restored) {
    Line({journal::kUndoEnd, std::to_string(status), std::to_string(restored)});
    Sync();
}

void RunJournal::Damaged(const JournalDamage& damage) {
    Line({journal::kDamaged, std::to_string(damage.line), EscapeName(damage.what)});
    Flush();
}

void RunJournal::Keep() {
    Line({journal::kKept, UtcTimeText(SecondsNow())});
    Sync();
}

OpenedJournal OpenJournalToAdd(const std::string& path, FileSystem& fileSystem) {
    // Braced initialisers are evaluated from left to right: the journal is opened, and its lock
    // taken, before ReadJournal reads it. The other way round, another program could add lines
    // after the reading.
    OpenedJournal opened{std::make_unique<RunJournal>(
                             Open(fileSystem.Journals(), path, JournalOpening::Existing), path),
                         ReadJournal(path, fileSystem)};
    JournalRecord& record = opened.record;
    RunJournal& journal = *opened.journal;
    if (!record.readable) {
        throw RunError(record.damage ? DamageText(path, *record.damage)
                                     : TextOf(CoreText::NotAJournal, {path}));
    }
    // It goes on in the version it was begun in.
    journal.WriteChecksums(record.version == journal::kVersion);
    // What follows the last line that can be read goes: a tail a crash left,
    // or the damaged rest (of which a mark stays), so that every later
    // reader reads on through what is added now.
    const bool damaged = record.damage && !record.damage->cut;
    // With damage found at byte 900, the first 900 bytes stay; with only a torn last line,
    // everything up to the end of the last whole line stays.
    const std::size_t keep = damaged ? record.damage->offset : record.wholeLength;
    if ((record.cutOff || damaged) && !journal.CutTo(keep)) {
        throw RunError(TextOf(CoreText::JournalNotContinued, {path}));
    }
    // Written after the cut, so the mark stands where the damaged rest began. Journals of another
    // version are cut without one.
    if (damaged && record.version == journal::kVersion) journal.Damaged(*record.damage);
    return opened;
}

}  // namespace velloran
