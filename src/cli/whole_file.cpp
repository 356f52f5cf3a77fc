/*
 * Reads a stream or a file to its end, adding to whatever the string already holds; after an error
 * the bytes read so far stay in it.
 */
#include "whole_file.h"

#include <memory>

namespace velloran::cli {

namespace {

struct CloseFile {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

}  // namespace

bool ReadWholeStream(std::FILE* stream, std::string& bytes) {
    char buffer[1 << 16];
    std::size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, stream)) > 0) bytes.append(buffer, got);
    // fread gives 0 at the end as well as on an error; ferror tells them apart.
    return std::ferror(stream) == 0;
}

bool ReadWholeFile(const std::string& path, std::string& bytes) {
    const std::unique_ptr<std::FILE, CloseFile> file(std::fopen(path.c_str(), "rb"));
    return file && ReadWholeStream(file.get(), bytes);
}

}  // namespace velloran::cli
