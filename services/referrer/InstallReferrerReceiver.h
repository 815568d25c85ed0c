#pragma once
// The short-lived object that receives the plug-in's install-referrer answer: the plug-in sends
// "OnReceive" with one text to the object by its name; the receiver runs its step once and
// removes its object. Kept through scene changes until then.

#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Messages.h"

class InstallReferrerReceiver : public engine::Component {
 public:
  using OnReceiveAction = std::function<void(const std::string&)>;

  // A new object of that name with the receiver, kept through scene changes.
  static InstallReferrerReceiver* Create(const std::string& name, OnReceiveAction result);

  // Runs the step with the answer (once), then removes the object.
  void OnReceive(const std::string& message);
  const engine::MessageTable& Messages() const override;

  OnReceiveAction _onReceive;
};
