#pragma once

#include <cstdint>
#include <exception>
#include <string>
#include <utility>

// The errors that end a run, each with the German message a front end
// shows: the bottom floor of the core, below the texts and the system.
namespace velloran {

// A failure that ends a run. It carries the German message that the error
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
        : RunError("'" + text + "' ist kein gültiger Integerwert") {}
};

// The file errors of the system.

// A file that cannot be opened for reading.
class CannotOpenFileError : public RunError {
public:
    explicit CannotOpenFileError(const std::string& path)
        : RunError("Datei " + path + " kann nicht geöffnet werden") {}
};

// A file that cannot be created for writing.
class CannotCreateFileError : public RunError {
public:
    explicit CannotCreateFileError(const std::string& path)
        : RunError("Datei " + path + " kann nicht erstellt werden") {}
};

// A write that stored fewer bytes than it was handed.
class ShortWriteError : public RunError {
public:
    ShortWriteError() : RunError("Stream-Schreibfehler") {}
};

// What stands where a file was expected.
enum class FileKind : std::uint8_t { Folder, Pipe, Device, Socket, Other };

// The kind in words: "ein Ordner", "eine Pipe"...
inline std::string KindText(FileKind kind) {
    switch (kind) {
        case FileKind::Folder:
            return "ein Ordner";
        case FileKind::Pipe:
            return "eine Pipe";
        case FileKind::Device:
            return "ein Gerät";
        case FileKind::Socket:
            return "ein Socket";
        case FileKind::Other:
            break;
    }
    return "etwas anderes";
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
        : StateFolderError("Es gibt keinen Ordner für die Journale (" + variables + ")") {}
};

// Why a path cannot be a folder: a file stands there.
inline constexpr const char* kNoFolderReason = "das ist kein Ordner";

// The state folder cannot be made: `failed` (the folder itself or one above
// it) could not be made, for `reason`.
class StateFolderMakeError : public StateFolderError {
public:
    StateFolderMakeError(const std::string& folder, const std::string& failed,
                         const std::string& reason)
        : StateFolderError("Der Ordner " + folder + " für die Journale lässt sich nicht anlegen: " +
                           (failed == folder ? std::string() : failed + ": ") + reason) {}
};

// The state folder, or one above it, belongs to another user or may be
// written by others: a journal there could have been planted.
class UntrustedStateFolderError : public StateFolderError {
public:
    UntrustedStateFolderError(const std::string& folder, const Distrust& distrust)
        : StateFolderError("Dem Ordner " + folder +
                           " der Journale ist nicht zu trauen: " + Reason(folder, distrust) +
                           "; kein Journal darin wird gelesen oder angelegt") {}

private:
    static std::string Reason(const std::string& folder, const Distrust& distrust) {
        const bool itself = distrust.path == folder;
        if (distrust.why == Distrust::Why::OtherOwner) {
            return (itself ? std::string("er") : "der Ordner " + distrust.path) +
                   " gehört einem anderen Benutzer (" + distrust.owner + ")";
        }
        return (itself
                    ? std::string("auch andere Benutzer dürfen hineinschreiben")
                    : "in den Ordner " + distrust.path + " dürfen auch andere Benutzer schreiben") +
               " (chmod go-w " + distrust.path + ")";
    }
};

// A journal that belongs to another user or may be written by others.
class UntrustedJournalError : public RunError {
public:
    explicit UntrustedJournalError(const Distrust& distrust)
        : RunError(
              "Dem Journal " + distrust.path + " ist nicht zu trauen: " +
              (distrust.why == Distrust::Why::OtherOwner
                   ? "es gehört einem anderen Benutzer (" + distrust.owner + ")"
                   : "auch andere Benutzer dürfen es ändern (chmod go-w " + distrust.path + ")") +
              "; es wird nicht gelesen") {}
};

// A journal path that names no regular file: it is not opened for reading.
class NotAJournalError : public RunError {
public:
    NotAJournalError(const std::string& path, FileKind kind)
        : RunError("Das Journal " + path + " ist keine gewöhnliche Datei, sondern " +
                   KindText(kind)) {}
};

// A file larger than any of its kind grows: `what` names it with its
// article ("Das Journal"), `none` says that none grows so ("kein Journal"),
// `limit` is the largest size in words ("512 MiB").
class TooLargeError : public RunError {
public:
    TooLargeError(const std::string& what, const std::string& path, const std::string& none,
                  const std::string& limit)
        : RunError(what + " " + path + " wird nicht gelesen: größer als " + limit + " wird " +
                   none) {}
};

}  // namespace velloran
