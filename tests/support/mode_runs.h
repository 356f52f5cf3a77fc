#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/os/file_system.h"
#include "core/run/executor.h"
#include "core/run/log.h"

// Whole modes in one call, from the chosen paths to the log lines, as the
// tests and benchmarks run them: plan, carry out, report, and for the
// cache the index's rewrite.
namespace velloran::test {

// On the system's file system, with the user's decimal separator.
void RenameByNumber(const std::vector<std::string>& paths, const std::string& newPrefix,
                    std::int32_t minLength, bool useLastNumber, Log& log);
void RenumberFiles(const std::vector<std::string>& paths, const std::string& newPrefix,
                   std::int32_t minLength, bool useLastNumber, Log& log);
void RestoreCacheNames(const std::string& indexPath, Log& log);

// The cache on a file system of the test's choice, with an observer.
RunResult RestoreCacheNames(const std::string& indexPath, Log& log, FileSystem& fileSystem,
                            RunObserver& observer = NoObserver());

}  // namespace velloran::test
