/*
 * Registers a listener that copies each logged line into a list for as long as the object lives,
 * so tests can count, search or join what was logged.
 */
#include "tests/support/LogCapture.h"

namespace testsupport {

// The echo setting is read before it is switched off, so the destructor puts back whatever the
// surrounding code had.
LogCapture::LogCapture() : echo_(engine::Log::Echo()) {
  engine::Log::SetEcho(false);
  id_ = engine::Log::AddListener([this](const engine::LogLine& line) { lines_.push_back(line); });
}

LogCapture::~LogCapture() {
  engine::Log::RemoveListener(id_);
  engine::Log::SetEcho(echo_);
}

int LogCapture::Count(engine::LogType type, std::string_view fragment) const {
  int n = 0;
  for (const auto& line : lines_) {
    if (line.type == type && line.text.find(fragment) != std::string::npos) ++n;
  }
  return n;
}

bool LogCapture::Contains(std::string_view fragment) const {
  for (const auto& line : lines_) {
    if (line.text.find(fragment) != std::string::npos) return true;
  }
  return false;
}

std::string LogCapture::Joined() const {
  std::string all;
  for (const auto& line : lines_) {
    all += line.text;
    all += '\n';
  }
  return all;
}

}  // namespace testsupport
