#pragma once
// A breathing motion: position, scale and rotation swing around their rest values, axis by axis,
// as sin(curve × speed) × radius. Only the axes with a speed when the motion starts move; the
// others keep whatever value they have. The phase `curve` runs from 0 up to π, then restarts at
// −π. With a start time the motion waits that long first.

#include "engine/Component.h"
#include "engine/Math.h"

class BreathMove : public engine::Component {
 public:
  using Step = void (BreathMove::*)();
  // An axis's new value from its current one.
  using AxisFunction = float (*)(const BreathMove& move, float current);

  float startTime = 0;  // seconds before moving
  engine::Vector3 posMoveRadius, posMoveSpeed;
  engine::Vector3 sclMoveRadius, sclMoveSpeed;
  engine::Vector3 rotMoveRadius, rotMoveSpeed;  // degrees, radians per second of phase
  engine::Vector3 posDef, sclDef, rotDef;       // rest values, taken on the first frame
  float curve = 0;                              // the phase
  float timer = 0;
  engine::Vector3 tempVec;
  Step update = nullptr;  // the current per-frame step
  AxisFunction updatePosX = Keep, updatePosY = Keep, updatePosZ = Keep;
  AxisFunction updateSclX = Keep, updateSclY = Keep, updateSclZ = Keep;
  AxisFunction updateRotX = Keep, updateRotY = Keep, updateRotZ = Keep;

  // The value function of an axis without speed.
  static float Keep(const BreathMove& move, float current);

  void Start() override;
  void Update() override;

 private:
  void WaitStep();
  void MoveStep();
};
