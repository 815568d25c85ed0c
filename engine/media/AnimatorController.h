#pragma once
// The state machine an Animator runs: states with clip lengths and animation events, the
// transitions between them, and the parameters with their defaults. Controllers are assets, so
// a scene can look one up by path (Assets::Load<AnimatorController>).

#include <map>
#include <string>
#include <vector>

#include "engine/Assets.h"
#include "engine/Messages.h"

namespace engine {

// A call by name to the animator's object when the state's clip passes `time` seconds.
struct AnimationEvent {
  float time = 0;
  std::string functionName;
  MessageValue parameter;
};

struct AnimatorState {
  std::string name;
  float length = 1;  // seconds of the state's clip
  bool loop = false;
  float speed = 1;
  std::string speedParameter;  // a float parameter that multiplies the speed; none when empty
  std::vector<AnimationEvent> events;
};

struct AnimatorCondition {
  enum class Kind { Trigger, If, IfNot, Equals, NotEqual, Greater, Less };
  Kind kind = Kind::Trigger;
  std::string parameter;
  float threshold = 0;  // for Equals/NotEqual (integers) and Greater/Less (integers or floats)
};

struct AnimatorTransition {
  std::string from;  // empty: from any other state
  std::string to;
  std::vector<AnimatorCondition> conditions;
  bool hasExitTime = false;
  float exitTime = 1;  // normalised time of `from` after which the transition may happen
};

class AnimatorController : public Asset {
 public:
  explicit AnimatorController(std::string name) : Asset(std::move(name)) {}

  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> transitions;
  std::string defaultState;  // the first state when empty
  std::map<std::string, float> floats;
  std::map<std::string, int32_t> ints;
  std::map<std::string, bool> bools;

  const AnimatorState* FindState(const std::string& stateName) const;
  const AnimatorState* EntryState() const;
};

}  // namespace engine
