#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/journal/journal_record.h"
#include "core/os/file_system.h"
#include "core/plan/cache_index.h"
#include "core/plan/rename_plan.h"
#include "core/run/executor.h"

// Writing a journal (journal_format.h): a run's, or an undo's added to it.
namespace velloran {

// What a new journal says of its run before the first rename.
struct JournalHead {
    PlanKind mode = PlanKind::RenameByNumber;
    std::string_view program;              // journal::kFromCommandLine or kFromWindow
    std::optional<std::string> indexPath;  // cache: absolute
    std::vector<std::string> folders;      // absolute, ending in the separator
    // By folder: the identity of its file system (FolderHandle::VolumeIdentity),
    // where one was had.
    std::vector<std::optional<std::uint64_t>> volumes = {};
};

// The FNV-1a hash of the bytes as 16 hex digits: how a journal recognises
// the index text it left.
std::string TextHash(std::string_view bytes);

// A journal open for writing, one line at a time. The lines gather in
// memory; Flush hands them to the system (so that a kill leaves them in the
// file), Sync also puts them on the disk (so that a power cut does). Once a
// write fails, nothing more is written: the file never goes on after a gap.
class RunJournal {
public:
    // A new journal, made exclusively through the file system's journals,
    // with its head. Raises RunError when the file exists ("gibt es schon")
    // or cannot be made.
    static std::unique_ptr<RunJournal> Create(const std::string& path, const JournalHead& head,
                                              FileSystem& fileSystem);
    // The same, but null when a file bears the name already.
    static std::unique_ptr<RunJournal> CreateUnlessTaken(const std::string& path,
                                                         const JournalHead& head,
                                                         FileSystem& fileSystem);

    RunJournal(std::unique_ptr<JournalFile> file, std::string path);

    const std::string& Path() const { return path_; }
    bool Failed() const { return failed_; }

    // Which journal folder (counted from 1) each of the plan's folders is,
    // and the number the first announced rename takes: what Announce writes.
    void UseFolders(std::vector<std::size_t> journalFolders, std::size_t firstNumber);

    // The executor's renames, announced from its number `first` on: a batch
    // line and a rename line each, put on the disk before any is done.
    bool Announce(std::size_t first, const std::vector<RenameStep>& steps);
    void NotDone(std::size_t first, std::size_t count);
    // The executor's renames from `number` on, `count` of them, take their
    // new names through claims where they go into the folder of the first:
    // on the disk before its claim is made.
    bool AnnounceClaims(std::size_t number, std::size_t count);

    // Cache: the lines the index loses and the index it will be, on the disk
    // before the index is rewritten.
    bool IndexRewriting(const CacheIndex& index, const std::vector<IndexLineSpan>& removed,
                        std::string_view newText);
    void End(int status, std::size_t renamed);

    // An undo: its beginning, the removed lines it puts back (before the
    // index is rewritten), and its end.
    void BeginUndo(std::string_view program);
    bool LinesBack(const std::vector<std::size_t>& offsets, std::string_view newText);
    void EndUndo(int status, std::size_t restored);
    // An interrupted run stays as it is.
    void Keep();
    // The journal was cut at a damaged line, so that an undo of what stands
    // before it can go on: the mark of the damage stays.
    void Damaged(const JournalDamage& damage);
    // Whether each line gets its checksum: in journals of this version, not
    // in the older ones that an undo goes on in.
    void WriteChecksums(bool on) { checksums_ = on; }

    // Cuts the file to its first `length` bytes.
    bool CutTo(std::size_t length);
    // Writes on after a write or sync that failed (room freed since, or a
    // passing fault), as the record read from the file now shows it: a
    // torn tail goes first (J3). False when the journal still fails.
    bool Resume(const JournalRecord& record);
    // Sets room aside on the disk for `bytes` more (JournalFile::Reserve).
    SystemError Reserve(std::uint64_t bytes) { return file_->Reserve(bytes); }

    bool Flush();
    bool Sync();

private:
    void Line(std::initializer_list<std::string_view> fields);
    void Line(const std::vector<std::string>& fields);
    void EndLine(std::size_t start);

    std::unique_ptr<JournalFile> file_;
    std::string path_;
    std::string pending_;
    bool failed_ = false;
    bool checksums_ = true;
    std::vector<std::size_t> folders_;
    std::size_t firstNumber_ = 1;
};

// An existing journal opened to add to it (an undo, a mark), and what it
// holds, read once its lock is taken. A last line that was cut off is cut
// away first, so that the next line starts a line of its own.
struct OpenedJournal {
    std::unique_ptr<RunJournal> journal;
    JournalRecord record;
};

// Raises RunError when another program writes the journal now, or it is no
// journal of ours, and CannotOpenFileError when it cannot be opened or read.
OpenedJournal OpenJournalToAdd(const std::string& path, FileSystem& fileSystem);

}  // namespace velloran
