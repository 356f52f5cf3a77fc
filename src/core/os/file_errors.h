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
        : RunError("Datei " + path + " kann nicht geöffnet werden") {}
};

// A file that cannot be created for writing.
class EFCreateError : public RunError {
public:
    explicit EFCreateError(const std::string& path)
        : RunError("Datei " + path + " kann nicht erstellt werden") {}
};

// A write that stored fewer bytes than it was handed.
class EWriteError : public RunError {
public:
    EWriteError() : RunError("Stream-Schreibfehler") {}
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
inline constexpr const char* kNoFolderReason = "das ist kein Ordner";

// The state folder cannot be made: `failed` (the folder itself or one above
// it) could not be made, for `reason`.
class EStateFolderMakeError : public EStateFolderError {
public:
    EStateFolderMakeError(const std::string& folder, const std::string& failed,
                          const std::string& reason)
        : EStateFolderError("Der Ordner " + folder +
                            " für die Journale lässt sich nicht anlegen: " +
                            (failed == folder ? std::string() : failed + ": ") + reason) {}
};

// The state folder, or one above it, belongs to another user or may be
// written by others: a journal there could have been planted.
class EUntrustedStateFolderError : public EStateFolderError {
public:
    EUntrustedStateFolderError(const std::string& folder, const Distrust& distrust)
        : EStateFolderError("Dem Ordner " + folder + " der Journale ist nicht zu trauen: " +
                            Reason(folder, distrust) +
                            "; kein Journal darin wird gelesen oder angelegt") {}

private:
    static std::string Reason(const std::string& folder, const Distrust& distrust) {
        const bool itself = distrust.path == folder;
        if (distrust.why == Distrust::Why::OtherOwner) {
            return (itself ? std::string("er") : "der Ordner " + distrust.path) +
                   " gehört einem anderen Benutzer (" + distrust.owner + ")";
        }
        return (itself ? std::string("auch andere Benutzer dürfen hineinschreiben")
                       : "in den Ordner " + distrust.path +
                             " dürfen auch andere Benutzer schreiben") +
               " (chmod go-w " + distrust.path + ")";
    }
};

// A journal that belongs to another user or may be written by others.
class EUntrustedJournalError : public RunError {
public:
    explicit EUntrustedJournalError(const Distrust& distrust)
        : RunError("Dem Journal " + distrust.path + " ist nicht zu trauen: " +
                   (distrust.why == Distrust::Why::OtherOwner
                        ? "es gehört einem anderen Benutzer (" + distrust.owner + ")"
                        : "auch andere Benutzer dürfen es ändern (chmod go-w " + distrust.path +
                              ")") +
                   "; es wird nicht gelesen") {}
};

// A journal path that names no regular file: it is not opened for reading.
class ENotAJournalError : public RunError {
public:
    ENotAJournalError(const std::string& path, FileKind kind)
        : RunError("Das Journal " + path + " ist keine gewöhnliche Datei, sondern " +
                   KindText(kind)) {}
};

// A file larger than any of its kind grows: `what` names it with its
// article ("Das Journal"), `none` says that none grows so ("kein Journal"),
// `limit` is the largest size in words ("512 MiB").
class ETooLargeError : public RunError {
public:
    ETooLargeError(const std::string& what, const std::string& path, const std::string& none,
                   const std::string& limit)
        : RunError(what + " " + path + " wird nicht gelesen: größer als " + limit + " wird " +
                   none) {}
};

}  // namespace velloran
