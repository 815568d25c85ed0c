#pragma once
// Runs an AnimatorController on one object (one layer). The current state's time advances each
// Update by the scaled frame time × speed × the state's speed (× its speed parameter), and may
// run backwards. normalizedTime is time / length and is not wrapped: 2.5 is the middle of the
// third loop, and a state that is not looping keeps counting past 1 as the engine the game was
// written for does. Animation events are sent by name to this object as their time is passed; a
// state that is not looping sends "OnStateFinished" (with the state name) once when it reaches
// its end (1 going forward, 0 going backward). Transitions are checked after each advance;
// triggers are used up by the transition that needs them. Requests go to history().

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/media/AnimatorController.h"

namespace engine {

struct AnimatorStateInfo {
  std::string name;  // empty without a controller
  float normalizedTime = 0;
  float length = 0;
  bool loop = false;
  bool IsName(const std::string& stateName) const { return !name.empty() && name == stateName; }
};

class Animator : public Component {
 public:
  float speed = 1;

  // Setting a controller starts its entry state at time 0 with the parameters' defaults;
  // null clears it.
  void SetController(std::shared_ptr<const AnimatorController> controller);
  const std::shared_ptr<const AnimatorController>& runtimeAnimatorController() const { return controller_; }

  // Plays a state from a normalised time. Without a time, the state already playing goes on
  // and another state starts at 0. Layers other than 0 (or -1, any) are refused with a warning.
  void Play(const std::string& stateName, int layer = -1, std::optional<float> normalizedTime = std::nullopt);

  void SetTrigger(const std::string& name);
  void ResetTrigger(const std::string& name);
  bool GetTrigger(const std::string& name) const { return triggers_.count(name) != 0; }
  void SetBool(const std::string& name, bool value);
  bool GetBool(const std::string& name) const;
  void SetInteger(const std::string& name, int32_t value);
  int32_t GetInteger(const std::string& name) const;
  void SetFloat(const std::string& name, float value);
  float GetFloat(const std::string& name) const;

  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;
  static constexpr std::size_t kHistoryLimit = 64;
  const std::vector<std::string>& history() const { return history_; }  // the recent requests

  // Advances by dt seconds; Update calls it with the scaled frame time.
  void Advance(float dt);
  void Update() override;

 private:
  void Enter(const AnimatorState& state, float normalizedTime);
  bool Holds(const AnimatorCondition& c) const;
  void TakeTransition();

  std::shared_ptr<const AnimatorController> controller_;
  const AnimatorState* state_ = nullptr;
  float time_ = 0;  // seconds into the current state
  bool finishNoticed_ = false;
  std::map<std::string, float> floats_;
  std::map<std::string, int32_t> ints_;
  std::map<std::string, bool> bools_;
  std::set<std::string> triggers_;
  void Note(std::string_view request, std::string_view detail);
  std::vector<std::string> history_;
};

}  // namespace engine
