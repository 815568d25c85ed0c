/*
 * Converts between calendar dates and ticks counted from 0001-01-01, and supplies the current time
 * through a replaceable Clock. The two day-count helpers carry the calendar arithmetic; the
 * DateTime accessors, Format and TryParse are built on them. Callers reach the time through
 * Clocks, which starts with a SystemClock and can be given another.
 */
#include "engine/Clock.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace engine {
namespace {

// Days from 0001-01-01 to a proleptic Gregorian date, and back.
int64_t DaysFromCivil(int64_t y, int64_t m, int64_t d) {
  // Years are counted from March, so January and February belong to the year before and the leap
  // day falls at the year's end.
  y -= m <= 2;
  // C++ division rounds toward zero, so negative years are shifted by 399 first to round down. An
  // era is the 400-year cycle of 146097 days after which the calendar repeats.
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  // With March as month 0, (153 * month + 2) / 5 gives the days before each month: 0, 31, 61, 92
  // and so on.
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // For 1970-01-01 the shifted year is 1969, so era is 4, yoe 369, doy 306 and doe 135080. Then 4
  // * 146097 + 135080 - 719468 is 0, and the function returns 719162.
  const int64_t daysSince1970 = era * 146097 + doe - 719468;
  return daysSince1970 + 719162;  // 0001-01-01 is 719162 days before 1970-01-01
}

void CivilFromDays(int64_t days, int& year, int& month, int& day) {
  // Moves the count to start at 0000-03-01, the start of an era, which undoes the offsets in
  // DaysFromCivil.
  int64_t z = days - 719162 + 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t doe = z - era * 146097;
  // The corrections take out the leap days before dividing by 365, so the last day of a leap year
  // does not spill into the next year.
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t y = yoe + era * 400;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  // Turns the March-based month back: 0 to 9 become March to December, 10 and 11 become January
  // and February, which belong to the next calendar year.
  month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  year = static_cast<int>(y + (month <= 2));
}

constexpr int64_t kUnixEpochTicks = 719162LL * DateTime::kTicksPerDay;

// This pointer is never null, because Clocks::Set replaces a null with a SystemClock; Current and
// OnFrame rely on that.
std::shared_ptr<Clock>& current() {
  static std::shared_ptr<Clock> clock = std::make_shared<SystemClock>();
  return clock;
}

}  // namespace

