#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace quillmart {

/// A date and time as a clock on the player's wall shows it.
using ClockTime = std::chrono::local_seconds;

/// The game clock's time until it has been set.
constexpr ClockTime kZeroClockTime = std::chrono::local_days(std::chrono::year(1) / 1 / 1);

ClockTime ToLocalTime(std::chrono::sys_seconds time);
std::chrono::year_month_day DateOf(ClockTime time);

/// ISO 8601: "2023-11-14T22:13:20".
std::string ToClockText(ClockTime time);
/// A fraction of a second or a zone at the end is ignored.
std::optional<ClockTime> ParseClockText(std::string_view text);

}  // namespace quillmart
