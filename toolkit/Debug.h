#pragma once
// The game's log gate: every line the game writes goes through here, and only development builds
// write anything. Whether this is a development build is read from the engine once, at first use,
// and kept for the run (Reset forgets it, for tests).

#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "toolkit/basic/TextForm.h"

namespace engine {
class Object;
}

class Debug {
 public:
  static bool isDebugBuild();

  static void Log(std::string_view message);
  // The context object only says where a line comes from; the line is the same.
  static void Log(std::string_view message, const engine::Object* context);
  static void LogWarning(std::string_view message);
  static void LogWarning(std::string_view message, const engine::Object* context);
  static void LogError(std::string_view message);
  static void LogError(std::string_view message, const engine::Object* context);
  // "{0}", "{1}" ... in the format stand for the text forms of the arguments; "{{" and "}}" are
  // braces. A marker with no argument stays as written.
  template <toolkit::HasTextForm... Args>
  static void LogFormat(std::string_view format, const Args&... args) {
    if (!isDebugBuild()) return;
    Log(Format(format, {toolkit::TextForm(args).value_or("")...}));
  }
  // Writes nothing, in any build.
  static void LogException(const std::exception& exception);

  // Lines in the scene view, in development builds (engine::DebugDraw): white, for one frame and
  // depth-tested unless said otherwise. A ray runs from `start` to `start` + `direction`.
  static void DrawLine(engine::Vector3 from, engine::Vector3 to, engine::Color color = engine::Color::white(),
                       float duration = 0, bool depthTest = true);
  static void DrawRay(engine::Vector3 start, engine::Vector3 direction, engine::Color color = engine::Color::white(),
                      float duration = 0, bool depthTest = true);
  // Pauses the editor, in development builds; a player goes on.
  static void Break();

  static std::string Format(std::string_view format, const std::vector<std::string>& args);
  static void Reset();
};
