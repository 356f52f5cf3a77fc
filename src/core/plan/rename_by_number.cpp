#include "core/plan/rename_by_number.h"

#include "core/os/regional_settings.h"
#include "core/run/pipeline.h"
#include "core/text/number_locator.h"
#include "core/text/path.h"

namespace velloran {

namespace {

PlannedRename EntryOf(const std::string& path, const NumberSettings& settings,
                      std::string_view decimalSeparator) {
    const std::string_view name = std::string_view(path).substr(NameStart(path));
    if (!HoldsDigit(name)) return {path, {}, PlanVerdict::NoNumber};
    const NumberParts parts = FindNumber(name, settings.UseLastNumber);
    const std::string_view prefix =
        settings.NewPrefix.empty() ? parts.Prefix : std::string_view(settings.NewPrefix);
    return {path, BuildNewName(prefix, DigitsValue(parts.Digits), settings.MinLength, parts.Suffix,
                               decimalSeparator)};
}

}  // namespace

RenamePlan PlanRenameByNumber(const std::vector<std::string>& paths, const NumberSettings& settings,
                              std::string_view decimalSeparator) {
    RenamePlan plan{PlanKind::RenameByNumber, {}};
    plan.entries.reserve(paths.size());
    for (const std::string& path : paths) {
        plan.entries.push_back(EntryOf(path, settings, decimalSeparator));
    }
    DecideConflicts(plan);
    return plan;
}

void RenameByNumber(const std::vector<std::string>& paths, const std::string& NewPrefix,
                    int32_t MinLength, bool UseLastNumber, Log& log) {
    const RenamePlan plan =
        PlanRenameByNumber(paths, {NewPrefix, MinLength, UseLastNumber}, os::DecimalSeparator());
    RunPlan(plan, SystemFileSystem(), log);
}

}  // namespace velloran
