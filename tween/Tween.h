#pragma once
// Option-table tweens on scene objects: move, scale, rotate (to, from, by), value and punch
// tweens, run by the frame loop on (scaled) frame time.
//
// Timing. A tween started in a frame makes its first step in the next frame, after that frame's
// Update notices. Its delay counts down first; then it takes its start values from the object
// (a from-tween puts the object on its "from" value at once), sends "onstart", and moves on by
// the frame time each frame. In the frame its time is reached the object gets exactly the target
// value, "onupdate" is sent one last time and "oncomplete" is sent with its parameter to its
// target (default: the tweened object), no receiver required. A looping tween sends
// "oncomplete" at the end of every cycle and never stops by itself; the delay applies once.
// Tweens of an inactive object wait; a tween whose object is destroyed ends quietly.
//
// One tween per object and kind. When a move, scale, rotate or punch tween begins on an object
// that already runs one of the same kind, the older one stops where it stands and the new one
// carries on from there. The older one's completions are not lost: they are sent once, when the
// new one completes (or ends its first cycle), and a completion both name, the same target,
// method and parameter, is sent once, so an object moved twice in one frame completes once.
// Value tweens do not replace each other. Stopping a tween sends nothing.

#include <cstdint>
#include <string_view>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "tween/Options.h"

namespace tween {

enum class TweenKind : uint8_t { Move, Scale, Rotate, Value, PunchPosition, PunchScale, PunchRotation };

// Names one started tween. Empty when the start was refused.
struct TweenHandle {
  uint32_t id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const TweenHandle&) const = default;
};

class Tween {
 public:
  // Moves to "position" / "x" "y" "z", or along "path".
  static TweenHandle MoveTo(engine::GameObject* target, const Options& options);
  static TweenHandle MoveTo(engine::GameObject* target, const engine::Vector3& position, float time);
  // Jumps to "position" / "x" "y" "z" and moves back to where the object stood.
  static TweenHandle MoveFrom(engine::GameObject* target, const Options& options);
  static TweenHandle MoveFrom(engine::GameObject* target, const engine::Vector3& position, float time);
  // Moves by "amount" / "x" "y" "z".
  static TweenHandle MoveBy(engine::GameObject* target, const Options& options);
  static TweenHandle MoveBy(engine::GameObject* target, const engine::Vector3& amount, float time);

  // Local scale to "scale" / "x" "y" "z"; from; by multiplies by "amount" / "x" "y" "z".
  static TweenHandle ScaleTo(engine::GameObject* target, const Options& options);
  static TweenHandle ScaleTo(engine::GameObject* target, const engine::Vector3& scale, float time);
  static TweenHandle ScaleFrom(engine::GameObject* target, const Options& options);
  static TweenHandle ScaleFrom(engine::GameObject* target, const engine::Vector3& scale, float time);
  static TweenHandle ScaleBy(engine::GameObject* target, const Options& options);
  static TweenHandle ScaleBy(engine::GameObject* target, const engine::Vector3& amount, float time);

  // Euler angles in degrees to "rotation" / "x" "y" "z", taken literally (to 720 from 0 turns
  // twice); from; by adds "amount" / "x" "y" "z" degrees.
  static TweenHandle RotateTo(engine::GameObject* target, const Options& options);
  static TweenHandle RotateTo(engine::GameObject* target, const engine::Vector3& rotation, float time);
  static TweenHandle RotateFrom(engine::GameObject* target, const Options& options);
  static TweenHandle RotateFrom(engine::GameObject* target, const engine::Vector3& rotation, float time);
  static TweenHandle RotateBy(engine::GameObject* target, const Options& options);
  static TweenHandle RotateBy(engine::GameObject* target, const engine::Vector3& amount, float time);

  // A number from "from" to "to"; "onupdate" receives it every step (a message with a float, or
  // an UpdateCallback). The host object only carries the tween and is the default target.
  static TweenHandle ValueTo(engine::GameObject* host, const Options& options);

  // Swings the position / scale / rotation by "amount" / "x" "y" "z" and back to rest.
  static TweenHandle PunchPosition(engine::GameObject* target, const Options& options);
  static TweenHandle PunchScale(engine::GameObject* target, const Options& options);
  static TweenHandle PunchRotation(engine::GameObject* target, const Options& options);

  // Stopping sends no completion.
  static void Stop(engine::GameObject* target, bool includeChildren = false);
  static void Stop(engine::GameObject* target, TweenKind kind);
  static void Stop(TweenHandle handle);
  static void StopByName(std::string_view name);
  static void StopAll();

  // Tweens on the object that are waiting out their delay or running.
  static int Count(const engine::GameObject* target);
  static int Count(const engine::GameObject* target, TweenKind kind);
  static bool IsTweening(const engine::GameObject* target) { return Count(target) > 0; }
  static bool IsRunning(TweenHandle handle);
  static int CountAll();
};

}  // namespace tween
