#pragma once
// A number count-down: its back sprite drains once a second and the number drops; at zero it
// sends its messages. It waits while its front object is shown and runs on below zero until a
// receiver stops or hides it.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "ui/Sprite.h"

class CountDown : public engine::Component {
 public:
  struct SendObject {
    engine::Ref<engine::GameObject> sendObject;
    std::string methodName;
    std::string stringParam;
  };

  engine::Ref<ui::Sprite> backSprite;
  engine::Ref<ui::Sprite> numberSprite;
  int32_t numberStart = 3;
  int32_t numberCurrent = 0;
  bool countDownFlag = true;
  engine::Ref<engine::GameObject> frontObject;
  std::vector<SendObject> sendObjects;

  void OnEnable() override { Init(); }
  void Init();
  void End();
  void CountDownStop() { countDownFlag = false; }
  void Update() override;

  const engine::MessageTable& Messages() const override;

 private:
  void ShowNumber();
};
