#pragma once

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/os/file_system.h"
#include "core/os/system_errors.h"

namespace velloran::test {

// Each code gives its words, and no two of the codes share theirs: the
// system's codes differ by system, the words do not.
inline void ExpectReasonsApart(const std::vector<std::pair<SystemError, std::string>>& reasons) {
    std::set<std::string> distinct;
    for (const auto& [error, words] : reasons) {
        EXPECT_EQ(os::ReasonText(error), words) << error;
        distinct.insert(os::ReasonText(error));
    }
    EXPECT_EQ(distinct.size(), reasons.size());
}

}  // namespace velloran::test
