#pragma once
// A counted tap relay: each tap (while taps are left) latches isClick, and either changes the
// page of the older in-scene page switcher or sends each named method with this relay as the
// value; then it plays the tap sound.

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "shell/SceneManager.h"

class TouchUtility : public engine::Component {
 public:
  struct SendGameObject {
    engine::Ref<engine::GameObject> gameObject;
    std::string methodName = "OnClick";
  };

  int32_t index = 0;   // scene-set; not read here
  std::string name;    // the object's own name when left empty
  int32_t limit = -1;  // taps still accepted; -1 unlimited
  std::vector<SendGameObject> sendGameObject{SendGameObject{}};
  SceneManager::Scene scene = SceneManager::Scene::None;  // None: no page change
  bool playSound = true;
  bool isClick = false;

  void Awake() override;
  void OnClick();
  // Whether it was tapped since last asked; clears the latch.
  bool GetClick();

  const engine::MessageTable& Messages() const override;
};
