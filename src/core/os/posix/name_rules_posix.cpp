/*
 * Refuses only a name that is empty, a dot entry, or holds a slash or zero byte.
 */
#include <string_view>

#include "core/os/name_rules.h"

namespace velloran::os {

bool IsLegalName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of(std::string_view("/\0", 2)) == std::string_view::npos;
}

bool NameMayEndInCarriageReturn() {
    return true;
}

}  // namespace velloran::os
