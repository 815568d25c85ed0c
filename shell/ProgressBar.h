#pragma once
// A busy spinner: turns its object clockwise one turn a second while started.

#include "engine/Component.h"

class ProgressBar : public engine::Component {
 public:
  static constexpr float SPEED = -1;  // turns per second
  bool start = false;

  void Start() override { start = true; }
  void Update() override;
  void Stop() { start = false; }
  void Finish() { start = false; }
  void ReStart() { start = true; }
  void InitStart() { start = true; }

  const engine::MessageTable& Messages() const override;
};
