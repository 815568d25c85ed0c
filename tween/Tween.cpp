/*
 * Turns an option table into a TweenState and hands it to TweenSystem, which runs it. The starters
 * that take a table call Start with a kind, a mode and the key of their vector; the short forms
 * build a small table and call those. Start reads the table through a Reader, which warns about
 * values of the wrong type and leaves the default standing. Stopping and counting keep no state
 * here: they pass a test on TweenState to TweenSystem.
 */
#include "tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Log.h"
#include "tween/TweenSystem.h"

namespace tween {
namespace {

const char* KindName(TweenKind kind) {
  switch (kind) {
    case TweenKind::Move: return "move";
    case TweenKind::Scale: return "scale";
    case TweenKind::Rotate: return "rotate";
    case TweenKind::Value: return "value";
    case TweenKind::PunchPosition: return "punch position";
    case TweenKind::PunchScale: return "punch scale";
    case TweenKind::PunchRotation: return "punch rotation";
  }
  // Reached for a number outside the enum, so a warning still has a word to print.
  return "tween";
}

// Reads one option; a value of the wrong kind is reported once per start and left out.
class Reader {
 public:
  Reader(const Options& options, TweenKind kind) : options_(options), kind_(kind) {}

  const OptionValue* Find(OptionKey key) const { return options_.Find(key); }

  void Wrong(std::string_view key) const {
    engine::Log::Warning(std::string(KindName(kind_)) + " tween: option \"" + std::string(key) +
                         "\" has a value of the wrong kind and is ignored");
  }
  // Gives the key text for a warning. Callers have already found an entry with this id, so the
  // search normally succeeds.
  static std::string_view KeyName(OptionKey key, const Options& o) {
    for (const auto& e : o.entries()) {
      if (e.id == key) return e.key;
    }
    return "?";
  }

  // Leaves out untouched when the option is missing or of the wrong kind, so the caller sets its
  // default first. The other typed readers work the same way.
  bool Float(OptionKey key, float& out) const {
    const OptionValue* v = Find(key);
    if (v == nullptr) return false;
    if (auto* f = std::get_if<float>(v)) {
      out = *f;
      return true;
    }
    // Whole numbers are stored as int32_t, so "x", 0 arrives here rather than as a float.
    if (auto* i = std::get_if<int32_t>(v)) {
      out = static_cast<float>(*i);
      return true;
    }
    Wrong(KeyName(key, options_));
    return false;
  }
  // Numbers are not converted: "islocal", 1 is reported and the default stays.
  bool Bool(OptionKey key, bool& out) const {
    const OptionValue* v = Find(key);
    if (v == nullptr) return false;
    if (auto* b = std::get_if<bool>(v)) {
      out = *b;
      return true;
    }
    Wrong(KeyName(key, options_));
    return false;
  }
  bool Vector(OptionKey key, engine::Vector3& out) const {
    const OptionValue* v = Find(key);
    if (v == nullptr) return false;
    if (auto* p = std::get_if<engine::Vector3>(v)) {
      out = *p;
      return true;
    }
    Wrong(KeyName(key, options_));
    return false;
  }
  bool Text(OptionKey key, std::string& out) const {
    const OptionValue* v = Find(key);
    if (v == nullptr) return false;
    if (auto* s = std::get_if<std::string>(v)) {
      out = *s;
      return true;
    }
    Wrong(KeyName(key, options_));
    return false;
  }

  // Takes the curve as an enum value, a number or a name. Whatever matches no known curve drops
  // through the branches to the one warning at the end, and the default curve is used.
  EaseType Ease() const {
    const OptionValue* v = Find(OptionKey::EaseType);
    if (v == nullptr) return kDefaultEase;
    if (auto* e = std::get_if<EaseType>(v)) {
      // An EaseType can hold any number through a cast, so even the enum form is checked.
      if (EaseFromNumber(static_cast<int32_t>(*e))) return *e;
    } else if (auto* i = std::get_if<int32_t>(v)) {
      if (auto e = EaseFromNumber(*i)) return *e;
    } else if (auto* s = std::get_if<std::string>(v)) {
      if (auto e = EaseFromName(*s)) return *e;
    }
    engine::Log::Warning(std::string(KindName(kind_)) + " tween: unknown ease type, " +
                         std::string(EaseName(kDefaultEase)) + " is used");
    return kDefaultEase;
  }

