/*
 * Holds the started tweens and moves them once per frame, from a hook that runs after Update. Run
 * advances the tweens already begun, then begins and moves those whose delay is over, and erases
 * the dead ones last so that indices hold through the pass. Begin takes the start values, Advance
 * turns time into progress and Apply writes the result to the object. Notices wait in pending_
 * until a step has returned, because a notice may start a tween, which can reallocate tweens_ and
 * break references into it.
 */
#include "tween/TweenSystem.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/World.h"

namespace tween {
namespace {

// Frame times summed in double still miss a round time by a hair; that hair counts as reached.
constexpr double kTimeSlack = 1e-6;

// Copies just the coordinates whose bit is set: (1, 2, 3) with (9, 9, 9) and axes 5 gives (9, 2,
// 9).
engine::Vector3 Replace(engine::Vector3 v, const engine::Vector3& with, uint8_t axes) {
  if (axes & 1) v.x = with.x;
  if (axes & 2) v.y = with.y;
  if (axes & 4) v.z = with.z;
  return v;
}

// Does not clamp, so a curve that overshoots carries through: from 0 to 10 at 1.1 gives 11.
float Lerp(float a, float b, float e) { return a + (b - a) * e; }

engine::Vector3 Read(const engine::Transform& tr, TweenKind kind, bool local) {
  switch (kind) {
    case TweenKind::Move:
    case TweenKind::PunchPosition: return local ? tr.localPosition() : tr.position();
    case TweenKind::Scale:
    case TweenKind::PunchScale: return tr.localScale();
    case TweenKind::Rotate:
    case TweenKind::PunchRotation: return local ? tr.localEulerAngles() : tr.eulerAngles();
    case TweenKind::Value: break;
  }
  return {};
}

void Write(engine::Transform& tr, TweenKind kind, bool local, const engine::Vector3& v) {
  switch (kind) {
    case TweenKind::Move:
    case TweenKind::PunchPosition:
      if (local) tr.SetLocalPosition(v);
      else tr.SetPosition(v);
      return;
    case TweenKind::Scale:
    case TweenKind::PunchScale: tr.SetLocalScale(v); return;
    case TweenKind::Rotate:
    case TweenKind::PunchRotation:
      if (local) tr.SetLocalEulerAngles(v);
      else tr.SetEulerAngles(v);
      return;
    case TweenKind::Value: return;
  }
}

bool IsPunch(TweenKind kind) {
  return kind == TweenKind::PunchPosition || kind == TweenKind::PunchScale || kind == TweenKind::PunchRotation;
}

// Logs what a callback throws and carries on. Otherwise the exception would leave Run midway, with
// pending_ not cleared and its notices due to be sent again.
template <class F>
void Guarded(const char* what, F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    engine::Log::Exception(std::string("tween ") + what + " threw: " + e.what());
  } catch (...) {
    engine::Log::Exception(std::string("tween ") + what + " threw");
  }
}

}  // namespace

bool TweenNotice::SameMessage(const TweenNotice& other) const {
  // Functions cannot be compared, so notices that hold one always count as different, and both are
  // sent.
  if (function || update || other.function || other.update) return false;
  return hasTarget == other.hasTarget && target.get() == other.target.get() && method == other.method &&
         param == other.param;
}

TweenSystem& TweenSystem::Instance() {
  static TweenSystem system;
  return system;
}

void TweenSystem::EnsureHooked() {
  // The static initialiser runs once per process, so the reset is registered once however many
  // tweens are added.
  static const bool resetRegistered = [] {
    engine::World::AddStaticReset([] {
      TweenSystem& s = Instance();
      s.tweens_.clear();
      s.pending_.clear();
      // Makes the next Add hook Run into the world that is current then. nextId_ is not reset, so
      // handles from before do not match new tweens.
      s.hooked_ = false;
    });
    return true;
  }();
  (void)resetRegistered;
  if (hooked_) return;
  engine::World::Current().AddHook(engine::FramePhase::AfterUpdate, [this] { Run(); });
  hooked_ = true;
}

