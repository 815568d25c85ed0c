#pragma once
// The tween driver behind tween::Tween: keeps the live tweens in start order and steps them once
// per frame from a hook of the current world (after the Update notices). See Tween.h for the
// behaviour callers see.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Messages.h"
#include "tween/Tween.h"

namespace tween {

// Something told when a tween starts, steps or completes: a message by name to an object, or a
// function.
struct TweenNotice {
  engine::Ref<engine::Object> target;  // the object told, when one was named
  bool hasTarget = false;              // a named target that is gone is not told
  std::string method;
  engine::MessageValue param;
  Callback function;
  UpdateCallback update;  // "onupdate" functions get a value tween's number, else the progress

  bool empty() const { return method.empty() && !function && !update; }
  // Two message notices to the same object with the same method and parameter are one.
  bool SameMessage(const TweenNotice& other) const;
};

enum class TweenMode : uint8_t { To, From, By };

struct TweenState {
  uint32_t id = 0;
  TweenKind kind = TweenKind::Move;
  TweenMode mode = TweenMode::To;
  engine::Ref<engine::GameObject> object;
  std::string name;
  float time = kDefaultTime;
  double delayLeft = 0;
  double elapsed = 0;
  EaseType ease = kDefaultEase;
  LoopType loop = LoopType::none;
  bool local = false;
  bool unscaled = false;
  bool moveToPath = true;
  bool begun = false;
  bool forward = true;  // ping-pong direction
  bool dead = false;
  int createdFrame = 0;
  uint8_t axes = 0;       // bit 0 x, 1 y, 2 z: the coordinates the tween writes
  engine::Vector3 given;  // target or amount, per axis
  engine::Vector3 start, end;
  float value = 0;                    // the current number of a value tween
  float progress = 0;                 // 0 … 1 through the current cycle
  std::vector<engine::Vector3> path;  // the points moved through, the start included
  std::vector<float> pathLength;      // distance along the path at each point
  TweenNotice onStart, onUpdate;
  std::vector<TweenNotice> onComplete;
  std::vector<TweenNotice> carried;  // completions of the tweens this one replaced: sent once
};

class TweenSystem {
 public:
  static TweenSystem& Instance();

  // Takes a prepared tween, gives it its id and start frame; a from-tween jumps to its "from".
  TweenHandle Add(TweenState state);

  template <class Pred>
  void StopIf(Pred&& pred) {
    for (TweenState& t : tweens_) {
      if (!t.dead && pred(t)) t.dead = true;
    }
  }
  template <class Pred>
  int CountIf(Pred&& pred) const {
    int n = 0;
    for (const TweenState& t : tweens_) {
      if (!t.dead && t.object && pred(t)) ++n;
    }
    return n;
  }

 private:
  struct Pending {
    TweenNotice notice;
    engine::Ref<engine::GameObject> tweened;
    engine::MessageValue value;  // what a message carries
    float number;                // what an update function gets
  };

  TweenSystem() = default;
  void EnsureHooked();
  void Run();
  void Begin(size_t index);
  // Moves the tween on by dt; what it has to tell goes to pending_.
  void Advance(size_t index, double dt);
  void Apply(TweenState& t, float progress);
  void Queue(const TweenState& t, const TweenNotice& notice, bool isUpdate);
  void QueueCompletions(TweenState& t);
  void FirePending();
  static void Fire(const Pending& pending);

  std::vector<TweenState> tweens_;
  std::vector<Pending> pending_;
  std::vector<std::pair<size_t, double>> due_;
  uint32_t nextId_ = 1;
  bool hooked_ = false;
};

}  // namespace tween
