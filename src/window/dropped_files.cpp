#include "window/dropped_files.h"

#include <QDir>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>
#include <algorithm>
#include <string_view>

#include "core/text/path.h"
#include "window/byte_text.h"

namespace velloran {

namespace {

// Not the locale's lower case: the index name is plain ASCII.
char AsciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

bool HoldsLocalFiles(const QMimeData& data) {
    const QList<QUrl> urls = data.urls();
    return std::any_of(urls.begin(), urls.end(), [](const QUrl& url) { return url.isLocalFile(); });
}

std::vector<std::string> DroppedFiles(const QMimeData& data) {
    std::vector<std::string> files;
    for (const QUrl& url : data.urls()) {
        if (!url.isLocalFile()) continue;
        const QString path = url.toLocalFile();
        if (QFileInfo(path).isDir()) continue;
        files.push_back(ToBytes(QDir::toNativeSeparators(path)));
    }
    return files;
}

bool IsCacheIndex(const std::string& path) {
    constexpr std::string_view kIndexName = "cache.ini";
    const std::string_view name = std::string_view(path).substr(NameStart(path));
    return std::equal(name.begin(), name.end(), kIndexName.begin(), kIndexName.end(),
                      [](char a, char b) { return AsciiLower(a) == b; });
}

}  // namespace velloran
