/*
 * Writes tab-separated records to a C stream and flushes after each. WriteLine and Sync share one
 * failure flag: once either fails, both return false without touching the stream again. Open turns
 * a failed fopen into an exception, so a constructed JournalFile has a stream for its destructor
 * to close. TextHash stands apart and needs no file.
 */
#include "journal_file.h"

#include <cerrno>
#include <cstdint>

#include "platform/errors.h"
#include "platform/file_sync.h"

namespace velloran::cli {

namespace {

std::FILE* Open(const std::string& path, JournalFile::Mode mode) {
    const bool create = mode == JournalFile::Mode::Create;
    // The x makes fopen fail on an existing file, with EEXIST, instead of emptying it.
    std::FILE* file = std::fopen(path.c_str(), create ? "wbx" : "ab");
    if (file == nullptr) {
        if (create && errno == EEXIST) throw RunError("Das Journal " + path + " gibt es schon");
        if (create) throw EFCreateError(path);
        throw RunError("Das Journal " + path + " kann nicht fortgeschrieben werden");
    }
    // A whole line goes out at once when it is flushed.
    std::setvbuf(file, nullptr, _IOFBF, 1 << 16);
    return file;
}

}  // namespace

JournalFile::JournalFile(const std::string& path, Mode mode) : file_(Open(path, mode)) {}

JournalFile::~JournalFile() {
    std::fclose(file_);
}

bool JournalFile::WriteLine(std::initializer_list<std::string_view> fields) {
    if (failed_) return false;
    line_.clear();
    for (const std::string_view field : fields) {
        // The tab depends on line_ holding text already, so the first field must not be empty or
        // its tab would be lost.
        if (!line_.empty()) line_ += '\t';
        line_ += field;
    }
    line_ += '\n';
    failed_ = std::fwrite(line_.data(), 1, line_.size(), file_) != line_.size() ||
              std::fflush(file_) != 0;
    return !failed_;
}

bool JournalFile::Sync() {
    if (failed_) return false;
    failed_ = std::fflush(file_) != 0 || !platform::SyncFile(file_);
    return !failed_;
}

std::string TextHash(std::string_view bytes) {
    std::uint64_t hash = 0xCBF29CE484222325ull;
    // The cast keeps bytes from 0x80 up from being sign-extended where char is signed, which would
    // change the hash.
    for (const char c : bytes) hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001B3ull;
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text(16, '0');
    for (int i = 15; i >= 0; --i, hash >>= 4)
        text[static_cast<std::size_t>(i)] = kDigits[hash & 0xF];
    return text;
}

}  // namespace velloran::cli
