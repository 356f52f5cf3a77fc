#include "undo.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "index_restore.h"
#include "journal_format.h"
#include "no_replace_rename.h"
#include "run_error.h"

namespace velloran::cli {

namespace {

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

    UndoSummary run() {
        std::vector<const JournalRename*> pending;
        for (auto rename = journal_.renames.rbegin(); rename != journal_.renames.rend(); ++rename) {
            if (journal_.undone.count(rename->number) == 0) pending.push_back(&*rename);
        }
        openFolders(pending);
        const std::size_t step = std::max<std::size_t>(1, pending.size() / 1000);
        for (std::size_t done = 0; done < pending.size(); ++done) {
            if (observer_.CancelRequested()) {
                summary_.cancelled = true;
                summary_.notReached = pending.size() - done;
                break;
            }
            reverse(*pending[done]);
            if ((done + 1) % step == 0) progress(done + 1, pending.size());
        }
        if (!summary_.cancelled) restoreIndex();
        return summary_;
    }

private:
    // Every folder that still has renames to reverse, before anything is
    // touched: a journal from elsewhere, whose folders are not here, is
    // refused whole.
    void openFolders(const std::vector<const JournalRename*>& pending) {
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

    void reverse(const JournalRename& rename) {
        FolderHandle& folder = *folders_[rename.folder];
        const std::string path = journal_.folders[rename.folder] + rename.to;
        log_.AddLogLine(path);
        if (RenameWithoutReplacing(folder, rename.to, rename.from)) {
            log_.AddLogLine("===> " + rename.from);
            ++summary_.reversed;
            if (!marks_.WriteLine({journal::kUndone, std::to_string(rename.number)})) {
                throw RunError("Das Journal kann nicht fortgeschrieben werden; " + path +
                               " heißt wieder " + rename.from);
            }
            return;
        }
        log_.AddLogLine("couldnt be renamed to");
        log_.AddLogLine(rename.from);
        ++summary_.leftAlone;
        notes_.AddLogLine(path + (folder.HoldsFile(rename.to)
                                      ? " bleibt: der Name " + rename.from + " ist belegt"
                                      : " gibt es nicht mehr"));
    }

    void progress(std::size_t done, std::size_t total) {
        observer_.Progress({done, done, total}, RunResult{});
    }

    void restoreIndex() {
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
    return Undo(journal, marks, fileSystem, log, notes, observer).run();
}

}  // namespace velloran::cli
