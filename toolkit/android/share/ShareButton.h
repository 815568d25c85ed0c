#pragma once
// Base of the share buttons: a scene-set text, reply receiver and reply method; a tap ("OnClick")
// shares the text. The receiver is the button's own object unless the scene names another. The
// buttons do not check whether the other app is installed; their subclasses do.

#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace Quill::Android {

class ShareButton : public engine::Component {
 public:
  void Awake() override;
  virtual void OnClick() = 0;

  const engine::MessageTable& Messages() const override;

  std::string text;
  engine::Ref<engine::GameObject> target;
  std::string method;
};

}  // namespace Quill::Android