TweenHandle TweenSystem::Add(TweenState state) {
  EnsureHooked();
  state.id = nextId_++;
  // Steps over 0 when the counter wraps, since 0 marks an empty handle.
  if (nextId_ == 0) nextId_ = 1;
  state.createdFrame = engine::Time::frameCount();
  // A from-tween swaps the roles: the object's present place is the end, and the given value the
  // start. An object at x 4 started from x 10 is put at 10 now and returns to 4. Axes not named
  // start and end at the same value.
  if (state.mode == TweenMode::From && state.kind != TweenKind::Value && !IsPunch(state.kind)) {
    engine::Transform& tr = state.object->transform();
    const engine::Vector3 current = Read(tr, state.kind, state.local);
    state.end = current;
    state.start = Replace(current, state.given, state.axes);
    Write(tr, state.kind, state.local, state.start);
  }
  // Taken before the state is moved away.
  const TweenHandle handle{state.id};
  tweens_.push_back(std::move(state));
  return handle;
}

void TweenSystem::Run() {
  if (tweens_.empty()) return;
  const int frame = engine::Time::frameCount();
  const double scaled = engine::Time::deltaTime();
  const double real = engine::Time::unscaledDeltaTime();
  const size_t count = tweens_.size();  // tweens started by this pass's notices wait a frame

  // Running tweens move on first, so that one ending this frame completes before a tween that
  // begins this frame on the same object takes over from it.
  for (size_t i = 0; i < count; ++i) {
    TweenState& t = tweens_[i];
    if (t.dead || !t.begun) continue;
    if (!t.object) {
      t.dead = true;
      continue;
    }
    // While the object is inactive neither running time nor delay counts, so the tween resumes
    // where it was.
    if (!t.object->activeInHierarchy()) continue;
    Advance(i, t.unscaled ? real : scaled);
    FirePending();
  }

  due_.clear();
  for (size_t i = 0; i < count; ++i) {
    TweenState& t = tweens_[i];
    if (t.dead || t.begun || t.createdFrame == frame) continue;
    if (!t.object) {
      t.dead = true;
      continue;
    }
    if (!t.object->activeInHierarchy()) continue;
    t.delayLeft -= t.unscaled ? real : scaled;
    // Time past the end of the delay is not lost. With a delay of 0.1 and frames of 0.06, the
    // second frame leaves -0.02, and that 0.02 becomes the first step.
    if (t.delayLeft <= kTimeSlack) due_.emplace_back(i, std::max(0.0, -t.delayLeft));
  }
  // All beginners take their start values before any of them moves, so the newest tween of an
  // object starts from where the caller put the object.
  for (const auto& [index, overflow] : due_) {
    if (tweens_[index].dead) continue;
    // If two tweens of one kind are due on one object, the later Begin marks the earlier one dead,
    // so only the later one moves.
    Begin(index);
    FirePending();
  }
  for (const auto& [index, overflow] : due_) {
    // An "onstart" notice may have stopped this tween or destroyed its object since Begin.
    if (tweens_[index].dead || !tweens_[index].object) continue;
    Advance(index, overflow);
    FirePending();
  }

  std::erase_if(tweens_, [](const TweenState& t) { return t.dead; });
}

