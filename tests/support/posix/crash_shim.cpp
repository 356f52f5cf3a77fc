// A library for LD_PRELOAD that counts the system calls with which a program
// changes anything on disk, and crashes it (SIGKILL on itself) right after
// a chosen one: the crash tests start velloran-cli with it. Only the tests
// build and use it; its settings come from the environment, which only this
// library reads:
//
//   VELLORAN_SHIM_TRACE=FILE           one line per counted call is appended:
//                                      "K<TAB>CALL<TAB>NAME[<TAB>NAME]<TAB>RESULT",
//                                      and "<TAB>unsynced" where a journal
//                                      then holds bytes not yet synced;
//                                      lines starting with "#" are notes
//   VELLORAN_SHIM_CRASH_AFTER=K        dies right after the K-th counted call
//   VELLORAN_SHIM_POWER_CUT_AT=P       the power fails right after the P-th
//                                      counted call after which a journal
//                                      holds unsynced bytes: every journal
//                                      loses the bytes written after its
//                                      last sync, and the program dies
//   VELLORAN_SHIM_TEAR_WRITE=J         the J-th write to a journal puts only
//                                      the first half of its bytes, then dies
//   VELLORAN_SHIM_CUT_JOURNAL_AT=B     the write that would take a journal
//                                      beyond its B-th byte puts only the
//                                      bytes up to it, then dies: the journal
//                                      ends at byte B, wherever B falls
//   VELLORAN_SHIM_FAIL_CALL=K:ERRNO    the K-th counted call is not made and
//                                      fails with ERRNO
//   VELLORAN_SHIM_FAIL_RENAME_TO=NAME:ERRNO
//                                      the first rename onto NAME (a bare
//                                      name) is not made and fails with ERRNO
//
// Counted: an open that may create or write (the journal's creation and
// opening, a claim of a new name), mkostemp and mkstemp, write and pwrite to
// a file opened so, fsync, fdatasync, ftruncate, rename, renameat,
// renameat2, link, linkat, unlink, unlinkat, and mkdir of a folder that is
// not there yet. A journal is a file whose name ends in ".journal".
//
// The program must reach these through the dynamic linker, as velloran-cli
// does (glibc, linked dynamically; no raw syscall()).
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

