// velloran_bench_bare_loop: the baseline of the command-line benchmark, as
// a whole process like the programs it is compared with. It reads the
// same list from standard input (one path per line), opens each folder
// once and pads the first number of each name to six digits with one
// folder-relative renameat2(RENAME_NOREPLACE) per file, and nothing else:
// no plan, no checks, no output.
#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <cstddef>
#include <string>
#include <string_view>

namespace {

// The name with its first run of digits padded with zeros to `width`.
void PadFirstNumber(const std::string& name, std::size_t width, std::string& padded) {
    const std::size_t first = name.find_first_of("0123456789");
    padded = name;
    if (first == std::string::npos) return;
    const std::size_t last = name.find_first_not_of("0123456789", first);
    const std::size_t digits = (last == std::string::npos ? name.size() : last) - first;
    if (digits < width) padded.insert(first, width - digits, '0');
}

}  // namespace

int main() {
    std::string list;
    char buffer[1 << 16];
    ssize_t got;
    while ((got = read(STDIN_FILENO, buffer, sizeof buffer)) > 0) list.append(buffer, got);

    std::string folder;
    int fd = -1;
    std::string name;
    std::string newName;
    for (std::size_t start = 0; start < list.size();) {
        std::size_t end = list.find('\n', start);
        if (end == std::string::npos) end = list.size();
        const std::string_view path(list.data() + start, end - start);
        start = end + 1;
        const std::size_t slash = path.rfind('/');
        const std::string_view pathFolder =
            slash == std::string_view::npos ? std::string_view(".") : path.substr(0, slash + 1);
        if (fd < 0 || pathFolder != folder) {
            if (fd >= 0) close(fd);
            folder = pathFolder;
            fd = open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
            if (fd < 0) return 1;
        }
        name = path.substr(slash == std::string_view::npos ? 0 : slash + 1);
        PadFirstNumber(name, 6, newName);
        renameat2(fd, name.c_str(), fd, newName.c_str(), RENAME_NOREPLACE);
    }
    if (fd >= 0) close(fd);
    return 0;
}
