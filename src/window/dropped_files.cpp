/*
 * Picks the local files out of a drag's URLs, first as a plain yes or no, then as byte paths.
 */
#include "window/dropped_files.h"

#include <QDir>
#include <QMimeData>
#include <QUrl>
#include <algorithm>

#include "window/byte_text.h"

namespace velloran {

bool HoldsLocalFiles(const QMimeData& data) {
    const QList<QUrl> urls = data.urls();
    // One local file among other URLs is enough; a drag without URLs gives false.
    return std::any_of(urls.begin(), urls.end(), [](const QUrl& url) { return url.isLocalFile(); });
}

std::vector<std::string> DroppedPaths(const QMimeData& data) {
    std::vector<std::string> paths;
    for (const QUrl& url : data.urls()) {
        if (url.isLocalFile())
            paths.push_back(ToBytes(QDir::toNativeSeparators(url.toLocalFile())));
    }
    return paths;
}

}  // namespace velloran
