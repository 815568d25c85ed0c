#pragma once
// Collects the log lines written while it lives, and silences the standard-error echo.

#include <string>
#include <string_view>
#include <vector>

#include "engine/Log.h"

namespace testsupport {

class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<engine::LogLine>& lines() const { return lines_; }
  // Lines of the given type whose text contains the fragment.
  int Count(engine::LogType type, std::string_view fragment = {}) const;
  bool Contains(std::string_view fragment) const;
  std::string Joined() const;
  void Clear() { lines_.clear(); }

 private:
  std::vector<engine::LogLine> lines_;
  int id_ = 0;
  bool echo_ = true;
};

}  // namespace testsupport
