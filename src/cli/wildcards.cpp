/*
 * Splits off a path's last part and matches names against wildcards.
 */
#include "cli/wildcards.h"

#include "core/velloran_core.h"

namespace velloran::cli {

std::size_t LastPartStart(std::string_view path, char separator) {
    const std::size_t separatorAt = path.rfind(separator);
    if (separatorAt != std::string_view::npos) return separatorAt + 1;
    // A drive without a separator ends the folder part too: "C:img*.jpg" gives 2.
    const bool drive = path.size() >= 2 && path[1] == ':' &&
                       ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z'));
    return drive ? 2 : 0;
}

bool HoldsWildcard(std::string_view text) {
    return text.find_first_of("*?") != std::string_view::npos;
}

bool MatchesLikeCmd(std::string_view name, std::string_view pattern) {
    if (MatchesWildcard(name, pattern)) return true;
    // "*.*" also has to match "README": without its last two characters the pattern is "*".
    if (!pattern.ends_with(".*") || name.find('.') != std::string_view::npos) return false;
    pattern.remove_suffix(2);
    return MatchesWildcard(name, pattern);
}

}  // namespace velloran::cli
