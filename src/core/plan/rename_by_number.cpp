/*
 * Builds one entry per chosen path from the name alone, then lets DecideConflicts look at the disk
 * and settle who gets which name.
 */
#include "core/plan/rename_by_number.h"

#include <utility>

#include "core/os/folders.h"
#include "core/text/number_locator.h"

namespace velloran {

namespace {

PlannedRename EntryOf(const std::string& path, const NumberSettings& settings,
                      std::string_view decimalSeparator) {
    const std::string_view name = std::string_view(path).substr(NameStart(path));
    if (!HoldsDigit(name)) return {path, {}, PlanVerdict::NoNumber};
    const NumberParts parts = FindNumber(name, settings.useLastNumber);
    // With newPrefix "pic" and minLength 4, "img7.jpg" splits into "img", "7" and ".jpg" and is
    // offered "pic0007.jpg"; an empty newPrefix gives "img0007.jpg".
    const std::string_view prefix =
        settings.newPrefix.empty() ? parts.prefix : std::string_view(settings.newPrefix);
    return {path, BuildNewName(prefix, DigitsValue(parts.digits), settings.minLength, parts.suffix,
                               decimalSeparator)};
}

}  // namespace

DecidedPlan PlanRenameByNumber(const std::vector<std::string>& paths,
                               const NumberSettings& settings, std::string_view decimalSeparator,
                               FileSystem& fileSystem) {
    RenamePlan plan{PlanKind::RenameByNumber, {}};
    plan.entries.reserve(paths.size());
    for (const std::string& path : paths) {
        plan.entries.push_back(EntryOf(path, settings, decimalSeparator));
    }
    // Decided only once all entries are in: an earlier file may want the name that a later one
    // still bears.
    return DecideConflicts(std::move(plan), fileSystem);
}

}  // namespace velloran
