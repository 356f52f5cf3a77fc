/*
 * Takes back what a journal says a run did: first the renames, then the lines removed from the
 * index. Run collects the renames not yet marked as undone, opens all their folders, reverses them
 * one by one and restores the index at the end. Each step is marked in the journal right after it
 * is done, so the disk is at most one step ahead of the marks. RestoredIndex works on text alone
 * and chooses between exact reinsertion and adding lines at the end.
 */
#include "cli/undo.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "cli/journal_writer.h"
#include "core/run/no_replace_rename.h"
#include "core/run/report.h"
#include "core/run/run_error.h"
#include "core/text/index_lines.h"

namespace velloran::cli {

namespace {

bool EndsInBreak(std::string_view text) {
    return !text.empty() && (text.back() == '\n' || text.back() == '\r');
}

std::string_view WithoutBreak(std::string_view line) {
    while (EndsInBreak(line)) line.remove_suffix(1);
    return line;
}

// The first line break of the text, for lines that had none; an index
// without one gets the system it comes from, Windows.
std::string_view LineBreakOf(std::string_view text) {
    const std::size_t at = text.find_first_of("\r\n");
    if (at == std::string_view::npos) return "\r\n";
    if (text[at] == '\r') return text.substr(at, text.substr(at).starts_with("\r\n") ? 2 : 1);
    return "\n";
}

// Each line back at its place, counted in the index as the run read it.
std::optional<std::string> Reinserted(std::string_view current, const Journal& journal) {
    // Offsets count in the index as read, so the bytes removed earlier are subtracted to find the
    // place in current. Say "A\nB\nC\n" lost "B\n" (offset 2) and "C\n" (offset 4), leaving "A\n":
    // the first goes in at 2 - 0 = 2, the second at 4 - 2 = 2, and the old text is back.
    std::string text;
    std::size_t taken = 0;          // bytes of current copied so far
    std::size_t removedBefore = 0;  // bytes of removed lines before the one at hand
    for (const RemovedIndexLine& line : journal.removed) {
        // The subtraction below is unsigned and would wrap. Offsets that are out of order or
        // beyond the text give nullopt, and RestoredIndex adds the lines at the end instead.
        if (line.offset < removedBefore) return std::nullopt;
        const std::size_t at = line.offset - removedBefore;
        if (at < taken || at > current.size()) return std::nullopt;
        text.append(current, taken, at - taken).append(line.bytes);
        taken = at;
        removedBefore += line.bytes.size();
    }
    return text.append(current, taken);
}

std::string Appended(std::string_view current, const Journal& journal) {
    // Without a zero byte find gives npos, and min turns that into the whole length.
    const std::size_t end = std::min(current.find('\0'), current.size());
    std::string text(current.substr(0, end));
    const std::vector<std::string_view> lines = SplitIndexLines(current);
    const std::set<std::string_view> present(lines.begin(), lines.end());
    const std::string_view lineBreak = LineBreakOf(text);
    for (const RemovedIndexLine& line : journal.removed) {
        // Compared without line breaks, so a line whose ending alone was changed counts as
        // present. The set is not extended here: a line removed twice comes back twice if the
        // index has none like it, and not at all if it has one.
        if (present.count(WithoutBreak(line.bytes)) > 0) continue;
        if (!text.empty() && !EndsInBreak(text)) text += lineBreak;
        text += line.bytes;
    }
    return text.append(current.substr(end));
}

}  // namespace

std::string RestoredIndex(std::string_view current, const Journal& journal) {
    // The offsets hold only for the very bytes the run left. The size is compared first, so a
    // differing length saves the hashing.
    if (journal.indexSize == current.size() && journal.indexHash == TextHash(current)) {
        if (std::optional<std::string> exact = Reinserted(current, journal)) return *exact;
    }
    return Appended(current, journal);
}

namespace {

// One undo, for a single call of Run. It keeps references to everything it is given, so those must
// outlive it.
class Undo {
public:
    Undo(const Journal& journal, JournalFile& marks, FileSystem& fileSystem, Log& log, Log& notes,
         RunObserver& observer)
        : journal_(journal),
          marks_(marks),
          fileSystem_(fileSystem),
          log_(log),
          notes_(notes),
          observer_(observer) {}

