/*
 * Turns the server's local date into the month or week an event runs in, with an id for the
 * database and start and end texts for the game. Both public periods take today's date, work out
 * first and last day, and let Make format them. Working in whole days keeps clock changes out of
 * the arithmetic.
 */
#include "server/EventCalendar.h"

#include "server/ServerTime.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace server {
namespace {

using namespace std::chrono;

constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
// 1970-01-05, the first Monday of the count.
constexpr sys_days kFirstMonday = sys_days{year{1970} / January / 5};

// The C library counts years from 1900 and months from 0, hence the two corrections.
sys_days LocalToday() {
  const std::time_t now = ServerTime::Now();
  std::tm local{};
  localtime_r(&now, &local);
  return sys_days{year{local.tm_year + 1900} / month{static_cast<unsigned>(local.tm_mon + 1)} /
                  day{static_cast<unsigned>(local.tm_mday)}};
}

std::string DateTimeText(sys_days date, const char* clock) {
  const year_month_day ymd{date};
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02u-%02u %s", static_cast<int>(ymd.year()),
                static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()), clock);
  return text;
}

std::string TextEn(sys_days date, const char* clock) {
  const year_month_day ymd{date};
  char text[32];
  std::snprintf(text, sizeof text, "%s %u, %04d %s", kMonths[static_cast<unsigned>(ymd.month()) - 1],
                static_cast<unsigned>(ymd.day()), static_cast<int>(ymd.year()), clock);
  return text;
}

// The Sunday flag describes today, not the period, so Week(-1) carries the same flag as Week().
EventCalendar::Period Make(int32_t id, sys_days first, sys_days last, sys_days today) {
  return {id,
          DateTimeText(first, "00:00:00"),
          DateTimeText(last, "23:59:59"),
          TextEn(first, "00:00"),
          TextEn(last, "23:59"),
          weekday{today} == Sunday};
}

}  // namespace

EventCalendar::Period EventCalendar::Month() {
  const sys_days today = LocalToday();
  const year_month_day ymd{today};
  const sys_days first{ymd.year() / ymd.month() / 1};
  const sys_days last{ymd.year() / ymd.month() / std::chrono::last};
  // Year times 100 plus month: March 2030 gives 203003, so ids rise with time.
  const int32_t id = static_cast<int>(ymd.year()) * 100 + static_cast<int32_t>(static_cast<unsigned>(ymd.month()));
  return Make(id, first, last, today);
}

EventCalendar::Period EventCalendar::Week(int32_t offset) {
  const sys_days today = LocalToday();
  // Whole weeks since kFirstMonday, for dates from that day on. Ten days after it, 10 / 7 gives
  // week 1, which runs from day 7 to day 13; offset -1 then gives week 0.
  const auto week = static_cast<int32_t>((today - kFirstMonday).count() / 7) + offset;
  const sys_days first = kFirstMonday + days{7 * static_cast<int64_t>(week)};
  return Make(week, first, first + days{6}, today);
}

}  // namespace server
