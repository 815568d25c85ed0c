#pragma once
// The scene object that hosts the routines of the self-starting requests: an empty component on
// an object named "Json Thread", kept through scene loads.

#include "engine/Component.h"

namespace QM::Json {

class JsonThread : public engine::Component {
 public:
  // A new "Json Thread" object, kept through scene loads, with this component.
  static JsonThread* Create();
};

}  // namespace QM::Json
