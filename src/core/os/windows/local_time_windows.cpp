/*
 * Turns seconds since the epoch into local calendar time, adding the offsets of tm (years from
 * 1900, months from 0); a time the runtime rejects gives nullopt.
 */
#include <time.h>

#include "core/os/local_time.h"

namespace velloran::os {

std::optional<LocalTime> ToLocalTime(std::int64_t secondsSinceEpoch) {
    const auto moment = static_cast<__time64_t>(secondsSinceEpoch);
    tm local{};
    if (_localtime64_s(&local, &moment) != 0) return std::nullopt;
    return LocalTime{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                     local.tm_hour,        local.tm_min,     local.tm_sec};
}

}  // namespace velloran::os