    UndoSummary Run() {
        std::vector<const JournalRename*> pending;
        // Last first, because a later rename may have taken a name that an earlier one freed.
        // After b -> c and a -> b, c can get back to b only once b is a again.
        for (auto rename = journal_.renames.rbegin(); rename != journal_.renames.rend(); ++rename) {
            if (journal_.undone.count(rename->number) == 0) pending.push_back(&*rename);
        }
        OpenFolders(pending);
        // Some thousand reports at most times: 200,000 renames give a step of 200, and fewer than
        // 2,000 give a step of 1, a report after each.
        const std::size_t step = std::max<std::size_t>(1, pending.size() / 1000);
        for (std::size_t done = 0; done < pending.size(); ++done) {
            if (observer_.CancelRequested()) {
                summary_.cancelled = true;
                summary_.notReached = pending.size() - done;
                break;
            }
            Reverse(*pending[done]);
            if ((done + 1) % step == 0) Progress(done + 1, pending.size());
        }
        // Renames left alone do not hold the index back, but a cancel does: a later undo passes
        // over the marked renames, reverses the others and then gets here.
        if (!summary_.cancelled) RestoreIndex();
        return summary_;
    }

private:
    // Every folder that still has renames to reverse, before anything is
    // touched: a journal from elsewhere, whose folders are not here, is
    // refused whole.
    void OpenFolders(const std::vector<const JournalRename*>& pending) {
        // Same indexes as journal_.folders. A folder without pending renames stays null, which is
        // fine as Reverse is called for pending ones only.
        folders_.resize(journal_.folders.size());
        for (const JournalRename* rename : pending) {
            std::unique_ptr<FolderHandle>& folder = folders_[rename->folder];
            if (folder) continue;
            folder = fileSystem_.OpenFolder(journal_.folders[rename->folder]);
            if (!folder) {
                throw RunError("Den Ordner " + journal_.folders[rename->folder] +
                               " aus dem Journal gibt es hier nicht");
            }
        }
    }

    void Reverse(const JournalRename& rename) {
        FolderHandle& folder = *folders_[rename.folder];
        const std::string path = journal_.folders[rename.folder] + rename.to;
        if (RenameWithoutReplacing(folder, rename.to, rename.from) == kNoError) {
            ReportRenamed(log_, path, rename.from);
            ++summary_.reversed;
            // The file has its old name by now, so a failed mark ends the undo with a message that
            // names the file: the journal would still list it as not undone.
            if (!marks_.WriteLine({journal::kUndone, std::to_string(rename.number)})) {
                throw RunError("Das Journal kann nicht fortgeschrieben werden; " + path +
                               " heißt wieder " + rename.from);
            }
            return;
        }
        // A failure does not stop the undo. No mark is written, so a later undo tries this rename
        // again.
        ReportNotRenamed(log_, path, rename.from);
        ++summary_.leftAlone;
        notes_.AddLogLine(path + (folder.HoldsFile(rename.to)
                                      ? " bleibt: der Name " + rename.from + " ist belegt"
                                      : " gibt es nicht mehr"));
    }

    void Progress(std::size_t done, std::size_t total) {
        observer_.Progress({done, done, total}, RunResult{});
    }

    void RestoreIndex() {
        // An index marked as restored is not touched again, even if some of its lines were taken
        // out since.
        if (!journal_.indexPath || journal_.removed.empty() || journal_.indexRestored) return;
        const IndexFile index = fileSystem_.ReadIndexFile(*journal_.indexPath);
        fileSystem_.ReplaceIndexFile(*journal_.indexPath, RestoredIndex(index.text, journal_),
                                     index.stamp);
        summary_.indexRestored = true;
        if (!marks_.WriteLine({journal::kIndexRestored})) {
            throw RunError(
                "Das Journal kann nicht fortgeschrieben werden; die Zeilen stehen wieder im Index");
        }
    }

    const Journal& journal_;
    JournalFile& marks_;
    FileSystem& fileSystem_;
    Log& log_;
    Log& notes_;
    RunObserver& observer_;
    std::vector<std::unique_ptr<FolderHandle>> folders_;
    UndoSummary summary_;
};

}  // namespace

UndoSummary UndoJournal(const Journal& journal, JournalFile& marks, FileSystem& fileSystem,
                        Log& log, Log& notes, RunObserver& observer) {
    return Undo(journal, marks, fileSystem, log, notes, observer).Run();
}

}  // namespace velloran::cli
