#pragma once
// The periods of the server's timed events, taken from the machine's local date: the normal event
// runs for a calendar month (id yyyymm), the weekly and rival-battle events for a week from Monday
// to Sunday (id: weeks since Monday 1970-01-05, so last week's id is one less).

#include <cstdint>
#include <string>

namespace server {

class EventCalendar {
 public:
  struct Period {
    int32_t id = 0;
    std::string start;  // "yyyy-MM-dd HH:mm:ss"
    std::string end;
    std::string startEn;  // "Dec 21, 2026 00:00"
    std::string endEn;
    bool sunday = false;  // today is a Sunday
  };

  static Period Month();
  // offset 0 this week, -1 last week.
  static Period Week(int32_t offset = 0);
  static int32_t WeekId() { return Week().id; }
};

}  // namespace server
