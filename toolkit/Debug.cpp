/*
 * Puts logging and line drawing behind one cached answer to whether this is a development build.
 * The plain log methods, DrawLine and Break ask isDebugBuild themselves; the context overloads and
 * DrawRay pass through them and so share the gate. Format only builds text and is not gated.
 */
#include "toolkit/Debug.h"

#include <optional>

#include "engine/Application.h"
#include "engine/DebugDraw.h"
#include "engine/Log.h"
#include "engine/World.h"

namespace {

// Empty means not asked yet, which is distinct from a known false. The inner static's initializer
// runs once, so the reset hook is registered once, on the first access, however often the flag is
// read or reset.
std::optional<bool>& DebugBuildFlag() {
  static std::optional<bool> flag;
  static const bool registered = [] {
    engine::World::AddStaticReset([] { Debug::Reset(); });
    return true;
  }();
  (void)registered;
  return flag;
}

}  // namespace

bool Debug::isDebugBuild() {
  auto& flag = DebugBuildFlag();
  if (!flag) flag = engine::Application::isDevelopmentBuild();
  return *flag;
}

void Debug::Reset() { DebugBuildFlag().reset(); }

void Debug::Log(std::string_view message) {
  if (isDebugBuild()) engine::Log::Info(message);
}
void Debug::Log(std::string_view message, const engine::Object*) { Log(message); }

void Debug::LogWarning(std::string_view message) {
  if (isDebugBuild()) engine::Log::Warning(message);
}
void Debug::LogWarning(std::string_view message, const engine::Object*) { LogWarning(message); }

void Debug::LogError(std::string_view message) {
  if (isDebugBuild()) engine::Log::Error(message);
}
void Debug::LogError(std::string_view message, const engine::Object*) { LogError(message); }

void Debug::LogException(const std::exception&) {}

void Debug::DrawLine(engine::Vector3 from, engine::Vector3 to, engine::Color color, float duration, bool depthTest) {
  if (isDebugBuild()) engine::DebugDraw::AddLine(from, to, color, duration, depthTest);
}

void Debug::DrawRay(engine::Vector3 start, engine::Vector3 direction, engine::Color color, float duration,
                    bool depthTest) {
  DrawLine(start, start + direction, color, duration, depthTest);
}

void Debug::Break() {
  if (isDebugBuild()) engine::DebugDraw::Break();
}

std::string Debug::Format(std::string_view format, const std::vector<std::string>& args) {
  std::string out;
  for (std::size_t i = 0; i < format.size(); ++i) {
    const char c = format[i];
    // Doubled braces are taken before markers, so "{{0}}" comes out as "{0}" without reading args.
    if ((c == '{' || c == '}') && i + 1 < format.size() && format[i + 1] == c) {
      out += c;
      ++i;
      continue;
    }
    if (c == '{') {
      const std::size_t close = format.find('}', i);
      std::size_t index = 0;
      bool number = close != std::string_view::npos && close > i + 1;
      for (std::size_t j = i + 1; number && j < close; ++j) {
        if (format[j] < '0' || format[j] > '9') number = false;
        else index = index * 10 + static_cast<std::size_t>(format[j] - '0');
      }
      // With the single argument "a", "{0}{1}" gives "a{1}": index 1 is out of range, so its brace
      // falls through and is copied as plain text.
      if (number && index < args.size()) {
        out += args[index];
        i = close;
        continue;
      }
    }
    out += c;
  }
  return out;
}
