#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The moments of a journal: written in UTC, shown in the user's time.
namespace velloran {

// Seconds since 1970-01-01 00:00 UTC, now.
std::int64_t SecondsNow();

// "2026-12-15T14:54:00Z", as the journal writes a moment.
std::string UtcTimeText(std::int64_t seconds);
// The seconds of such a text; nullopt for any other text.
std::optional<std::int64_t> ParseUtcTime(std::string_view text);

// "15.12.2026 15:54:00" in the user's time zone, as the history shows a moment.
std::string LocalTimeDisplay(std::int64_t seconds);

}  // namespace velloran
