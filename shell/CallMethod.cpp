/*
 * Send() forwards the stored text to Send(param), where the null test on the target covers both
 * ways in.
 */
#include "shell/CallMethod.h"

CallMethod::CallMethod(engine::GameObject* target, std::string methodName, std::string stringParam)
    : target(target), methodName(std::move(methodName)), stringParam(std::move(stringParam)) {}

void CallMethod::Send() const { Send(stringParam); }

void CallMethod::Send(const std::string& param) const {
  if (engine::GameObject* object = target.get()) object->SendMessage(methodName, param);
}
