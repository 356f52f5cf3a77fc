/*
 * Plans a new name for each path, has the whole plan carried out in one call, and only then logs,
 * path by path in the order chosen.
 */
#include "rename_by_number.h"

#include <optional>

#include "number_locator.h"
#include "rename_plan.h"

namespace velloran {

namespace {

// The new bare name of a chosen file, or nothing when its name holds no digit.
std::optional<std::string> NewNameOf(const std::string& path, const std::string& NewPrefix,
                                     int32_t MinLength, bool UseLastNumber) {
    const std::string name = StripFolder(path).Name;
    if (!HoldsDigit(name)) return std::nullopt;
    const NumberParts parts = FindNumber(name, UseLastNumber);
    // Both choices are existing strings, so the reference binds without a copy; parts must outlive
    // its use below.
    const std::string& prefix = NewPrefix.empty() ? parts.Prefix : NewPrefix;
    return BuildNewName(prefix, DigitsValue(parts.Digits), MinLength, parts.Suffix);
}

}  // namespace

void RenameByNumber(const std::vector<std::string>& paths, const std::string& NewPrefix,
                    int32_t MinLength, bool UseLastNumber, Log& log) {
    std::vector<PlannedRename> plan;
    // Marks which paths went into the plan, since the plan skips names without a digit and its
    // positions drift from those of paths.
    std::vector<bool> planned(paths.size(), false);
    for (std::size_t i = 0; i < paths.size(); ++i) {
        if (auto newName = NewNameOf(paths[i], NewPrefix, MinLength, UseLastNumber)) {
            plan.push_back({paths[i], std::move(*newName)});
            planned[i] = true;
        }
    }

    const std::vector<RenameOutcome> outcomes = CarryOutRenames(plan);

    // Walks plan and outcomes in step: for a1, b, c3 the plan holds two entries, and c3, at i = 2,
    // reads entry 1.
    std::size_t next = 0;
    for (std::size_t i = 0; i < paths.size(); ++i) {
        log.AddLogLine(paths[i]);
        if (planned[i]) {
            LogRenameOutcome(log, plan[next].NewName, outcomes[next]);
            ++next;
        }
    }
}

}  // namespace velloran
