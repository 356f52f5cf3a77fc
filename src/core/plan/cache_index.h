#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "core/os/file_system.h"

namespace velloran {

// Where an entry's line stands in the index text.
struct IndexLineSpan {
    std::size_t offset = 0;
    std::size_t length = 0;       // without its line break
    std::size_t breakLength = 0;  // 2 for CR LF, 1 for CR or LF, 0 for none
};

// The cache's index as a run read it, and where each entry's line stands
// in it: what its rewrite needs.
struct CacheIndex {
    std::string path;
    IndexFile file;                     // as it was read
    std::vector<IndexLineSpan> lineOf;  // by plan entry
    bool mayReplace = true;             // as the plan found it (FileSystem::MayReplaceIndexFile)
};

}  // namespace velloran