  // Works like Ease: an unknown enum value, number or name, or a value of another kind, ends at
  // the warning and gives no loop.
  LoopType Loop() const {
    const OptionValue* v = Find(OptionKey::LoopType);
    if (v == nullptr) return LoopType::none;
    if (auto* l = std::get_if<LoopType>(v)) {
      if (*l == LoopType::none || *l == LoopType::loop || *l == LoopType::pingPong) return *l;
    } else if (auto* i = std::get_if<int32_t>(v)) {
      if (*i >= 0 && *i <= 2) return static_cast<LoopType>(*i);
    } else if (auto* s = std::get_if<std::string>(v)) {
      std::string lower = *s;
      // Folds ASCII letters, so "pingPong" and "PINGPONG" both match "pingpong" below.
      for (char& c : lower) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
      if (lower == "none") return LoopType::none;
      if (lower == "loop") return LoopType::loop;
      if (lower == "pingpong") return LoopType::pingPong;
    }
    engine::Log::Warning(std::string(KindName(kind_)) + " tween: unknown loop type, no loop is used");
    return LoopType::none;
  }

  // Gathers what to call, whom to tell and what to send from three separate options. Each is
  // checked by itself, so a bad parameter is reported and dropped while the method and target
  // still stand.
  TweenNotice Notice(OptionKey method, OptionKey target, OptionKey params) const {
    TweenNotice n;
    if (const OptionValue* v = Find(method)) {
      if (auto* s = std::get_if<std::string>(v)) {
        n.method = *s;
      } else if (auto* f = std::get_if<Callback>(v)) {
        // A function that takes the progress number fits "onupdate" alone; under "onstart" or
        // "oncomplete" it is reported as the wrong kind.
        n.function = *f;
      } else if (auto* u = std::get_if<UpdateCallback>(v); u != nullptr && method == OptionKey::OnUpdate) {
        n.update = *u;
      } else {
        Wrong(KeyName(method, options_));
      }
    }
    if (const OptionValue* v = Find(target)) {
      if (auto* r = std::get_if<engine::Ref<engine::Object>>(v)) {
        // A named target that is already gone (or none) is not told; the message does not go
        // to the tweened object instead.
        n.target = *r;
        // Kept apart from the reference, because an emptied reference looks just like a target
        // that was never named. TweenSystem::Fire decides by this flag.
        n.hasTarget = true;
      } else {
        Wrong(KeyName(target, options_));
      }
    }
    // A message can carry a bool, number, text or object. An empty value passes without a warning
    // and means no parameter; vectors, paths, curves and functions are reported.
    if (const OptionValue* v = Find(params)) {
      if (auto* b = std::get_if<bool>(v)) n.param = *b;
      else if (auto* i = std::get_if<int32_t>(v)) n.param = *i;
      else if (auto* f = std::get_if<float>(v)) n.param = *f;
      else if (auto* s = std::get_if<std::string>(v)) n.param = *s;
      else if (auto* r = std::get_if<engine::Ref<engine::Object>>(v)) n.param = *r;
      else if (!std::holds_alternative<std::monostate>(*v)) Wrong(KeyName(params, options_));
    }
    return n;
  }