DateTime DateTime::FromCivil(int year, int month, int day, int hour, int minute, int second, int millisecond) {
  const int64_t days = DaysFromCivil(year, month, day);
  // The LL constants make the sum 64-bit before it is scaled to ticks. A millisecond is 10,000
  // ticks.
  return {days * kTicksPerDay + (hour * 3600LL + minute * 60LL + second) * kTicksPerSecond + millisecond * 10'000LL};
}

DateTime DateTime::FromUnixSeconds(double seconds) {
  // The cast drops any fraction of a tick, rounding toward zero.
  return {kUnixEpochTicks + static_cast<int64_t>(seconds * kTicksPerSecond)};
}

double DateTime::ToUnixSeconds() const {
  return static_cast<double>(ticks - kUnixEpochTicks) / static_cast<double>(kTicksPerSecond);
}

int DateTime::Year() const {
  int y, m, d;
  CivilFromDays(ticks / kTicksPerDay, y, m, d);
  return y;
}
int DateTime::Month() const {
  int y, m, d;
  CivilFromDays(ticks / kTicksPerDay, y, m, d);
  return m;
}
int DateTime::Day() const {
  int y, m, d;
  CivilFromDays(ticks / kTicksPerDay, y, m, d);
  return d;
}
// Each time part takes the remainder of the next larger unit and divides by its own; % and / run
// from left to right.
int DateTime::Hour() const { return static_cast<int>(ticks % kTicksPerDay / (3600 * kTicksPerSecond)); }
int DateTime::Minute() const { return static_cast<int>(ticks % (3600 * kTicksPerSecond) / (60 * kTicksPerSecond)); }
int DateTime::Second() const { return static_cast<int>(ticks % (60 * kTicksPerSecond) / kTicksPerSecond); }
int DateTime::Millisecond() const { return static_cast<int>(ticks % kTicksPerSecond / 10'000); }
DayOfWeek DateTime::dayOfWeek() const {
  // 0001-01-01 was a Monday.
  return static_cast<DayOfWeek>((ticks / kTicksPerDay + 1) % 7);
}
// Counts from 1: 1 January gives 1 and 1 February gives 32.
int DateTime::DayOfYear() const { return static_cast<int>(ticks / kTicksPerDay - DaysFromCivil(Year(), 1, 1)) + 1; }

// Replaces the known tokens with zero-padded numbers and copies every other character as it is.
// Case matters: "MM" is the month, "mm" the minute. For 5 March 2026, "yyyy/MM/dd" gives
// "2026/03/05".
std::string DateTime::Format(std::string_view pattern) const {
  std::string out;
  char buf[8];
  auto put = [&](int value, int width) {
    std::snprintf(buf, sizeof buf, "%0*d", width, value);
    out += buf;
  };
  for (size_t i = 0; i < pattern.size();) {
    auto starts = [&](std::string_view token) { return pattern.substr(i, token.size()) == token; };
    if (starts("yyyy")) {
      put(Year(), 4);
      i += 4;
    } else if (starts("fff")) {
      put(Millisecond(), 3);
      i += 3;
    } else if (starts("MM")) {
      put(Month(), 2);
      i += 2;
    } else if (starts("dd")) {
      put(Day(), 2);
      i += 2;
    } else if (starts("HH")) {
      put(Hour(), 2);
      i += 2;
    } else if (starts("mm")) {
      put(Minute(), 2);
      i += 2;
    } else if (starts("ss")) {
      put(Second(), 2);
      i += 2;
    } else {
      out += pattern[i];
      ++i;
    }
  }
  return out;
}

bool DateTime::TryParse(std::string_view text, DateTime& out) {
  int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
  char sep1 = 0, sep2 = 0;
  // sscanf needs a terminating zero, which a string_view does not promise, hence the copy.
  const std::string t(text);
  const int n = std::sscanf(t.c_str(), "%4d%c%2d%c%2d %2d:%2d:%2d", &y, &sep1, &mo, &sep2, &d, &h, &mi, &s);
  // Five fields are a date alone, at midnight; eight are a date with a full time. "2026-01-02
  // 10:30" yields seven and is refused.
  if (n != 5 && n != 8) return false;
  if (sep1 != sep2 || (sep1 != '-' && sep1 != '/')) return false;
  if (y < 1 || mo < 1 || mo > 12 || d < 1 || d > 31 || h > 23 || mi > 59 || s > 59 || h < 0 || mi < 0 || s < 0)
    return false;
  out = FromCivil(y, mo, d, h, mi, s);
  // FromCivil rolls an excess day into the next month, so a changed day exposes it. By then out
  // has been written, so use it only when the result is true.
  return out.Day() == d;  // 2026-02-30 is not a date
}

DateTime SystemClock::LocalNow() const {
  const auto now = std::chrono::system_clock::now();
  const std::time_t t = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&t, &local);
  // The calendar fields stop at whole seconds, so the rest is worked out here and added back.
  const double fraction = std::chrono::duration<double>(now.time_since_epoch()).count() - static_cast<double>(t);
  // tm counts years from 1900 and months from 0. The resulting ticks follow local wall time, so
  // ToUnixSeconds on them would be off by the zone's offset.
  return DateTime::FromCivil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                             local.tm_sec)
      .AddSeconds(fraction);
}

DateTime SystemClock::UtcNow() const {
  return DateTime::FromUnixSeconds(
      std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count());
}

double SystemClock::MonotonicSeconds() const {
  // The steady clock does not jump when the system time is changed, but its starting point is
  // arbitrary, so only differences between readings mean anything.
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// The reference is to the clock held now; do not keep it across a call to Set, which may release
// that clock.
const Clock& Clocks::Current() { return *current(); }
void Clocks::Set(std::shared_ptr<Clock> clock) {
  current() = clock ? std::move(clock) : std::make_shared<SystemClock>();
}
void Clocks::OnFrame(float dt) { current()->OnFrame(dt); }

}  // namespace engine
