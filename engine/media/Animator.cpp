/*
 * Steps a single-layer state machine: Advance moves the current state's clock, sends the animation
 * events it passed, reports the end of a state that does not loop, and then lets TakeTransition
 * pick at most one next state. Play, SetController and TakeTransition all make a state current
 * through Enter. state_ points into the controller that controller_ holds, so the two must change
 * together. Handlers run in the middle of Advance and may play another state, swap the controller
 * or destroy the animator, which is why it checks after each message.
 */
#include "engine/media/Animator.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/media/BoundedHistory.h"
#include "engine/Time.h"

namespace engine {

// Built by appending: GCC 12 at -O3 reports a false overlap (-Wrestrict) for "text" + std::string.
void Animator::Note(std::string_view request, std::string_view detail) {
  std::string entry(request);
  entry += detail;
  media::AppendBounded(history_, std::move(entry), kHistoryLimit);
}
namespace {

std::string TimeText(float t) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.2f", static_cast<double>(t));
  return buffer;
}

// A state without a length counts as complete (1), which avoids dividing by zero and satisfies an
// exit time of 1 at once.
float Normalized(const AnimatorState& s, float time) { return s.length > 0 ? time / s.length : 1.0f; }

// The moments in (from, to] (or [to, from) going backwards) at which the event's time is passed.
void Crossings(const AnimatorState& s, const AnimationEvent& e, float from, float to, std::vector<float>& out) {
  const float lo = std::min(from, to), hi = std::max(from, to);
  const bool forward = to > from;
  // The start is left out and the end included, so consecutive steps never pass the same moment
  // twice: with an event at 0.5, the step 0.4 to 0.5 passes it and the step 0.5 to 0.6 does not.
  auto passes = [&](float t) { return forward ? (t > lo && t <= hi) : (t >= lo && t < hi); };
  if (!s.loop || s.length <= 0) {
    if (passes(e.time)) out.push_back(e.time);
    return;
  }
  // Starts at the last repeat at or before lo and lets passes() reject it if it is outside. With
  // length 2, an event at 0.5 and a step from 1 to 5, k starts at 0: 0.5 is rejected, 2.5 and 4.5
  // are kept, and 6.5 ends the loop.
  for (float k = std::floor((lo - e.time) / s.length); e.time + k * s.length <= hi; k += 1) {
    if (passes(e.time + k * s.length)) out.push_back(e.time + k * s.length);
  }
}

}  // namespace

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  controller_ = std::move(controller);
  // The old state belonged to the previous controller, which the assignment above may have freed.
  state_ = nullptr;
  time_ = 0;
  triggers_.clear();
  floats_.clear();
  ints_.clear();
  bools_.clear();
  if (!controller_) {
    Note("Controller none", {});
    return;
  }
  Note("Controller ", controller_->name());
  // The defaults are copied, so setting a parameter here does not touch the controller, which
  // other animators may share.
  floats_ = controller_->floats;
  ints_ = controller_->ints;
  bools_ = controller_->bools;
  if (const AnimatorState* entry = controller_->EntryState()) Enter(*entry, 0);
}

void Animator::Play(const std::string& stateName, int layer, std::optional<float> normalizedTime) {
  if (layer != -1 && layer != 0) {
    Log::Warning("Animator " + name() + ": there is no layer " + std::to_string(layer));
    return;
  }
  if (!controller_) {
    Log::Warning("Animator " + name() + ": no controller to play \"" + stateName + "\"");
    return;
  }
  const AnimatorState* state = controller_->FindState(stateName);
  if (state == nullptr) {
    Log::Warning("Animator " + name() + ": no state named \"" + stateName + "\"");
    return;
  }
  std::string what = stateName;
  if (normalizedTime) {
    what += '@';
    what += TimeText(*normalizedTime);
  }
  Note("Play ", what);
  // The request is already in the history by now. Giving a time, even 0, re-enters the state that
  // is playing and lets its end be reported again.
  if (state == state_ && !normalizedTime) return;
  Enter(*state, normalizedTime.value_or(0));
}

// The state must belong to controller_, since only its address is kept. A normalizedTime of 0.5 in
// a state of length 4 sets the clock to 2 seconds.
void Animator::Enter(const AnimatorState& state, float normalizedTime) {
  state_ = &state;
  time_ = normalizedTime * state.length;
  finishNoticed_ = false;
  Note("State ", state.name);
}

// A trigger stays set until a transition uses it, ResetTrigger removes it or the controller is
// changed.
void Animator::SetTrigger(const std::string& n) {
  Note("SetTrigger ", n);
  triggers_.insert(n);
}
void Animator::ResetTrigger(const std::string& n) { triggers_.erase(n); }
void Animator::SetBool(const std::string& n, bool value) { bools_[n] = value; }
bool Animator::GetBool(const std::string& n) const {
  auto it = bools_.find(n);
  return it != bools_.end() && it->second;
}
void Animator::SetInteger(const std::string& n, int32_t value) { ints_[n] = value; }
int32_t Animator::GetInteger(const std::string& n) const {
  auto it = ints_.find(n);
  return it == ints_.end() ? 0 : it->second;
}
void Animator::SetFloat(const std::string& n, float value) { floats_[n] = value; }
float Animator::GetFloat(const std::string& n) const {
  auto it = floats_.find(n);
  return it == floats_.end() ? 0.0f : it->second;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
  if (state_ == nullptr || (layer != 0 && layer != -1)) return {};
  return {state_->name, Normalized(*state_, time_), state_->length, state_->loop};
}

