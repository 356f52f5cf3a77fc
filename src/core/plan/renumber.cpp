#include "core/plan/renumber.h"

#include <cstddef>
#include <string>
#include <vector>

#include "core/os/regional_settings.h"
#include "core/plan/exchange_order.h"
#include "core/run/pipeline.h"
#include "core/text/number_locator.h"
#include "core/text/path.h"

namespace velloran {

namespace {

// One chosen file whose name holds a number. Its texts are views into the
// chosen path, which outlives the plan's making; the file renames within its
// own folder, so the record needs no folder of its own.
struct rec {
    double Number;               // the sort key
    const std::string* OldPath;  // as chosen; source of the rename and first log line
    std::string_view Suffix;     // text after the digit run, extension included
    std::string_view Prefix;     // text before the digit run
};

std::vector<rec> FindFiles(const std::vector<std::string>& paths, bool UseLastNumber) {
    std::vector<rec> FoundFiles;
    FoundFiles.reserve(paths.size());
    for (const std::string& path : paths) {
        const std::string_view name = std::string_view(path).substr(NameStart(path));
        // Digits in the folder do not count: a bare name without one uses no number.
        if (!HoldsDigit(name)) continue;
        const NumberParts number = FindNumber(name, UseLastNumber);
        FoundFiles.push_back({DigitsValue(number.Digits), &path, number.Suffix, number.Prefix});
    }
    return FoundFiles;
}

// Records of equal numbers end in the exchange sort's own order, which
// decides which of them gets which new number.
std::vector<std::size_t> SortedOrder(const std::vector<rec>& FoundFiles) {
    std::vector<double> numbers;
    numbers.reserve(FoundFiles.size());
    for (const rec& found : FoundFiles) numbers.push_back(found.Number);
    return ExchangeOrder(numbers);
}

}  // namespace

// The record at sorted position p (from 1) is offered the number p, whether
// or not the files before it can take their new names.
RenamePlan PlanRenumber(const std::vector<std::string>& paths, const NumberSettings& settings,
                        std::string_view decimalSeparator) {
    const std::vector<rec> FoundFiles = FindFiles(paths, settings.UseLastNumber);
    RenamePlan plan{PlanKind::Renumber, {}};
    plan.entries.reserve(FoundFiles.size());
    double counter = 1;
    for (const std::size_t index : SortedOrder(FoundFiles)) {
        const rec& found = FoundFiles[index];
        const std::string_view prefix =
            settings.NewPrefix.empty() ? found.Prefix : std::string_view(settings.NewPrefix);
        plan.entries.push_back({*found.OldPath, BuildNewName(prefix, counter, settings.MinLength,
                                                             found.Suffix, decimalSeparator)});
        counter += 1;
    }
    DecideConflicts(plan);
    return plan;
}

void RenumberFiles(const std::vector<std::string>& paths, const std::string& NewPrefix,
                   int32_t MinLength, bool UseLastNumber, Log& log) {
    const RenamePlan plan =
        PlanRenumber(paths, {NewPrefix, MinLength, UseLastNumber}, os::DecimalSeparator());
    RunPlan(plan, SystemFileSystem(), log);
}

}  // namespace velloran
