#pragma once
// An option table: the ordered key → value list that describes one tween. Tables are usually
// prepared once (a board cell keeps its swap table for the whole stage) and changed in place
// before each start ("replace only the ease type"). Keys ignore case.
//
// Keys the tweens read:
//   "position", "scale", "rotation", "amount"   target / amount vector (rotation in degrees)
//   "x", "y", "z"                               one coordinate of the target or amount; the
//                                               coordinates not named keep their value
//   "time" (s, default 1), "delay" (s, default 0)
//   "easetype"    an EaseType, its stored number, or its name ("easeOutBack")
//   "looptype"    a LoopType, its number, or "none" / "loop" / "pingPong"
//   "islocal"     local rather than world coordinates (moves and rotations; scales are local)
//   "path"        a list of points to move through (move-to only); "movetopath" (default true)
//                 starts the path at the current position
//   "from", "to"  the values of a value tween
//   "onstart", "onupdate", "oncomplete"         a method name sent by message, or a function
//   "onstarttarget", "onupdatetarget", "oncompletetarget"   the object told (default: the
//                                               tweened object)
//   "onstartparams", "onupdateparams", "oncompleteparams"   the value sent with the message
//   "ignoretimescale"  run on unscaled frame time
//   "name"        a name for Tween::StopByName
//
//   tween::Options table = tween::Options::Make("x", 0, "y", 0, "time", 0.175, "islocal", true,
//                                               "easetype", tween::EaseType::easeInOutCubic,
//                                               "oncomplete", "SwapFinish");

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "tween/EaseType.h"

namespace tween {

enum class LoopType : int32_t { none = 0, loop = 1, pingPong = 2 };

using Callback = std::function<void()>;
using UpdateCallback = std::function<void(float)>;

using OptionValue =
    std::variant<std::monostate, bool, int32_t, float, std::string, engine::Vector3, engine::Ref<engine::Object>,
                 std::vector<engine::Vector3>, EaseType, LoopType, Callback, UpdateCallback>;

// The keys the tweens know, found once when an entry is set.
enum class OptionKey : uint8_t {
  Unknown,
  Position,
  Scale,
  Rotation,
  Amount,
  X,
  Y,
  Z,
  Time,
  Delay,
  EaseType,
  LoopType,
  IsLocal,
  Path,
  MoveToPath,
  From,
  To,
  OnStart,
  OnStartTarget,
  OnStartParams,
  OnUpdate,
  OnUpdateTarget,
  OnUpdateParams,
  OnComplete,
  OnCompleteTarget,
  OnCompleteParams,
  IgnoreTimeScale,
  Name,
};

class Options {
 public:
  struct Entry {
    std::string key;  // lower case
    OptionKey id = OptionKey::Unknown;
    OptionValue value;
  };

  Options() = default;

  // Key, value, key, value, …
  template <class... Args>
  static Options Make(Args&&... pairs) {
    static_assert(sizeof...(Args) % 2 == 0, "options come in key, value pairs");
    Options o;
    o.SetPairs(std::forward<Args>(pairs)...);
    return o;
  }

  // Sets a value, replacing the entry of the same key in place (its position stays).
  Options& Set(std::string_view key, bool v) { return Put(key, v); }
  Options& Set(std::string_view key, int32_t v) { return Put(key, v); }
  Options& Set(std::string_view key, float v) { return Put(key, v); }
  Options& Set(std::string_view key, double v) { return Put(key, static_cast<float>(v)); }
  Options& Set(std::string_view key, const char* v) { return Put(key, std::string(v)); }
  Options& Set(std::string_view key, std::string v) { return Put(key, std::move(v)); }
  Options& Set(std::string_view key, std::string_view v) { return Put(key, std::string(v)); }
  Options& Set(std::string_view key, const engine::Vector3& v) { return Put(key, v); }
  Options& Set(std::string_view key, const engine::Vector2& v) { return Put(key, engine::Vector3(v)); }
  Options& Set(std::string_view key, engine::Object* v) { return Put(key, engine::Ref<engine::Object>(v)); }
  Options& Set(std::string_view key, std::vector<engine::Vector3> v) { return Put(key, std::move(v)); }
  Options& Set(std::string_view key, EaseType v) { return Put(key, v); }
  Options& Set(std::string_view key, LoopType v) { return Put(key, v); }
  Options& Set(std::string_view key, Callback v) { return Put(key, std::move(v)); }
  Options& Set(std::string_view key, UpdateCallback v) { return Put(key, std::move(v)); }

  void Remove(std::string_view key);
  void Clear() { entries_.clear(); }
  bool Has(std::string_view key) const { return Find(key) != nullptr; }
  const OptionValue* Find(std::string_view key) const;
  const OptionValue* Find(OptionKey id) const;

  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  const std::vector<Entry>& entries() const { return entries_; }

  static OptionKey KeyOf(std::string_view key);

 private:
  Options& Put(std::string_view key, OptionValue value);
  void SetPairs() {}
  template <class K, class V, class... Rest>
  void SetPairs(K&& key, V&& value, Rest&&... rest) {
    Set(std::string_view(key), std::forward<V>(value));
    SetPairs(std::forward<Rest>(rest)...);
  }

  std::vector<Entry> entries_;
};

}  // namespace tween
