/*
 * Converts between instants, local wall-clock times and their text form. Parsing relies on
 * formatting: a text is accepted only if the time read from it prints as the same text.
 */
#include "player/time/clock_text.h"

#include <fmt/format.h>

#include <charconv>
#include <ctime>

namespace quillmart {

using namespace std::chrono;

ClockTime ToLocalTime(sys_seconds time) {
  const std::time_t stamp = time.time_since_epoch().count();
  std::tm local{};
  localtime_r(&stamp, &local);
  // The offset is the one in force at that moment, summer time included. With 3600 seconds, 12:00
  // UTC becomes 13:00.
  return ClockTime(time.time_since_epoch() + seconds(local.tm_gmtoff));
}

year_month_day DateOf(ClockTime time) { return year_month_day(floor<days>(time)); }

std::string ToClockText(ClockTime time) {
  const year_month_day date = DateOf(time);
  // `floor` rounds down before 1970 too, so the time of day is not negative.
  const hh_mm_ss clock(time - floor<days>(time));
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", int(date.year()), unsigned(date.month()),
                     unsigned(date.day()), clock.hours().count(), clock.minutes().count(),
                     clock.seconds().count());
}

std::optional<ClockTime> ParseClockText(std::string_view text) {
  constexpr std::string_view kShape = "0000-00-00T00:00:00", kEndings = ".Z+-";
  if (text.size() < kShape.size()) return std::nullopt;
  // Whatever follows the seconds is otherwise ignored: a trailing Z or offset does not shift the
  // time.
  if (text.size() > kShape.size() && kEndings.find(text[kShape.size()]) == kEndings.npos) return std::nullopt;
  const auto number = [&](size_t start, size_t length) {
    unsigned value = 0;
    std::from_chars(text.data() + start, text.data() + start + length, value);
    return value;
  };
  // Fields out of range roll over, so February 30 becomes a day in March and 24:00:00 the next
  // midnight, and the comparison below then fails.
  const ClockTime time = local_days(year(int(number(0, 4))) / month(number(5, 2)) / day(number(8, 2))) +
                         hours(number(11, 2)) + minutes(number(14, 2)) + seconds(number(17, 2));
  // Anything malformed or out of range reads back differently.
  if (!text.starts_with(ToClockText(time))) return std::nullopt;
  return time;
}

}  // namespace quillmart
