#pragma once

#include <cstdint>
#include <optional>

namespace velloran::os {

// A moment as the user's clock shows it.
struct LocalTime {
    int year = 0;
    int month = 0;  // 1 to 12
    int day = 0;    // 1 to 31
    int hour = 0;
    int minute = 0;
    int second = 0;
};

// The moment, given in seconds since 1970-01-01 00:00 UTC, in the user's
// time zone; nullopt when the system cannot say.
std::optional<LocalTime> ToLocalTime(std::int64_t secondsSinceEpoch);

}  // namespace velloran::os