namespace {

template <typename F>
F Real(F& cached, const char* name) {
    if (cached == nullptr) cached = reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
    return cached;
}

using OpenFn = int (*)(const char*, int, ...);
using OpenatFn = int (*)(int, const char*, int, ...);
using WriteFn = ssize_t (*)(int, const void*, size_t);
using PwriteFn = ssize_t (*)(int, const void*, size_t, off_t);
using FdFn = int (*)(int);
using FtruncateFn = int (*)(int, off_t);
using RenameFn = int (*)(const char*, const char*);
using RenameatFn = int (*)(int, const char*, int, const char*);
using Renameat2Fn = int (*)(int, const char*, int, const char*, unsigned);
using LinkatFn = int (*)(int, const char*, int, const char*, int);
using UnlinkFn = int (*)(const char*);
using UnlinkatFn = int (*)(int, const char*, int);
using MkdirFn = int (*)(const char*, mode_t);
using MkostempFn = int (*)(char*, int);

OpenFn realOpen;
OpenatFn realOpenat;
WriteFn realWrite;
PwriteFn realPwrite;
FdFn realFsync, realFdatasync, realClose;
FtruncateFn realFtruncate;
RenameFn realRename, realLink;
RenameatFn realRenameat;
Renameat2Fn realRenameat2;
LinkatFn realLinkat;
UnlinkFn realUnlink;
UnlinkatFn realUnlinkat;
MkdirFn realMkdir;
MkostempFn realMkostemp, realMkostemp64;

constexpr int kMostTracked = 64;

// A file the program opened to change it: a journal, the index's temporary
// file, a claim. For a journal, how much of it is on the disk: what a power
// cut would leave of it.
struct Tracked {
    int fd = -1;  // -1 once closed
    bool journal = false;
    off_t synced = 0;
    char path[PATH_MAX] = {};
};

struct Settings {
    bool ready = false;
    int trace = -1;
    long crashAfter = 0;
    long powerCutAt = 0;
    long unsyncedPoints = 0;
    long tearWrite = 0;
    long cutJournalAt = 0;
    long failCall = 0;
    int failCallErrno = 0;
    char failRenameTo[NAME_MAX + 1] = {};
    int failRenameErrno = 0;
    bool failedRename = false;
    long calls = 0;
    long journalWrites = 0;
    // Journals stay when closed: a power cut still takes their unsynced bytes.
    Tracked tracked[kMostTracked];
    int trackedCount = 0;
};

Settings& State();

long NumberFrom(const char* variable) {
    const char* text = getenv(variable);
    return text == nullptr ? 0 : strtol(text, nullptr, 10);
}

// "TEXT:ERRNO" into its two parts; false when it is not so.
bool SplitAtColon(const char* text, char* first, size_t room, int& number) {
    const char* colon = text == nullptr ? nullptr : strrchr(text, ':');
    if (colon == nullptr || static_cast<size_t>(colon - text) >= room) return false;
    memcpy(first, text, static_cast<size_t>(colon - text));
    first[colon - text] = '\0';
    number = static_cast<int>(strtol(colon + 1, nullptr, 10));
    return true;
}

void ReadSettings(Settings& state) {
    state.ready = true;
    if (const char* path = getenv("VELLORAN_SHIM_TRACE")) {
        state.trace = Real(realOpen, "open")(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    }
    state.crashAfter = NumberFrom("VELLORAN_SHIM_CRASH_AFTER");
    state.powerCutAt = NumberFrom("VELLORAN_SHIM_POWER_CUT_AT");
    state.tearWrite = NumberFrom("VELLORAN_SHIM_TEAR_WRITE");
    state.cutJournalAt = NumberFrom("VELLORAN_SHIM_CUT_JOURNAL_AT");
    char number[32];
    if (SplitAtColon(getenv("VELLORAN_SHIM_FAIL_CALL"), number, sizeof number,
                     state.failCallErrno)) {
        state.failCall = strtol(number, nullptr, 10);
    }
    SplitAtColon(getenv("VELLORAN_SHIM_FAIL_RENAME_TO"), state.failRenameTo,
                 sizeof state.failRenameTo, state.failRenameErrno);
}

Settings& State() {
    static Settings state;
    if (!state.ready) ReadSettings(state);
    return state;
}

// The trace is written with the real write, unbuffered: a kill loses nothing.
void Note(const char* text) {
    const int fd = State().trace;
    if (fd < 0) return;
    for (size_t left = strlen(text); left > 0;) {
        const ssize_t put = Real(realWrite, "write")(fd, text, left);
        if (put <= 0) return;
        text += put;
        left -= static_cast<size_t>(put);
    }
}

void Trace(long number, const char* call, const char* first, const char* second, int result,
           int error, bool unsynced = false) {
    char line[3 * PATH_MAX];
    char outcome[64];
    if (result < 0) {
        const char* name = strerrorname_np(error);
        snprintf(outcome, sizeof outcome, "%s", name != nullptr ? name : "error");
    } else {
        snprintf(outcome, sizeof outcome, "%d", result);
    }
    snprintf(line, sizeof line, "%ld\t%s\t%s%s%s\t%s%s\n", number, call,
             first != nullptr ? first : "", second != nullptr ? "\t" : "",
             second != nullptr ? second : "", outcome, unsynced ? "\tunsynced" : "");
    Note(line);
}

bool EndsWith(const char* text, const char* end) {
    const size_t length = strlen(text);
    const size_t endLength = strlen(end);
    return length >= endLength && strcmp(text + length - endLength, end) == 0;
}

const char* BareName(const char* path) {
    const char* slash = strrchr(path, '/');
    return slash != nullptr ? slash + 1 : path;
}

off_t SizeOf(int fd) {
    struct stat info {};
    return fstat(fd, &info) == 0 ? info.st_size : 0;
}

Tracked* TrackedOf(int fd) {
    Settings& state = State();
    for (int i = 0; fd >= 0 && i < state.trackedCount; ++i) {
        if (state.tracked[i].fd == fd) return &state.tracked[i];
    }
    return nullptr;
}

Tracked* JournalOf(int fd) {
    Tracked* file = TrackedOf(fd);
    return file != nullptr && file->journal ? file : nullptr;
}

// The path of a descriptor the shim did not see opened (a folder synced).
const char* PathOf(int fd, char* path, size_t room) {
    char link[64];
    snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t length = readlink(link, path, room - 1);
    path[length > 0 ? length : 0] = '\0';
    return path;
}

off_t SizeOf(const Tracked& journal) {
    if (journal.fd >= 0) return SizeOf(journal.fd);
    struct stat info {};
    return stat(journal.path, &info) == 0 ? info.st_size : 0;
}

// Whether a power failure now would take bytes from a journal.
bool JournalsHoldUnsynced() {
    Settings& state = State();
    for (int i = 0; i < state.trackedCount; ++i) {
        const Tracked& file = state.tracked[i];
        if (file.journal && SizeOf(file) > file.synced) return true;
    }
    return false;
}

// Dies as a crash does: no handler, no flush, no exit code of its own. A
// power cut first takes from each journal what was never synced.
[[noreturn]] void Die(const char* why, bool powerCut = false) {
    Settings& state = State();
    if (powerCut) {
        for (int i = 0; i < state.trackedCount; ++i) {
            Tracked& journal = state.tracked[i];
            if (!journal.journal) continue;
            const off_t length = SizeOf(journal);
            if (journal.fd >= 0) {
                Real(realFtruncate, "ftruncate")(journal.fd, journal.synced);
            } else {
                truncate(journal.path, journal.synced);
            }
            char note[PATH_MAX + 96];
            snprintf(note, sizeof note, "# power cut: %s kept %lld of %lld bytes\n", journal.path,
                     static_cast<long long>(journal.synced), static_cast<long long>(length));
            Note(note);
        }
    }
    Note(why);
    kill(getpid(), SIGKILL);
    for (;;) pause();
}

// Whether the call is the one that is to fail; then errno is set.
bool FailsOnPurpose(long number) {
    Settings& state = State();
    if (state.failCall == 0 || number != state.failCall) return false;
    errno = state.failCallErrno;
    return true;
}

bool RenameFailsOnPurpose(const char* to) {
    Settings& state = State();
    if (state.failRenameTo[0] == '\0' || state.failedRename ||
        strcmp(BareName(to), state.failRenameTo) != 0) {
        return false;
    }
    state.failedRename = true;
    errno = state.failRenameErrno;
    return true;
}

// After a counted call: the trace, and the crash where it is due.
int Counted(long number, const char* call, const char* first, const char* second, int result) {
    Settings& state = State();
    const int error = errno;
    const bool unsynced = JournalsHoldUnsynced();
    if (unsynced) ++state.unsyncedPoints;
    Trace(number, call, first, second, result, error, unsynced);
    if (state.crashAfter == number) Die("# killed\n");
    if (unsynced && state.powerCutAt == state.unsyncedPoints) Die("# killed\n", true);
    errno = error;
    return result;
}

void Track(int fd, const char* path, bool created) {
    Settings& state = State();
    if (fd < 0) return;
    Tracked* slot = nullptr;
    for (int i = 0; i < state.trackedCount && slot == nullptr; ++i) {
        if (state.tracked[i].fd < 0 && !state.tracked[i].journal) slot = &state.tracked[i];
    }
    if (slot == nullptr && state.trackedCount < kMostTracked) {
        slot = &state.tracked[state.trackedCount++];
    }
    if (slot == nullptr) return;
    slot->fd = fd;
    slot->journal = EndsWith(path, ".journal");
    // A journal that was there is taken as on the disk as it is.
    slot->synced = created ? 0 : SizeOf(fd);
    snprintf(slot->path, sizeof slot->path, "%s", path);
}

bool Changes(int flags) {
    return (flags & O_ACCMODE) != O_RDONLY || (flags & (O_CREAT | O_TRUNC)) != 0;
}

mode_t ModeOf(int flags, va_list& more) {
    return (flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE ? va_arg(more, mode_t) : 0;
}

int OpenCounted(const char* call, int folder, const char* path, int flags, mode_t mode) {
    const auto open = [&] {
        if (folder == AT_FDCWD) return Real(realOpen, "open")(path, flags, mode);
        return Real(realOpenat, "openat")(folder, path, flags, mode);
    };
    if (!Changes(flags)) return open();
    const long number = ++State().calls;
    if (FailsOnPurpose(number)) return Counted(number, call, path, nullptr, -1);
    // Whether O_CREAT made it: with O_EXCL it must have.
    const int fd = open();
    if (fd >= 0) Track(fd, path, (flags & O_EXCL) != 0);
    return Counted(number, call, path, nullptr, fd);
}

ssize_t WriteCounted(const char* call, int fd, const void* bytes, size_t count, off_t offset,
                     bool positioned) {
    Settings& state = State();
    const Tracked* file = TrackedOf(fd);
    const auto write = [&](size_t length) {
        if (!positioned) return Real(realWrite, "write")(fd, bytes, length);
        return Real(realPwrite, "pwrite")(fd, bytes, length, offset);
    };
    if (file == nullptr) return write(count);
    const long number = ++state.calls;
    if (FailsOnPurpose(number)) return Counted(number, call, file->path, nullptr, -1);
    if (file->journal && ++state.journalWrites == state.tearWrite) {
        const ssize_t put = write(count / 2);
        Trace(number, call, file->path, nullptr, static_cast<int>(put), errno);
        char note[96];
        snprintf(note, sizeof note, "# torn: journal write %ld put %lld of %zu bytes\n",
                 state.journalWrites, static_cast<long long>(put), count);
        Die(note);
    }
    if (file->journal && state.cutJournalAt > 0) {
        // The journal is opened for appending: a plain write lands at its end.
        const off_t at = positioned ? offset : SizeOf(fd);
        if (at + static_cast<off_t>(count) > state.cutJournalAt) {
            const off_t room = state.cutJournalAt > at ? state.cutJournalAt - at : 0;
            const ssize_t put = room > 0 ? write(static_cast<size_t>(room)) : 0;
            Trace(number, call, file->path, nullptr, static_cast<int>(put), errno);
            char note[96];
            snprintf(note, sizeof note, "# cut: the journal ends at byte %ld\n",
                     state.cutJournalAt);
            Die(note);
        }
    }
    const ssize_t put = write(count);
    Counted(number, call, file->path, nullptr, static_cast<int>(put));
    return put;
}

int SyncCounted(const char* call, FdFn& real, int fd) {
    const long number = ++State().calls;
    if (FailsOnPurpose(number)) return Counted(number, call, nullptr, nullptr, -1);
    const int result = Real(real, call)(fd);
    Tracked* file = TrackedOf(fd);
    if (result == 0 && file != nullptr && file->journal) file->synced = SizeOf(fd);
    char path[PATH_MAX];
    return Counted(number, call, file != nullptr ? file->path : PathOf(fd, path, sizeof path),
                   nullptr, result);
}

template <typename Call>
int RenameCounted(const char* call, const char* from, const char* to, Call real) {
    const long number = ++State().calls;
    if (FailsOnPurpose(number) || RenameFailsOnPurpose(to)) {
        return Counted(number, call, from, to, -1);
    }
    return Counted(number, call, from, to, real());
}

template <typename Call>
int PlainCounted(const char* call, const char* first, const char* second, Call real) {
    const long number = ++State().calls;
    if (FailsOnPurpose(number)) return Counted(number, call, first, second, -1);
    return Counted(number, call, first, second, real());
}

int TempCounted(const char* call, char* pattern, int flags, MkostempFn& real) {
    const long number = ++State().calls;
    if (FailsOnPurpose(number)) return Counted(number, call, pattern, nullptr, -1);
    const int fd = Real(real, call)(pattern, flags);
    Track(fd, pattern, true);
    return Counted(number, call, pattern, nullptr, fd);
}

}  // namespace

extern "C" {

int open(const char* path, int flags, ...) {
    va_list more;
    va_start(more, flags);
    const mode_t mode = ModeOf(flags, more);
    va_end(more);
    return OpenCounted("open", AT_FDCWD, path, flags, mode);
}

int open64(const char* path, int flags, ...) {
    va_list more;
    va_start(more, flags);
    const mode_t mode = ModeOf(flags, more);
    va_end(more);
    return OpenCounted("open", AT_FDCWD, path, flags | O_LARGEFILE, mode);
}

int openat(int folder, const char* path, int flags, ...) {
    va_list more;
    va_start(more, flags);
    const mode_t mode = ModeOf(flags, more);
    va_end(more);
    return OpenCounted("openat", folder, path, flags, mode);
}

int openat64(int folder, const char* path, int flags, ...) {
    va_list more;
    va_start(more, flags);
    const mode_t mode = ModeOf(flags, more);
    va_end(more);
    return OpenCounted("openat", folder, path, flags | O_LARGEFILE, mode);
}

int close(int fd) {
    if (Tracked* file = TrackedOf(fd)) file->fd = -1;
    return Real(realClose, "close")(fd);
}

ssize_t write(int fd, const void* bytes, size_t count) {
    return WriteCounted("write", fd, bytes, count, 0, false);
}

ssize_t pwrite(int fd, const void* bytes, size_t count, off_t offset) {
    return WriteCounted("pwrite", fd, bytes, count, offset, true);
}

ssize_t pwrite64(int fd, const void* bytes, size_t count, off_t offset) {
    return WriteCounted("pwrite", fd, bytes, count, offset, true);
}

int fsync(int fd) {
    return SyncCounted("fsync", realFsync, fd);
}

int fdatasync(int fd) {
    return SyncCounted("fdatasync", realFdatasync, fd);
}

int ftruncate(int fd, off_t length) {
    const long number = ++State().calls;
    if (FailsOnPurpose(number)) return Counted(number, "ftruncate", nullptr, nullptr, -1);
    const int result = Real(realFtruncate, "ftruncate")(fd, length);
    Tracked* journal = JournalOf(fd);
    if (result == 0 && journal != nullptr && journal->synced > length) journal->synced = length;
    return Counted(number, "ftruncate", journal != nullptr ? journal->path : nullptr, nullptr,
                   result);
}

int ftruncate64(int fd, off_t length) {
    return ftruncate(fd, length);
}

int rename(const char* from, const char* to) {
    return RenameCounted("rename", from, to, [&] { return Real(realRename, "rename")(from, to); });
}

int renameat(int fromFolder, const char* from, int toFolder, const char* to) {
    return RenameCounted("renameat", from, to, [&] {
        return Real(realRenameat, "renameat")(fromFolder, from, toFolder, to);
    });
}

int renameat2(int fromFolder, const char* from, int toFolder, const char* to, unsigned flags) {
    return RenameCounted("renameat2", from, to, [&] {
        return Real(realRenameat2, "renameat2")(fromFolder, from, toFolder, to, flags);
    });
}

int link(const char* from, const char* to) {
    return PlainCounted("link", from, to, [&] { return Real(realLink, "link")(from, to); });
}

int linkat(int fromFolder, const char* from, int toFolder, const char* to, int flags) {
    return PlainCounted("linkat", from, to, [&] {
        return Real(realLinkat, "linkat")(fromFolder, from, toFolder, to, flags);
    });
}

int unlink(const char* path) {
    return PlainCounted("unlink", path, nullptr, [&] { return Real(realUnlink, "unlink")(path); });
}

int unlinkat(int folder, const char* path, int flags) {
    return PlainCounted("unlinkat", path, nullptr,
                        [&] { return Real(realUnlinkat, "unlinkat")(folder, path, flags); });
}

// A folder that is there already is not made again: such a call changes
// nothing and is not counted.
int mkdir(const char* path, mode_t mode) {
    if (access(path, F_OK) == 0) return Real(realMkdir, "mkdir")(path, mode);
    return PlainCounted("mkdir", path, nullptr,
                        [&] { return Real(realMkdir, "mkdir")(path, mode); });
}

int mkostemp(char* pattern, int flags) {
    return TempCounted("mkostemp", pattern, flags, realMkostemp);
}

int mkostemp64(char* pattern, int flags) {
    return TempCounted("mkostemp64", pattern, flags, realMkostemp64);
}

int mkstemp(char* pattern) {
    return mkostemp(pattern, 0);
}

int mkstemp64(char* pattern) {
    return mkostemp64(pattern, 0);
}

}  // extern "C"
