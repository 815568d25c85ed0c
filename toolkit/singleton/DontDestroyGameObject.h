#pragma once
// Keeps its scene object through scene loads; that is all it does.

#include "engine/Component.h"

namespace Quill {

class DontDestroyGameObject : public engine::Component {
 public:
  void Awake() override;
};

}  // namespace Quill
