/*
 * Turns the object about its z axis while started; the messages only switch the flag, so a restart
 * goes on from the angle where it stopped.
 */
#include "shell/ProgressBar.h"

#include "engine/Time.h"
#include "engine/Transform.h"

void ProgressBar::Update() {
  if (!start) return;
  const float z = transform().eulerAngles().z;
  // The negative speed lowers the angle: a frame of 0.25 seconds takes z from 90 to 0.
  transform().SetEulerAngles({0, 0, z + SPEED * 360 * engine::Time::deltaTime()});
}

const engine::MessageTable& ProgressBar::Messages() const {
  static const engine::MessageTable table({{"Stop", &ProgressBar::Stop},
                                           {"Finish", &ProgressBar::Finish},
                                           {"ReStart", &ProgressBar::ReStart},
                                           {"InitStart", &ProgressBar::InitStart}},
                                          Component::Messages());
  return table;
}
