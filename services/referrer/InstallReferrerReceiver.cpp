/*
 * Carries one plug-in answer back to the code that asked for it. Create hangs the step on a named
 * object, the message table routes the text to OnReceive, and that removes the object and runs the
 * step.
 */
#include "services/referrer/InstallReferrerReceiver.h"

#include <utility>

#include "engine/GameObject.h"

InstallReferrerReceiver* InstallReferrerReceiver::Create(const std::string& name, OnReceiveAction result) {
  engine::GameObject* object = engine::GameObject::Create(name);
  auto* receiver = object->AddComponent<InstallReferrerReceiver>();
  receiver->_onReceive = std::move(result);
  engine::GameObject::DontDestroyOnLoad(object);
  return receiver;
}

void InstallReferrerReceiver::OnReceive(const std::string& message) {
  // Moved into a local so that the step outlives the component, and cleared so that a second
  // message finds nothing to run.
  OnReceiveAction action = std::move(_onReceive);
  _onReceive = nullptr;
  engine::GameObject::Destroy(gameObject());
  if (action) action(message);
}

const engine::MessageTable& InstallReferrerReceiver::Messages() const {
  static const engine::MessageTable table({{"OnReceive", &InstallReferrerReceiver::OnReceive}}, Component::Messages());
  return table;
}