bool Animator::Holds(const AnimatorCondition& c) const {
  // Greater and Less accept either number type; a name found among the integers is read there
  // first, and an unset parameter reads as 0. Equals and NotEqual cut the threshold to an integer,
  // so 2.9 compares as 2.
  const bool isInt = ints_.count(c.parameter) != 0;
  const float number = isInt ? static_cast<float>(GetInteger(c.parameter)) : GetFloat(c.parameter);
  switch (c.kind) {
    case AnimatorCondition::Kind::Trigger: return GetTrigger(c.parameter);
    case AnimatorCondition::Kind::If: return GetBool(c.parameter);
    case AnimatorCondition::Kind::IfNot: return !GetBool(c.parameter);
    case AnimatorCondition::Kind::Equals: return GetInteger(c.parameter) == static_cast<int32_t>(c.threshold);
    case AnimatorCondition::Kind::NotEqual: return GetInteger(c.parameter) != static_cast<int32_t>(c.threshold);
    case AnimatorCondition::Kind::Greater: return number > c.threshold;
    case AnimatorCondition::Kind::Less: return number < c.threshold;
  }
  return false;
}

void Animator::TakeTransition() {
  if (!controller_ || state_ == nullptr) return;
  for (const AnimatorTransition& t : controller_->transitions) {
    // A transition from any state is skipped while its target is already current; otherwise it
    // would restart that state on each advance for as long as its conditions hold.
    if (t.from.empty() ? t.to == state_->name : t.from != state_->name) continue;
    // The time is not wrapped, so in a loop running forward an exit time of 0.75 stays satisfied
    // after the first cycle reaches it.
    if (t.hasExitTime && Normalized(*state_, time_) < t.exitTime) continue;
    if (!std::all_of(t.conditions.begin(), t.conditions.end(), [&](const AnimatorCondition& c) { return Holds(c); })) {
      continue;
    }
    const AnimatorState* target = controller_->FindState(t.to);
    if (target == nullptr) {
      Log::Warning("Animator " + name() + ": a transition leads to the missing state \"" + t.to + "\"");
      continue;
    }
    // Triggers are used up only once the target is known to exist, so a transition that is passed
    // over leaves them for later ones. The first match in list order wins.
    for (const AnimatorCondition& c : t.conditions) {
      if (c.kind == AnimatorCondition::Kind::Trigger) triggers_.erase(c.parameter);
    }
    Enter(*target, 0);
    return;
  }
}

void Animator::Advance(float dt) {
  if (state_ == nullptr) return;
  const Ref<Animator> self(this);
  // Keeps state and the event pointers in due valid until this call returns.
  const std::shared_ptr<const AnimatorController> keep = controller_;  // handlers may swap it
  const AnimatorState* state = state_;
  const float multiplier = state->speedParameter.empty() ? 1.0f : GetFloat(state->speedParameter);
  const float rate = speed * state->speed * multiplier;
  const float before = time_;
  time_ += dt * rate;
  if (time_ != before && !state->events.empty()) {
    // All passed moments are gathered before any is sent, because one step can pass several
    // events, or one event several times. They go out in playing order; the stable sort keeps
    // events at the same moment in their declared order.
    std::vector<std::pair<float, const AnimationEvent*>> due;
    for (const AnimationEvent& e : state->events) {
      std::vector<float> at;
      Crossings(*state, e, before, time_, at);
      for (float t : at) due.emplace_back(t, &e);
    }
    const bool forward = time_ > before;
    std::stable_sort(due.begin(), due.end(), [forward](const auto& a, const auto& b) {
      return forward ? a.first < b.first : a.first > b.first;
    });
    for (const auto& [t, e] : due) {
      gameObject()->SendMessage(e->functionName, e->parameter);
      // self has to be tested first, as state_ cannot be read once the animator is gone.
      if (!self || state_ != state) return;  // destroyed, or another state was played
    }
  }
  const float n = Normalized(*state, time_);
  if (!state->loop && !finishNoticed_ && ((rate > 0 && n >= 1) || (rate < 0 && n <= 0))) {
    // Set before the notice goes out: a handler that restarts this same state clears the flag
    // through Enter, and setting it afterwards would suppress the next finish.
    finishNoticed_ = true;
    Note("Finished ", state->name);
    gameObject()->SendNotice("OnStateFinished", state->name);
    if (!self || state_ != state) return;
  }
  // Runs last, so parameters and triggers set by the handlers above count in this same advance.
  TakeTransition();
}

void Animator::Update() { Advance(Time::deltaTime()); }

}  // namespace engine
