#pragma once
// The game's own deferred call (distinct from Quill::CallMethod): a target object, a method name
// and a text parameter, delivered by the engine's by-name message sending. The board's, the
// blocks' and the shops' callback lists hold these.

#include <string>

#include "engine/GameObject.h"
#include "engine/Ref.h"

class CallMethod {
 public:
  CallMethod() = default;
  CallMethod(engine::GameObject* target, std::string methodName, std::string stringParam);

  // Sends the record's own text.
  void Send() const;
  // Sends methodName with the text to the target's components; nothing without a target, and a
  // target without such a method is no error.
  void Send(const std::string& param) const;

  engine::Ref<engine::GameObject> target;
  std::string methodName;
  std::string stringParam;
};
