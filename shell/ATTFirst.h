#pragma once
// The component of the game's first scene: asks the tracking gate, runs the privacy-consent flow
// and then leaves for "Start" with the engine's plain scene load, whatever happens on the way.

#include "engine/Component.h"
#include "engine/Ref.h"
#include "shell/ATTManager.h"

class ATTFirst : public engine::Component {
 public:
  engine::Ref<ATTManager> attManager;  // scene-set

  void Awake() override;

  static constexpr const char* kNextScene = "Start";
};
