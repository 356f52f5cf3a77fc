/*
 * Looks for chosen names that stand for more than one file. The cheap search for the replacement
 * character comes first, and a folder is listed only for a path that has it in its name.
 */
#include "window/chosen_names.h"

#include <QStringDecoder>
#include <memory>
#include <string_view>

#include "core/velloran_core.h"
#include "window/byte_text.h"

namespace velloran {

namespace {

// U+FFFD, the replacement character, in UTF-8.
constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

bool IsValidUtf8(std::string_view bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8);
    // The conversion to QString does the decoding, so it has to come before the decoder is asked
    // for errors.
    const QString decoded = decoder(QByteArrayView(bytes.data(), bytes.size()));
    return !decoder.hasError();
}

// Whether the folder holds another name, not valid UTF-8, that reads as name.
bool HasTwinThatReadsTheSame(const std::string& folder, const std::string& name) {
    const std::unique_ptr<FolderHandle> handle = SystemFileSystem().OpenFolder(folder);
    // A folder that cannot be opened counts as holding no twin.
    if (!handle) return false;
    const QString shown = FromBytes(name);
    bool twin = false;
    handle->ListFiles([&](std::string_view other) {
        if (!twin && other != name && !IsValidUtf8(other)) {
            twin = FromBytes(std::string(other)) == shown;
        }
    });
    return twin;
}

}  // namespace

void RefuseAmbiguousNames(const std::vector<std::string>& paths) {
    for (const std::string& path : paths) {
        // The search starts at the name, so a replacement character in a folder's name does not
        // count.
        if (path.find(kReplacement, NameStart(path)) == std::string::npos) continue;
        const PathParts parts = StripFolder(path);
        if (HasTwinThatReadsTheSame(parts.folder, parts.name))
            throw AmbiguousChoiceError(parts.name);
    }
}

}  // namespace velloran
