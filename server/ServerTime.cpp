/*
 * Gives the time as seconds or local-time text, and reads such text back. NowText and Today both
 * go through Now, so a time stored by Set moves them all. That time sits in one atomic, which
 * threads read without a lock.
 */
#include "server/ServerTime.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <limits>

namespace server {
namespace {

// Means "no fixed time", which leaves 0 and ordinary negative times free to be set.
constexpr int64_t kMachineClock = std::numeric_limits<int64_t>::min();
std::atomic<int64_t> fixedNow{kMachineClock};

std::string Format(std::time_t time, const char* pattern) {
  std::tm local{};
  localtime_r(&time, &local);
  char text[32];
  std::strftime(text, sizeof text, pattern, &local);
  return text;
}

}  // namespace

std::time_t ServerTime::Now() {
  const int64_t fixed = fixedNow.load();
  if (fixed != kMachineClock) return static_cast<std::time_t>(fixed);
  return std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
}

void ServerTime::Set(std::optional<std::time_t> fixed) {
  fixedNow.store(fixed ? static_cast<int64_t>(*fixed) : kMachineClock);
}

std::string ServerTime::NowText() { return Text(Now()); }

std::string ServerTime::Text(std::time_t time) { return Format(time, "%Y-%m-%d %H:%M:%S"); }

std::string ServerTime::Today() { return Format(Now(), "%Y-%m-%d"); }

std::optional<std::time_t> ServerTime::Parse(const std::string& text) {
  std::tm local{};
  int consumed = 0;
  // %n is not counted among the six; it tells how far reading got, so "2024-05-01 10:00:00x" stops
  // at 19 of 20 characters and is refused.
  if (std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%n", &local.tm_year, &local.tm_mon, &local.tm_mday,
                  &local.tm_hour, &local.tm_min, &local.tm_sec, &consumed) != 6 ||
      static_cast<size_t>(consumed) != text.size()) {
    return std::nullopt;
  }
  // tm counts years from 1900 and months from 0: 2024-05 becomes 124 and 4.
  local.tm_year -= 1900;
  local.tm_mon -= 1;
  local.tm_isdst = -1;
  const std::time_t time = std::mktime(&local);
  if (time == static_cast<std::time_t>(-1)) return std::nullopt;
  return time;
}

}  // namespace server
