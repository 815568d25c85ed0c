#pragma once
// A deferred call set in scene data or by code: a target object, a method name and a default
// text argument. Calling it sends the message by name to the target's components (not its
// children); components without such a method are skipped and nothing is reported.

#include <string>

#include "engine/GameObject.h"
#include "engine/Messages.h"
#include "engine/Ref.h"

namespace Quill {

class CallMethod {
 public:
  CallMethod() = default;
  CallMethod(engine::GameObject* target, std::string methodName, std::string stringParam = "");

  void Set(engine::GameObject* target, std::string methodName, std::string stringParam);

  // Call(stringParam).
  void Call() const;
  // Nothing when the target is gone or the method name is empty.
  void Call(const engine::MessageValue& value) const;

  engine::Ref<engine::GameObject> target;
  std::string methodName;
  std::string stringParam;
};

}  // namespace Quill
