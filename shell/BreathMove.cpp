/*
 * Start records the rest values and picks a function for each of nine axes: Wave if the axis has a
 * speed, Keep if not. Update then runs the current step, WaitStep or MoveStep, through a member
 * pointer. MoveStep advances the one phase shared by all axes and rewrites position, scale and
 * rotation from it.
 */
#include "shell/BreathMove.h"

#include <cmath>
#include <numbers>

#include "engine/Time.h"
#include "engine/Transform.h"

namespace {

using engine::Vector3;

template <Vector3 BreathMove::*Radius, Vector3 BreathMove::*Speed, Vector3 BreathMove::*Rest, float Vector3::*Axis>
float Wave(const BreathMove& move, float /*current*/) {
  // The result is built from the rest value, not the current one, so errors do not add up over
  // frames. With radius 10, speed 1 and rest 100, a phase of π/2 gives 110.
  return std::sin(move.curve * (move.*Speed).*Axis) * (move.*Radius).*Axis + (move.*Rest).*Axis;
}

// The radius, speed and rest value are read when the axis moves, so a caller may change them
// while the motion runs.
template <Vector3 BreathMove::*Radius, Vector3 BreathMove::*Speed, Vector3 BreathMove::*Rest, float Vector3::*Axis>
BreathMove::AxisFunction Pick(const BreathMove& move) {
  // The choice is made once: an axis that starts at speed 0 stays on Keep even if it is given a
  // speed later.
  return (move.*Speed).*Axis != 0 ? &Wave<Radius, Speed, Rest, Axis> : &BreathMove::Keep;
}

Vector3 Apply(const BreathMove& move, Vector3 v, BreathMove::AxisFunction x, BreathMove::AxisFunction y,
              BreathMove::AxisFunction z) {
  v.x = x(move, v.x);
  v.y = y(move, v.y);
  v.z = z(move, v.z);
  return v;
}

}  // namespace

float BreathMove::Keep(const BreathMove& /*move*/, float current) { return current; }

void BreathMove::Start() {
  const engine::Transform& t = transform();
  // The rest values must be taken before the first step moves the object, as every later wave
  // swings around them.
  posDef = t.localPosition();
  sclDef = t.localScale();
  rotDef = t.localEulerAngles();
  using B = BreathMove;
  updatePosX = Pick<&B::posMoveRadius, &B::posMoveSpeed, &B::posDef, &Vector3::x>(*this);
  updatePosY = Pick<&B::posMoveRadius, &B::posMoveSpeed, &B::posDef, &Vector3::y>(*this);
  updatePosZ = Pick<&B::posMoveRadius, &B::posMoveSpeed, &B::posDef, &Vector3::z>(*this);
  updateSclX = Pick<&B::sclMoveRadius, &B::sclMoveSpeed, &B::sclDef, &Vector3::x>(*this);
  updateSclY = Pick<&B::sclMoveRadius, &B::sclMoveSpeed, &B::sclDef, &Vector3::y>(*this);
  updateSclZ = Pick<&B::sclMoveRadius, &B::sclMoveSpeed, &B::sclDef, &Vector3::z>(*this);
  updateRotX = Pick<&B::rotMoveRadius, &B::rotMoveSpeed, &B::rotDef, &Vector3::x>(*this);
  updateRotY = Pick<&B::rotMoveRadius, &B::rotMoveSpeed, &B::rotDef, &Vector3::y>(*this);
  updateRotZ = Pick<&B::rotMoveRadius, &B::rotMoveSpeed, &B::rotDef, &Vector3::z>(*this);
  // Any start time other than 0 goes through WaitStep first, which costs at least one frame.
  update = startTime == 0 ? &BreathMove::MoveStep : &BreathMove::WaitStep;
}

void BreathMove::Update() {
  if (update != nullptr) (this->*update)();
}

void BreathMove::WaitStep() {
  timer += engine::Time::deltaTime();
  // Movement begins on the next frame, not on the one that reaches the start time.
  if (timer >= startTime) update = &BreathMove::MoveStep;
}

void BreathMove::MoveStep() {
  constexpr float kPi = std::numbers::pi_v<float>;
  if (curve < kPi) {
    curve += engine::Time::deltaTime();
  } else {
    // The restart frame adds no time. A whole-number speed gives a sine of 0 at both π and −π, so
    // such an axis passes the restart without a jump.
    curve = -kPi;
  }
  engine::Transform& t = transform();
  // The current values go in so that Keep axes hand back whatever other code has set on them.
  tempVec = Apply(*this, t.localPosition(), updatePosX, updatePosY, updatePosZ);
  t.SetLocalPosition(tempVec);
  tempVec = Apply(*this, t.localScale(), updateSclX, updateSclY, updateSclZ);
  t.SetLocalScale(tempVec);
  tempVec = Apply(*this, t.localEulerAngles(), updateRotX, updateRotY, updateRotZ);
  t.SetLocalEulerAngles(tempVec);
}
