#pragma once
// A small popup that unfolds vertically: Open and Close scale its height over openCloseTime and
// tell the listed objects by name when a tween has ended. Requests during a tween are ignored.

#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

class Window : public engine::Component {
 public:
  struct SendGameObject {
    engine::Ref<engine::GameObject> gameObject;
    std::string openCompleteSendMethod;
    std::string closeCompleteSendMethod;
  };

  float openCloseTime = 0.5f;  // scene-set
  std::vector<engine::Ref<engine::GameObject>> tweenInvisibleObjects;
  std::vector<SendGameObject> sendGameObjects;
  std::function<void()> openFinish;
  bool openFlag = false;
  bool tweenFinish = true;  // no tween running

  void Awake() override { Init(); }
  void Init();
  void Open();
  void Close();
  void OpenTweenFinish();
  void CloseTweenFinish();

  const engine::MessageTable& Messages() const override;

 private:
  void SetInvisibleObjects(bool visible);
};