void TweenSystem::Begin(size_t index) {
  TweenState& t = tweens_[index];
  t.begun = true;
  if (t.kind != TweenKind::Value) {
    for (size_t j = 0; j < tweens_.size(); ++j) {
      TweenState& older = tweens_[j];
      // A tween still waiting out its delay is not replaced; it will take over in turn when it
      // begins.
      if (j == index || older.dead || !older.begun || older.kind != t.kind || older.object != t.object) continue;
      older.dead = true;
      // The replaced tween's completions are sent once, at this one's (first) end; one that
      // this tween sends as well is sent once.
      std::vector<TweenNotice> inherited = std::move(older.carried);
      // Inherited completions pass along a chain: if B replaced A and C replaces B, C carries
      // those of A and then those of B.
      inherited.insert(inherited.end(), older.onComplete.begin(), older.onComplete.end());
      for (TweenNotice& n : inherited) {
        const auto same = [&](const TweenNotice& m) { return m.SameMessage(n); };
        if (std::none_of(t.carried.begin(), t.carried.end(), same) &&
            std::none_of(t.onComplete.begin(), t.onComplete.end(), same)) {
          t.carried.push_back(std::move(n));
        }
      }
    }
  }

  if (t.kind != TweenKind::Value) {
    engine::Transform& tr = t.object->transform();
    const engine::Vector3 current = Read(tr, t.kind, t.local);
    if (IsPunch(t.kind)) {
      t.start = current;
      // For a punch, end holds the size of the swing rather than a target, with 0 on axes not
      // named; start is the rest position.
      t.end = Replace({}, t.given, t.axes);
    } else if (t.kind == TweenKind::Move && !t.path.empty()) {
      if (t.moveToPath) t.path.insert(t.path.begin(), current);
      // Each entry is the distance from the first point along the path. Points (0,0,0), (3,0,0)
      // and (3,4,0) give 0, 3 and 7.
      t.pathLength.assign(t.path.size(), 0.0f);
      for (size_t k = 1; k < t.path.size(); ++k) {
        t.pathLength[k] = t.pathLength[k - 1] + engine::Vector3::Distance(t.path[k - 1], t.path[k]);
      }
    } else if (t.mode == TweenMode::To) {
      t.start = current;
      t.end = Replace(current, t.given, t.axes);
    } else if (t.mode == TweenMode::By) {
      t.start = current;
      t.end = current;
      const bool multiply = t.kind == TweenKind::Scale;
      if (t.axes & 1) t.end.x = multiply ? current.x * t.given.x : current.x + t.given.x;
      if (t.axes & 2) t.end.y = multiply ? current.y * t.given.y : current.y + t.given.y;
      if (t.axes & 4) t.end.z = multiply ? current.z * t.given.z : current.z + t.given.z;
    }
    // A from-tween took its values when it was started.
  }
  Queue(t, t.onStart, false);
}

// Adds dt and handles three cases: still under way, finished for good, or a loop reaching the end
// of a cycle.
void TweenSystem::Advance(size_t index, double dt) {
  TweenState& t = tweens_[index];
  t.elapsed += dt;
  const double time = t.time;
  if (t.elapsed + kTimeSlack < time) {
    t.progress = static_cast<float>(t.elapsed / time);
    Apply(t, t.progress);
    Queue(t, t.onUpdate, true);
    return;
  }
  if (t.loop == LoopType::none || time <= 0) {
    t.progress = 1.0f;
    Apply(t, 1.0f);
    t.dead = true;
    // Queued ahead of the completions, so the last "onupdate" arrives before "oncomplete".
    Queue(t, t.onUpdate, true);
    QueueCompletions(t);
    return;
  }
  // A cycle ended (several, when a cycle is shorter than the frame): carry on from the overflow.
  const double cycles = std::floor((t.elapsed + kTimeSlack) / time);
  // The slack can count a cycle that is a hair short, which would leave a tiny negative rest.
  t.elapsed = std::max(0.0, t.elapsed - cycles * time);
  if (t.loop == LoopType::pingPong && std::fmod(cycles, 2.0) != 0.0) t.forward = !t.forward;
  t.progress = static_cast<float>(t.elapsed / time);
  Apply(t, t.progress);
  Queue(t, t.onUpdate, true);
  QueueCompletions(t);
}

void TweenSystem::QueueCompletions(TweenState& t) {
  for (const TweenNotice& n : t.carried) Queue(t, n, false);
  // Inherited completions are sent once, so a loop sends them after its first ending and its own
  // after each one.
  t.carried.clear();
  for (const TweenNotice& n : t.onComplete) Queue(t, n, false);
}

