#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/os/file_errors.h"
#include "core/os/file_system.h"

// Reading and rewriting the cache index. The index is read whole, and it is
// only ever replaced whole: a rewrite that fails leaves it as it was.
namespace velloran::os {

// How the name of the temporary file of an index rewrite begins.
inline constexpr std::string_view kIndexTemporaryPrefix = ".velloran-index-";

// The largest index that is read. A game's index holds a few hundred KB
// (a line of some 60 bytes per cached file), so 64 MiB would list a million
// files; a larger file is no index, and reading it would only exhaust the
// memory (the index is held whole, and the plan holds its lines again).
inline constexpr std::uint64_t kLargestIndex = std::uint64_t{64} << 20;

// The error for a file larger than kLargestIndex.
inline ETooLargeError IndexTooLarge(const std::string& path) {
    return {CoreText::IndexTooLarge, path, "64 MiB"};
}

// The whole file and its stamp. Raises EFOpenError(path) when the file
// cannot be opened or read, or is no regular file; it is opened without
// waiting, so a pipe in its place cannot block. Raises IndexTooLarge(path)
// for a file larger than kLargestIndex, judged by its size before a byte
// is read, and never reads more than that.
IndexFile ReadIndexFile(const std::string& path);

// Where the bytes of a new index go: the open temporary file, or a stand-in
// that a test wraps around it.
class IndexOutput {
public:
    virtual ~IndexOutput() = default;
    // Stores the bytes and returns how many it stored; fewer than handed
    // means the device is full or the write failed.
    virtual std::size_t Write(std::string_view bytes) = 0;
};

// Turns the output onto the temporary file into the one the rewrite uses.
// Empty means the file's own output, as in every real run.
using IndexOutputWrapper = std::function<std::unique_ptr<IndexOutput>(IndexOutput& file)>;

// Replaces the file at path with content, atomically: the content goes into a
// fresh temporary file in the same folder, is flushed to disk, takes over the
// index's permissions and is then renamed over the index (over the file that
// a link names, when path is a link). Raises EFCreateError(path) when the
// index may not be written (by anyone, as a read-only attribute would say,
// or by this user), when it no longer bears the stamp it was read with, or
// when the temporary file cannot be made or renamed; EWriteError when the
// content cannot be written or flushed in full. On any failure the temporary
// file is removed and the index is untouched.
//
// The temporary file's name starts with kIndexTemporaryPrefix. A kill before
// the rename leaves it behind; undo removes it (core/journal/undo.h).
// Whether ReplaceIndexFile may replace the index: the checks it makes
// before it writes anything, and whether a new file may be made beside the
// index. Nothing is created.
bool MayReplaceIndexFile(const std::string& path);

void ReplaceIndexFile(const std::string& path, std::string_view content,
                      const std::optional<IndexStamp>& asRead = std::nullopt,
                      const IndexOutputWrapper& wrap = {});

}  // namespace velloran::os
