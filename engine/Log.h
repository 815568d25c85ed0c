#pragma once
// The platform log: every line the game writes ends here. Lines go to standard error (unless
// silenced) and to every listener, so the on-screen profiler and the tests can read them.
// Listeners always run on the main thread (the one that started the program): a line written
// on another thread (the local server's workers, an SDK's callback) waits in a queue until the
// main thread delivers it, at the start of the next frame or at its own next line.

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogType { Log, Warning, Error, Exception };

struct LogLine {
  LogType type = LogType::Log;
  std::string text;
  std::string stack;  // where the line came from, when the caller knows it
};

class Log {
 public:
  using Listener = std::function<void(const LogLine&)>;

  static void Info(std::string_view text);
  static void Warning(std::string_view text);
  static void Error(std::string_view text);
  static void Exception(std::string_view text, std::string_view where = {});
  static void Write(LogType type, std::string_view text, std::string_view stack = {});

  // Hands queued lines from other threads to the listeners; main thread only.
  static void DeliverQueued();

  // Returns an id for RemoveListener. Listeners run in the order they were added.
  static int AddListener(Listener listener);
  static void RemoveListener(int id);

  // Standard error echo: on by default, off for tests that capture lines.
  static void SetEcho(bool echo);
  static bool Echo();
};

}  // namespace engine