void TweenSystem::Apply(TweenState& t, float progress) {
  // The way back of a ping-pong runs the same curve in reverse: progress 0.25 becomes 0.75.
  const float p = t.forward ? progress : 1.0f - progress;
  if (t.kind == TweenKind::Value) {
    // The ends are taken directly, so rounding in the curve cannot miss them.
    t.value = p >= 1.0f ? t.end.x : (p <= 0.0f ? t.start.x : Lerp(t.start.x, t.end.x, Ease(t.ease, p)));
    return;
  }
  engine::Transform& tr = t.object->transform();
  if (IsPunch(t.kind)) {
    const float swing = Ease(EaseType::punch, p);
    Write(tr, t.kind, t.local, p >= 1.0f ? t.start : t.start + t.end * swing);
    return;
  }
  if (t.kind == TweenKind::Move && !t.path.empty()) {
    engine::Vector3 at = t.path.back();
    const float total = t.pathLength.back();
    // A single point, or points that all coincide, have no length, and the object goes straight to
    // the last one. This also keeps index 1 below within the list.
    if (p < 1.0f && total > 0.0f) {
      const float s = Ease(t.ease, p) * total;
      size_t k = 1;
      while (k + 1 < t.path.size() && t.pathLength[k] < s) ++k;  // overshoot runs on past the ends
      // With lengths 0, 3, 7 and s at 5, the loop stops at k 2; 2 of the 4 units in that segment
      // are done, so the object is halfway along it. Repeated points give a span of 0, which must
      // not be divided by.
      const float from = t.pathLength[k - 1];
      const float span = t.pathLength[k] - from;
      at = span > 0.0f ? engine::Vector3::Lerp(t.path[k - 1], t.path[k], (s - from) / span) : t.path[k];
    }
    Write(tr, t.kind, t.local, at);
    return;
  }
  if (t.axes == 0) return;
  // Read afresh at each step, so axes the tween does not own keep changes made by other code.
  engine::Vector3 v = Read(tr, t.kind, t.local);
  if (p >= 1.0f) {
    v = Replace(v, t.end, t.axes);
  } else if (p <= 0.0f) {
    v = Replace(v, t.start, t.axes);
  } else {
    const float e = Ease(t.ease, p);
    if (t.axes & 1) v.x = Lerp(t.start.x, t.end.x, e);
    if (t.axes & 2) v.y = Lerp(t.start.y, t.end.y, e);
    if (t.axes & 4) v.z = Lerp(t.start.z, t.end.z, e);
  }
  Write(tr, t.kind, t.local, v);
}

// Copies what the notice needs, so later changes to the tween or its removal do not affect the
// sending.
void TweenSystem::Queue(const TweenState& t, const TweenNotice& notice, bool isUpdate) {
  if (notice.empty()) return;
  const float number = t.kind == TweenKind::Value ? t.value : t.progress;
  engine::MessageValue value = notice.param;
  // The message of a value tween carries the current number, unless "onupdateparams" supplied a
  // value of its own.
  if (isUpdate && t.kind == TweenKind::Value && std::holds_alternative<std::monostate>(value)) value = number;
  pending_.push_back({notice, t.object, std::move(value), number});
}

void TweenSystem::FirePending() {
  // Notices may start and stop tweens; they never run the driver, so pending_ stays put.
  for (size_t i = 0; i < pending_.size(); ++i) Fire(pending_[i]);
  pending_.clear();
}

// An update function comes first, then a plain function, and a message by name last; a notice uses
// just one of them.
void TweenSystem::Fire(const Pending& pending) {
  const TweenNotice& n = pending.notice;
  if (n.update) {
    Guarded("update function", [&] { n.update(pending.number); });
    return;
  }
  if (n.function) {
    Guarded("function", [&] { n.function(); });
    return;
  }
  engine::Object* target = n.hasTarget ? n.target.get() : pending.tweened.get();
  if (target == nullptr) return;
  // Messages go to game objects. A component named as target stands for the game object it belongs
  // to, and a target of another type, or one no longer alive, is dropped quietly.
  engine::GameObject* go = dynamic_cast<engine::GameObject*>(target);
  if (go == nullptr) {
    if (auto* c = dynamic_cast<engine::Component*>(target)) go = c->gameObject();
  }
  if (go == nullptr || !go->IsAlive()) return;
  go->SendMessage(n.method, pending.value, engine::SendMessageOptions::DontRequireReceiver);
}

}  // namespace tween
