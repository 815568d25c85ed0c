#pragma once
// A tap relay set up in the scene: a tap sends each named method with its text to its object,
// then may change the scene and plays the tap sound.

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

class TouchMessage : public engine::Component {
 public:
  struct SendObject {
    SendObject() = default;
    SendObject(engine::GameObject* target, std::string method, std::string param)
        : sendObject(target), methodName(std::move(method)), stringParam(std::move(param)) {}
    engine::Ref<engine::GameObject> sendObject;
    std::string methodName;
    std::string stringParam;
  };

  std::vector<SendObject> sendObjects;
  std::string nextSceneName;
  bool nextSceneSame = false;      // reload the active scene
  bool sendObjectActivate = true;  // activate an inactive target before sending
  bool playSound = true;
  bool onClickFlag = true;  // taps are accepted

  // A tap (from the UI camera): runs the relay while taps are accepted.
  void OnClick();
  // Runs the relay whatever onClickFlag says.
  void OnClickExecute();

  const engine::MessageTable& Messages() const override;
};
