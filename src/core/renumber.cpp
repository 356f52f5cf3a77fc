#include "renumber.h"

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "exchange_order.h"
#include "number_locator.h"
#include "platform/file_system.h"
#include "rename_plan.h"

namespace velloran {

namespace {

// One chosen file whose name holds a number.
struct rec {
    double Number;        // the sort key
    std::string OldPath;  // as chosen; source of the rename and first log line
    std::string Suffix;   // text after the digit run, extension included
    std::string Folder;   // up to and including the last separator
    std::string Prefix;   // text before the digit run
};

std::vector<rec> FindFiles(const std::vector<std::string>& paths, bool UseLastNumber) {
    std::vector<rec> FoundFiles;
    for (const std::string& path : paths) {
        PathParts parts = StripFolder(path);
        // Digits in the folder do not count: a bare name without one uses no number.
        if (!HoldsDigit(parts.Name)) continue;
        NumberParts number = FindNumber(parts.Name, UseLastNumber);
        FoundFiles.push_back({DigitsValue(number.Digits), path, std::move(number.Suffix),
                              std::move(parts.Folder), std::move(number.Prefix)});
    }
    return FoundFiles;
}

// Records of equal numbers end in the exchange sort's own order, which
// decides which of them gets which new number.
void SortByNumber(std::vector<rec>& FoundFiles) {
    std::vector<double> numbers;
    numbers.reserve(FoundFiles.size());
    for (const rec& found : FoundFiles) numbers.push_back(found.Number);
    std::vector<rec> sorted;
    sorted.reserve(FoundFiles.size());
    for (const std::size_t index : ExchangeOrder(numbers)) {
        sorted.push_back(std::move(FoundFiles[index]));
    }
    FoundFiles = std::move(sorted);
}

// The record at sorted position p (from 1) is offered the number p, whether
// or not the files before it can take their new names.
std::vector<PlannedRename> NumberAfresh(const std::vector<rec>& FoundFiles,
                                        const std::string& NewPrefix, int32_t MinLength) {
    const std::string separator = platform::DecimalSeparator();
    std::vector<PlannedRename> plan;
    plan.reserve(FoundFiles.size());
    double counter = 1;
    for (const rec& found : FoundFiles) {
        const std::string& prefix = NewPrefix.empty() ? found.Prefix : NewPrefix;
        plan.push_back(
            {found.OldPath, BuildNewName(prefix, counter, MinLength, found.Suffix, separator)});
        counter += 1;
    }
    return plan;
}

}  // namespace

void RenumberFiles(const std::vector<std::string>& paths, const std::string& NewPrefix,
                   int32_t MinLength, bool UseLastNumber, Log& log) {
    std::vector<rec> FoundFiles = FindFiles(paths, UseLastNumber);
    if (FoundFiles.empty()) return;
    SortByNumber(FoundFiles);
    const std::vector<PlannedRename> plan = NumberAfresh(FoundFiles, NewPrefix, MinLength);
    // The whole plan goes at once, so that a name another chosen file gives up
    // in this run is free for the file that is offered it.
    const std::vector<RenameOutcome> outcomes = CarryOutRenames(plan);
    for (std::size_t i = 0; i < plan.size(); ++i) {
        log.AddLogLine(plan[i].OldPath);
        LogRenameOutcome(log, plan[i].NewName, outcomes[i]);
    }
}

}  // namespace velloran
