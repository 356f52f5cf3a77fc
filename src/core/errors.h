#pragma once

#include <cstdint>
#include <exception>
#include <string>
#include <utility>

#include "core/core_texts.h"

// The errors that end a run, each with the message (core_texts.h) a front end
// shows: the bottom floor of the core, below the texts and the system.
namespace velloran {

// A failure that ends a run. It carries the message that the error
// box shows; what() returns it unchanged.
class RunError : public std::exception {
public:
    explicit RunError(std::string message) : message_(std::move(message)) {}
    const char* what() const noexcept override { return message_.c_str(); }

private:
    std::string message_;
};

// A run's error as the front ends show it (the window's error box, the
// command line's standard error): a full stop is added when the message is
// not empty and its last byte, read as an unsigned 8-bit code, lies above
// that of "." (0x2E).
inline std::string WithFullStop(const std::string& message) {
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') {
        return message + ".";
    }
    return message;
}

// A text that is no whole number (the minimum length, ParseMinLength).
class NotAWholeNumberError : public RunError {
public:
    explicit NotAWholeNumberError(const std::string& text)
        : RunError(TextOf(CoreText::NotAnInteger, {text})) {}
};

// The file errors of the system.

// A file that cannot be opened for reading.
class CannotOpenFileError : public RunError {
public:
    explicit CannotOpenFileError(const std::string& path)
        : RunError(TextOf(CoreText::CannotOpen, {path})) {}
};

// A file that cannot be created for writing.
class CannotCreateFileError : public RunError {
public:
    explicit CannotCreateFileError(const std::string& path)
        : RunError(TextOf(CoreText::CannotCreate, {path})) {}
};

// A write that stored fewer bytes than it was handed.
class ShortWriteError : public RunError {
public:
    ShortWriteError() : RunError(TextOf(CoreText::WriteFailed)) {}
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
class StateFolderError : public RunError {
public:
    using RunError::RunError;
};

// No variable names a state folder.
class NoStateFolderError : public StateFolderError {
public:
    explicit NoStateFolderError(const std::string& variables)
        : StateFolderError(TextOf(CoreText::NoJournalFolder, {variables})) {}
};

// Why a path cannot be a folder: a file stands there.
inline std::string NoFolderReason() {
    return TextOf(CoreText::NoFolder);
}

// The state folder cannot be made: `failed` (the folder itself or one above
// it) could not be made, for `reason`.
class StateFolderMakeError : public StateFolderError {
public:
    StateFolderMakeError(const std::string& folder, const std::string& failed,
                         const std::string& reason)
        : StateFolderError(TextOf(
              CoreText::StateFolderNotMade,
              {folder,
               failed == folder ? reason : TextOf(CoreText::FailedFolder, {failed, reason})})) {}
};

// The state folder, or one above it, belongs to another user or may be
// written by others: a journal there could have been planted.
class UntrustedStateFolderError : public StateFolderError {
public:
    UntrustedStateFolderError(const std::string& folder, const Distrust& distrust)
        : StateFolderError(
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
class UntrustedJournalError : public RunError {
public:
    explicit UntrustedJournalError(const Distrust& distrust)
        : RunError(TextOf(
              CoreText::JournalUntrusted,
              {distrust.path, distrust.why == Distrust::Why::OtherOwner
                                  ? TextOf(CoreText::JournalBelongsToOther, {distrust.owner})
                                  : TextOf(CoreText::OthersMayChangeJournal, {distrust.path})})) {}
};

// A journal path that names no regular file: it is not opened for reading.
class NotAJournalError : public RunError {
public:
    NotAJournalError(const std::string& path, FileKind kind)
        : RunError(TextOf(CoreText::JournalNotRegular, {path, KindText(kind)})) {}
};

// A file larger than any of its kind grows: `sentence` says so of the path
// and `limit`, the largest size in words ("512 MiB"): JournalTooLarge,
// IndexTooLarge.
class TooLargeError : public RunError {
public:
    TooLargeError(CoreText sentence, const std::string& path, const std::string& limit)
        : RunError(TextOf(sentence, {path, limit})) {}
};

}  // namespace velloran