 private:
  // A reference, so a Reader must not outlive its table; Start uses it within one call.
  const Options& options_;
  TweenKind kind_;
};

// The parts every tween shares: time, delay, curve, loop, space, name and notices.
void ReadCommon(TweenState& s, const Reader& r) {
  float time = kDefaultTime;
  r.Float(OptionKey::Time, time);
  // Written as a negated comparison so that NaN fails it too; isfinite catches infinity. A time of
  // 0 is valid and finishes the tween in its first step.
  if (!(time >= 0.0f) || !std::isfinite(time)) {
    engine::Log::Warning(std::string(KindName(s.kind)) + " tween: time " + std::to_string(time) +
                         " is not a duration, 0 is used");
    time = 0.0f;
  }
  s.time = time;
  float delay = 0.0f;
  r.Float(OptionKey::Delay, delay);
  // Negative, infinite and NaN delays become 0 without a warning.
  s.delayLeft = std::isfinite(delay) && delay > 0.0f ? delay : 0.0f;
  s.ease = r.Ease();
  s.loop = r.Loop();
  r.Bool(OptionKey::IsLocal, s.local);
  r.Bool(OptionKey::IgnoreTimeScale, s.unscaled);
  r.Text(OptionKey::Name, s.name);
  s.onStart = r.Notice(OptionKey::OnStart, OptionKey::OnStartTarget, OptionKey::OnStartParams);
  s.onUpdate = r.Notice(OptionKey::OnUpdate, OptionKey::OnUpdateTarget, OptionKey::OnUpdateParams);
  TweenNotice done = r.Notice(OptionKey::OnComplete, OptionKey::OnCompleteTarget, OptionKey::OnCompleteParams);
  // An empty notice is kept out of the list, since a tween that replaces this one would otherwise
  // inherit it.
  if (!done.empty()) s.onComplete.push_back(std::move(done));
}

// The target or amount: a whole vector under `vectorKey`, then "x", "y", "z" one by one.
void ReadAxes(TweenState& s, const Reader& r, OptionKey vectorKey) {
  // Bits of axes mark the coordinates that were given: 1 for x, 2 for y, 4 for z, so 7 is a whole
  // vector. With "position" (1, 2, 3) and "x" 5 the result is (5, 2, 3) and 7. With "y" 4 alone
  // axes is 2, and the tween leaves x and z as they are.
  engine::Vector3 v;
  if (r.Vector(vectorKey, v)) {
    s.given = v;
    s.axes = 7;
  }
  // One variable serves all three reads, because Float writes to it only when it returns true.
  float f = 0;
  if (r.Float(OptionKey::X, f)) {
    s.given.x = f;
    s.axes |= 1;
  }
  if (r.Float(OptionKey::Y, f)) {
    s.given.y = f;
    s.axes |= 2;
  }
  if (r.Float(OptionKey::Z, f)) {
    s.given.z = f;
    s.axes |= 4;
  }
}

// Common path of all starters. Without a living object it warns and returns an empty handle, which
// Stop and IsRunning accept. Bad options do not refuse the start; they fall back to defaults.
TweenHandle Start(engine::GameObject* target, const Options& options, TweenKind kind, TweenMode mode,
                  OptionKey vectorKey) {
  if (target == nullptr || !target->IsAlive()) {
    engine::Log::Warning(std::string(KindName(kind)) + " tween: there is no object to tween");
    return {};
  }
  TweenState s;
  s.kind = kind;
  s.mode = mode;
  s.object = target;
  const Reader r(options, kind);
  ReadCommon(s, r);
  // Scale is read and written in local space only, so this comes after ReadCommon and overrides
  // what "islocal" may have set.
  if (kind == TweenKind::Scale || kind == TweenKind::PunchScale) s.local = true;
  if (kind == TweenKind::Value) {
    r.Float(OptionKey::From, s.start.x);
    r.Float(OptionKey::To, s.end.x);
    // Holds the first number until Apply computes one.
    s.value = s.start.x;
  } else {
    ReadAxes(s, r, vectorKey);
  }
  // Other kinds and modes ignore "path". An empty list counts as no path, and the tween then uses
  // the position read above; a list with points takes precedence over that position.
  if (kind == TweenKind::Move && mode == TweenMode::To) {
    if (const OptionValue* v = r.Find(OptionKey::Path)) {
      if (auto* path = std::get_if<std::vector<engine::Vector3>>(v)) {
        s.path = *path;
        r.Bool(OptionKey::MoveToPath, s.moveToPath);
      } else {
        r.Wrong("path");
      }
    }
  }
  // Loop cycles are counted by dividing by the time, so it must be above 0. A rejected time ends
  // up here as well: "time" -1 becomes 0 in ReadCommon, and a requested loop is then dropped.
  if (s.loop != LoopType::none && s.time <= 0.0f) {
    engine::Log::Warning(std::string(KindName(kind)) + " tween: a looping tween needs a time above 0; it runs once");
    s.loop = LoopType::none;
  }
  return TweenSystem::Instance().Add(std::move(s));
}

// Builds a table so that the short forms pass through the same checks as the long ones.
Options Vectored(std::string_view key, const engine::Vector3& v, float time) {
  return Options::Make(key, v, "time", time);
}

}  // namespace

TweenHandle Tween::MoveTo(engine::GameObject* t, const Options& o) {
  return Start(t, o, TweenKind::Move, TweenMode::To, OptionKey::Position);
}
TweenHandle Tween::MoveTo(engine::GameObject* t, const engine::Vector3& p, float time) {
  return MoveTo(t, Vectored("position", p, time));
}
// The jump happens inside TweenSystem::Add, before this call returns, even when a delay is set.
TweenHandle Tween::MoveFrom(engine::GameObject* t, const Options& o) {
  return Start(t, o, TweenKind::Move, TweenMode::From, OptionKey::Position);
}
TweenHandle Tween::MoveFrom(engine::GameObject* t, const engine::Vector3& p, float time) {
  return MoveFrom(t, Vectored("position", p, time));
}
// The amount is added when the tween begins, not now. An object at x 2 with amount 3 ends at 5,
// but if it is moved to 10 during the delay it ends at 13.
TweenHandle Tween::MoveBy(engine::GameObject* t, const Options& o) {
  return Start(t, o, TweenKind::Move, TweenMode::By, OptionKey::Amount);
}
TweenHandle Tween::MoveBy(engine::GameObject* t, const engine::Vector3& a, float time) {
  return MoveBy(t, Vectored("amount", a, time));
}

TweenHandle Tween::ScaleTo(engine::GameObject* t, const Options& o) {
  return Start(t, o, TweenKind::Scale, TweenMode::To, OptionKey::Scale);
}
TweenHandle Tween::ScaleTo(engine::GameObject* t, const engine::Vector3& s, float time) {
  return ScaleTo(t, Vectored("scale", s, time));
}
TweenHandle Tween::ScaleFrom(engine::GameObject* t, const Options& o) {
  return Start(t, o, TweenKind::Scale, TweenMode::From, OptionKey::Scale);
}
TweenHandle Tween::ScaleFrom(engine::GameObject* t, const engine::Vector3& s, float time) {
  return ScaleFrom(t, Vectored("scale", s, time));
}
// Multiplies when the tween begins: a scale of 2 with amount 1.5 ends at 3. Axes not named keep
// their scale, and an amount of 0 shrinks its axis to nothing.
TweenHandle Tween::ScaleBy(engine::GameObject* t, const Options& o) {
  return Start(t, o, TweenKind::Scale, TweenMode::By, OptionKey::Amount);
}
TweenHandle Tween::ScaleBy(engine::GameObject* t, const engine::Vector3& a, float time) {
  return ScaleBy(t, Vectored("amount", a, time));
}

TweenHandle Tween::RotateTo(engine::GameObject* t, const Options& o) {
  return Start(t, o, TweenKind::Rotate, TweenMode::To, OptionKey::Rotation);
}
TweenHandle Tween::RotateTo(engine::GameObject* t, const engine::Vector3& r, float time) {
  return RotateTo(t, Vectored("rotation", r, time));
}
TweenHandle Tween::RotateFrom(engine::GameObject* t, const Options& o) {
  return Start(t, o, TweenKind::Rotate, TweenMode::From, OptionKey::Rotation);
}
TweenHandle Tween::RotateFrom(engine::GameObject* t, const engine::Vector3& r, float time) {
  return RotateFrom(t, Vectored("rotation", r, time));
}
// The end angle is a plain sum: 350 with amount 20 gives a target of 370, so the turn keeps its
// direction.
TweenHandle Tween::RotateBy(engine::GameObject* t, const Options& o) {
  return Start(t, o, TweenKind::Rotate, TweenMode::By, OptionKey::Amount);
}
TweenHandle Tween::RotateBy(engine::GameObject* t, const engine::Vector3& a, float time) {
  return RotateBy(t, Vectored("amount", a, time));
}

// Start skips the vector for this kind, so no key is named, and "x", "y" and "z" have no effect.
TweenHandle Tween::ValueTo(engine::GameObject* h, const Options& o) {
  return Start(h, o, TweenKind::Value, TweenMode::To, OptionKey::Unknown);
}

// Punches follow their own fixed curve in TweenSystem::Apply. An "easetype" is still read, and
// warned about if unknown, but does not shape the swing.
TweenHandle Tween::PunchPosition(engine::GameObject* t, const Options& o) {
  return Start(t, o, TweenKind::PunchPosition, TweenMode::By, OptionKey::Amount);
}
TweenHandle Tween::PunchScale(engine::GameObject* t, const Options& o) {
  return Start(t, o, TweenKind::PunchScale, TweenMode::By, OptionKey::Amount);
}
TweenHandle Tween::PunchRotation(engine::GameObject* t, const Options& o) {
  return Start(t, o, TweenKind::PunchRotation, TweenMode::By, OptionKey::Amount);
}

void Tween::Stop(engine::GameObject* target, bool includeChildren) {
  // The reference of a destroyed object compares equal to null, so without this check a null
  // target would match tweens whose object is gone. The other Stop and the Count methods check for
  // the same reason.
  if (target == nullptr) return;
  if (!includeChildren) {
    TweenSystem::Instance().StopIf([&](const TweenState& t) { return t.object.get() == target; });
    return;
  }
  // Collected once, so each tween is tested against a flat list instead of walking the tree again.
  // The pointers are compared, never followed.
  std::vector<const engine::GameObject*> tree;
  target->ForEachInTree([&](engine::GameObject& go) { tree.push_back(&go); });
  TweenSystem::Instance().StopIf(
      [&](const TweenState& t) { return std::find(tree.begin(), tree.end(), t.object.get()) != tree.end(); });
}

void Tween::Stop(engine::GameObject* target, TweenKind kind) {
  if (target == nullptr) return;
  TweenSystem::Instance().StopIf([&](const TweenState& t) { return t.object.get() == target && t.kind == kind; });
}

void Tween::Stop(TweenHandle handle) {
  // An empty handle comes from a refused start; ids are never 0, as TweenSystem::Add steps over
  // it.
  if (!handle) return;
  TweenSystem::Instance().StopIf([&](const TweenState& t) { return t.id == handle.id; });
}

void Tween::StopByName(std::string_view name) {
  // Unnamed tweens are left out, so an empty name stops nothing.
  TweenSystem::Instance().StopIf([&](const TweenState& t) { return !t.name.empty() && t.name == name; });
}

void Tween::StopAll() {
  TweenSystem::Instance().StopIf([](const TweenState&) { return true; });
}

int Tween::Count(const engine::GameObject* target) {
  if (target == nullptr) return 0;
  return TweenSystem::Instance().CountIf([&](const TweenState& t) { return t.object.get() == target; });
}

int Tween::Count(const engine::GameObject* target, TweenKind kind) {
  if (target == nullptr) return 0;
  return TweenSystem::Instance().CountIf(
      [&](const TweenState& t) { return t.object.get() == target && t.kind == kind; });
}

// Once the tween has ended its id matches nothing, so a handle may be kept and asked later.
bool Tween::IsRunning(TweenHandle handle) {
  if (!handle) return false;
  return TweenSystem::Instance().CountIf([&](const TweenState& t) { return t.id == handle.id; }) > 0;
}

int Tween::CountAll() {
  return TweenSystem::Instance().CountIf([](const TweenState&) { return true; });
}

}  // namespace tween
