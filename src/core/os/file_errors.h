#pragma once

#include <cstdint>
#include <string>

#include "core/run/run_error.h"
#include "core/text/core_texts.h"

// The file errors of the system, with its German messages.
namespace velloran {

// A file that cannot be opened for reading.
class EFOpenError : public RunError {
public:
    explicit EFOpenError(const std::string& path)
        : RunError(TextOf(CoreText::CannotOpen, {path})) {}
};

// A file that cannot be created for writing.
class EFCreateError : public RunError {
public:
    explicit EFCreateError(const std::string& path)
        : RunError(TextOf(CoreText::CannotCreate, {path})) {}
};

// A write that stored fewer bytes than it was handed.
class EWriteError : public RunError {
public:
    EWriteError() : RunError(TextOf(CoreText::WriteFailed)) {}
};

// What stands where a file was expected.
enum class FileKind : std::uint8_t { Folder, Pipe, Device, Socket, Other };

// The kind in words: "ein Ordner", "eine Pipe"...
inline std::string KindText(FileKind kind) {
    switch (kind) {
        case FileKind::Folder:
            return TextOf(CoreText::AFolder);
        case FileKind::Pipe:
            return TextOf(CoreText::APipe);
        case FileKind::Device:
            return TextOf(CoreText::ADevice);
        case FileKind::Socket:
            return TextOf(CoreText::ASocket);
        case FileKind::Other:
            break;
    }
    return TextOf(CoreText::SomethingElse);
}

// Why a file or folder is not trusted with journals: someone else than the
// user (or the system's administrator) could have written it.
struct Distrust {
    enum class Why : std::uint8_t {
        OtherOwner,      // it belongs to another user
        OthersMayWrite,  // its group or everyone may write it
    };
    Why why = Why::OtherOwner;
    std::string path;   // what is not trusted
    std::string owner;  // OtherOwner: the user's name (or number)
};

// The state folder of the journals: there is none, it cannot be made, or it
// is not to be trusted. Nothing is read from it or written into it then.
class EStateFolderError : public RunError {
public:
    using RunError::RunError;
};

// No variable names a state folder.
class ENoStateFolderError : public EStateFolderError {
public:
    explicit ENoStateFolderError(const std::string& variables)
        : EStateFolderError(TextOf(CoreText::NoJournalFolder, {variables})) {}
};

// Why a path cannot be a folder: a file stands there.
inline std::string NoFolderReason() {
    return TextOf(CoreText::NoFolder);
}

// The state folder cannot be made: `failed` (the folder itself or one above
// it) could not be made, for `reason`.
class EStateFolderMakeError : public EStateFolderError {
public:
    EStateFolderMakeError(const std::string& folder, const std::string& failed,
                          const std::string& reason)
        : EStateFolderError(TextOf(
              CoreText::StateFolderNotMade,
              {folder,
               failed == folder ? reason : TextOf(CoreText::FailedFolder, {failed, reason})})) {}
};

// The state folder, or one above it, belongs to another user or may be
// written by others: a journal there could have been planted.
class EUntrustedStateFolderError : public EStateFolderError {
public:
    EUntrustedStateFolderError(const std::string& folder, const Distrust& distrust)
        : EStateFolderError(
              TextOf(CoreText::StateFolderUntrusted, {folder, Reason(folder, distrust)})) {}

private:
    static std::string Reason(const std::string& folder, const Distrust& distrust) {
        const bool itself = distrust.path == folder;
        if (distrust.why == Distrust::Why::OtherOwner) {
            return itself ? TextOf(CoreText::ItBelongsToOther, {distrust.owner})
                          : TextOf(CoreText::FolderBelongsToOther, {distrust.path, distrust.owner});
        }
        return TextOf(itself ? CoreText::OthersWriteIntoIt : CoreText::OthersWriteIntoFolder,
                      {distrust.path});
    }
};

// A journal that belongs to another user or may be written by others.
class EUntrustedJournalError : public RunError {
public:
    explicit EUntrustedJournalError(const Distrust& distrust)
        : RunError(TextOf(
              CoreText::JournalUntrusted,
              {distrust.path, distrust.why == Distrust::Why::OtherOwner
                                  ? TextOf(CoreText::JournalBelongsToOther, {distrust.owner})
                                  : TextOf(CoreText::OthersMayChangeJournal, {distrust.path})})) {}
};

// A journal path that names no regular file: it is not opened for reading.
class ENotAJournalError : public RunError {
public:
    ENotAJournalError(const std::string& path, FileKind kind)
        : RunError(TextOf(CoreText::JournalNotRegular, {path, KindText(kind)})) {}
};

// A file larger than any of its kind grows: `sentence` says so of the path
// and `limit`, the largest size in words ("512 MiB"): JournalTooLarge,
// IndexTooLarge.
class ETooLargeError : public RunError {
public:
    ETooLargeError(CoreText sentence, const std::string& path, const std::string& limit)
        : RunError(TextOf(sentence, {path, limit})) {}
};

}  // namespace velloran
