#pragma once
// Wall clocks and the monotonic clock, replaceable so a test can move them by days.
// Dates are held as 100-ns ticks since 0001-01-01 00:00:00, as the game stores them.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

struct DateTime {
  int64_t ticks = 0;

  static constexpr int64_t kTicksPerSecond = 10'000'000;
  static constexpr int64_t kTicksPerDay = 86'400 * kTicksPerSecond;

  static DateTime FromCivil(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                            int millisecond = 0);
  static DateTime FromUnixSeconds(double seconds);  // as a date-time in UTC
  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const;
  int Minute() const;
  int Second() const;
  int Millisecond() const;
  DayOfWeek dayOfWeek() const;
  int DayOfYear() const;
  DateTime Date() const { return {ticks - ticks % kTicksPerDay}; }
  DateTime AddSeconds(double seconds) const { return {ticks + static_cast<int64_t>(seconds * kTicksPerSecond)}; }
  DateTime AddDays(double days) const { return AddSeconds(days * 86400.0); }
  double TotalSecondsSince(const DateTime& earlier) const {
    return static_cast<double>(ticks - earlier.ticks) / static_cast<double>(kTicksPerSecond);
  }
  double ToUnixSeconds() const;
  // Patterns of letters yyyy, MM, dd, HH, mm, ss, fff; every other character stands as is.
  std::string Format(std::string_view pattern) const;
  // Reads "yyyy-MM-dd HH:mm:ss" or "yyyy/MM/dd HH:mm:ss" (time optional); false when it is not one.
  static bool TryParse(std::string_view text, DateTime& out);

  auto operator<=>(const DateTime&) const = default;
};

class Clock {
 public:
  virtual ~Clock() = default;
  virtual DateTime LocalNow() const = 0;
  virtual DateTime UtcNow() const = 0;
  virtual double MonotonicSeconds() const = 0;
  virtual void OnFrame(float /*dt*/) {}
};

// The machine's clocks.
class SystemClock final : public Clock {
 public:
  DateTime LocalNow() const override;
  DateTime UtcNow() const override;
  double MonotonicSeconds() const override;
};

// A clock a test sets and moves. By default it also moves with each frame's unscaled time.
class ManualClock final : public Clock {
 public:
  explicit ManualClock(DateTime localStart = DateTime::FromCivil(2026, 1, 1, 9, 0, 0), int utcOffsetMinutes = 540)
      : local_(localStart), offsetMinutes_(utcOffsetMinutes) {}
  DateTime LocalNow() const override { return local_; }
  DateTime UtcNow() const override { return local_.AddSeconds(-offsetMinutes_ * 60.0); }
  double MonotonicSeconds() const override { return monotonic_; }
  void OnFrame(float dt) override {
    if (followFrames_) Advance(dt);
  }

  void SetLocal(DateTime local) { local_ = local; }
  // Moves wall and monotonic time together.
  void Advance(double seconds) {
    local_ = local_.AddSeconds(seconds);
    monotonic_ += seconds;
  }
  // Moves only the wall clock (the user changed the phone's time).
  void ShiftWall(double seconds) { local_ = local_.AddSeconds(seconds); }
  void SetFollowFrames(bool follow) { followFrames_ = follow; }

 private:
  DateTime local_;
  int offsetMinutes_;
  double monotonic_ = 0;
  bool followFrames_ = true;
};

class Clocks {
 public:
  static const Clock& Current();
  static void Set(std::shared_ptr<Clock> clock);  // null restores the system clock
  static DateTime LocalNow() { return Current().LocalNow(); }
  static DateTime UtcNow() { return Current().UtcNow(); }
  static double Monotonic() { return Current().MonotonicSeconds(); }
  static void OnFrame(float dt);
};

}  // namespace engine
