#include "core/plan/renumber.h"

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "core/os/folders.h"
#include "core/plan/exchange_order.h"
#include "core/text/number_locator.h"

namespace velloran {

namespace {

// One chosen file whose name holds a number. Its texts are views into the
// chosen path, which outlives the plan's making; the file renames within its
// own folder, so the record needs no folder of its own.
struct FoundFile {
    double number;               // the sort key
    const std::string* oldPath;  // as chosen; source of the rename and first log line
    std::string_view suffix;     // text after the digit run, extension included
    std::string_view prefix;     // text before the digit run
};

std::vector<FoundFile> FindFiles(const std::vector<std::string>& paths, bool useLastNumber) {
    std::vector<FoundFile> foundFiles;
    foundFiles.reserve(paths.size());
    for (const std::string& path : paths) {
        const std::string_view name = std::string_view(path).substr(NameStart(path));
        // Digits in the folder do not count: a bare name without one uses no number.
        if (!HoldsDigit(name)) continue;
        const NumberParts number = FindNumber(name, useLastNumber);
        foundFiles.push_back({DigitsValue(number.digits), &path, number.suffix, number.prefix});
    }
    return foundFiles;
}

// Records of equal numbers end in the exchange sort's own order, which
// decides which of them gets which new number.
std::vector<std::size_t> SortedOrder(const std::vector<FoundFile>& foundFiles) {
    std::vector<double> numbers;
    numbers.reserve(foundFiles.size());
    for (const FoundFile& found : foundFiles) numbers.push_back(found.number);
    return ExchangeOrder(numbers);
}

}  // namespace

// The record at sorted position p (from 1) is offered the number p, whether
// or not the files before it can take their new names; a later choice of a
// file chosen before takes no number, since it is that file.
DecidedPlan PlanRenumber(const std::vector<std::string>& paths, const NumberSettings& settings,
                         std::string_view decimalSeparator, FileSystem& fileSystem) {
    const std::vector<FoundFile> foundFiles = FindFiles(paths, settings.useLastNumber);
    const std::vector<std::size_t> order = SortedOrder(foundFiles);
    RenamePlan plan{PlanKind::Renumber, {}};
    plan.entries.reserve(order.size());
    for (const std::size_t index : order) plan.entries.push_back({*foundFiles[index].oldPath, {}});
    LocatedPlan located = LocateFiles(std::move(plan), fileSystem);
    std::vector<PlannedRename>& entries = located.Entries();
    double counter = 1;
    for (std::size_t position = 0; position < entries.size(); ++position) {
        if (entries[position].verdict == PlanVerdict::SameFile) continue;
        const FoundFile& found = foundFiles[order[position]];
        const std::string_view prefix =
            settings.newPrefix.empty() ? found.prefix : std::string_view(settings.newPrefix);
        entries[position].newName =
            BuildNewName(prefix, counter, settings.minLength, found.suffix, decimalSeparator);
        counter += 1;
    }
    return DecideConflicts(std::move(located));
}

}  // namespace velloran
