#pragma once
// The server's clock as its replies show it: the machine's local date and time in one text form,
// "yyyy-MM-dd HH:mm:ss". Tests may stop the clock at a time of their choosing; the server's day
// changes (the login bonus, the sale rounds) then follow it.

#include <ctime>
#include <optional>
#include <string>

namespace server {

class ServerTime {
 public:
  // The server's current time: the machine's, or the time set for a test.
  static std::time_t Now();
  // Stops the clock at `fixed` (seconds since 1970, read as the machine's local time); none
  // gives the machine's clock back. Safe to call while the server's threads run.
  static void Set(std::optional<std::time_t> fixed);
  static std::string NowText();
  static std::string Text(std::time_t time);
  // The server's current day, "yyyy-MM-dd".
  static std::string Today();
  // Reads "yyyy-MM-dd HH:mm:ss" as local time; none when the text is not one.
  static std::optional<std::time_t> Parse(const std::string& text);
};

}  // namespace server
