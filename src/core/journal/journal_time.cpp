/*
 * Converts between seconds since 1970 and the fixed 20-character UTC text, and formats a moment
 * for display in local time. UtcTimeText and ParseUtcTime are inverses for four-digit years, which
 * lets a time written as text be read back as the same number. Parsing checks the layout first,
 * then the digits, then the ranges, and answers nullopt at the first failure.
 */
#include "core/journal/journal_time.h"

#include <charconv>
#include <chrono>
#include <cstdio>

#include "core/os/user_settings.h"

namespace velloran {

namespace {

using Days = std::chrono::sys_days;

// The number in text[at, at + length), all digits; -1 otherwise.
int DigitsAt(std::string_view text, std::size_t at, std::size_t length) {
    // The caller must have checked that the range lies inside the text. from_chars stops at the
    // first non-digit, so "1x" fails the end test; it does accept a minus sign, so "-5" needs the
    // test of its own.
    int value = 0;
    const char* begin = text.data() + at;
    const auto [end, error] = std::from_chars(begin, begin + length, value);
    return error == std::errc() && end == begin + length && *begin != '-' ? value : -1;
}

}  // namespace

std::int64_t SecondsNow() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

std::string UtcTimeText(std::int64_t seconds) {
    const std::chrono::sys_seconds moment{std::chrono::seconds(seconds)};
    // floor rounds towards the past, so the time of day is never negative, even before 1970: -1
    // becomes 1969-12-31T23:59:59Z.
    const Days day = std::chrono::floor<std::chrono::days>(moment);
    const std::chrono::year_month_day date{day};
    const std::chrono::hh_mm_ss time{moment - day};
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02dZ",
                  static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                  static_cast<unsigned>(date.day()), static_cast<int>(time.hours().count()),
                  static_cast<int>(time.minutes().count()),
                  static_cast<int>(time.seconds().count()));
    return text;
}

std::optional<std::int64_t> ParseUtcTime(std::string_view text) {
    // 2026-12-15T14:54:00Z
    if (text.size() != 20 || text[4] != '-' || text[7] != '-' || text[10] != 'T' ||
        text[13] != ':' || text[16] != ':' || text[19] != 'Z') {
        return std::nullopt;
    }
    // A field that is not all digits comes back as -1 and is caught by the range checks below.
    const int year = DigitsAt(text, 0, 4);
    const int month = DigitsAt(text, 5, 2);
    const int day = DigitsAt(text, 8, 2);
    const int hour = DigitsAt(text, 11, 2);
    const int minute = DigitsAt(text, 14, 2);
    const int second = DigitsAt(text, 17, 2);
    const std::chrono::year_month_day date{std::chrono::year(year),
                                           std::chrono::month(static_cast<unsigned>(month)),
                                           std::chrono::day(static_cast<unsigned>(day))};
    // date.ok() knows the length of each month and leap years, so 30 February is refused. Second
    // 60 is let through for a leap second and yields the same number as the first second of the
    // next minute.
    if (year < 0 || !date.ok() || hour < 0 || hour > 23 || minute < 0 || minute > 59 ||
        second < 0 || second > 60) {
        return std::nullopt;
    }
    const auto since = Days(date).time_since_epoch();
    // Whole days plus the time of day: 1970-01-02T01:01:01Z gives 86400 + 3600 + 60 + 1 = 90061.
    return std::chrono::duration_cast<std::chrono::seconds>(since).count() + hour * 3600 +
           minute * 60 + second;
}

std::string LocalTimeDisplay(std::int64_t seconds) {
    const std::optional<os::LocalTime> local = os::ToLocalTime(seconds);
    // If the system cannot give the local time, the UTC text is shown, recognisable by its closing
    // Z.
    if (!local) return UtcTimeText(seconds);
    char text[32];
    std::snprintf(text, sizeof text, "%02d.%02d.%04d %02d:%02d:%02d", local->day, local->month,
                  local->year, local->hour, local->minute, local->second);
    return text;
}

}  // namespace velloran
