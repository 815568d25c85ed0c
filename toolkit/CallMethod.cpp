/*
 * Sends a stored method name as a message to a stored target; the call without arguments wraps the
 * stored text and goes through the other overload, so both share its checks.
 */
#include "toolkit/CallMethod.h"

#include <utility>

namespace Quill {

CallMethod::CallMethod(engine::GameObject* target, std::string methodName, std::string stringParam)
    : target(target), methodName(std::move(methodName)), stringParam(std::move(stringParam)) {}

void CallMethod::Set(engine::GameObject* newTarget, std::string newMethodName, std::string newStringParam) {
  target = newTarget;
  methodName = std::move(newMethodName);
  stringParam = std::move(newStringParam);
}

void CallMethod::Call() const { Call(engine::MessageValue{stringParam}); }

void CallMethod::Call(const engine::MessageValue& value) const {
  // Read once per call, so the null test and the send use the same pointer.
  engine::GameObject* receiver = target.get();
  if (receiver == nullptr || methodName.empty()) return;
  receiver->SendMessage(methodName, value, engine::SendMessageOptions::DontRequireReceiver);
}

}  // namespace Quill
