#pragma once
// Switches the app-analytics SDK on, once per run, with the player's device id as user id and one
// login event. It starts from whichever comes first: this component starting while the save
// record holds a device id, or the status reply that hands out one (the app-wide manager calls
// Initialize). The SDK's dependency check answers on the SDK's own thread; the continuation
// touches only the SDK.

#include <string>

#include "engine/Component.h"

class FirebaseManager : public engine::Component {
 public:
  static inline bool isInitialize = false;

  void Start() override;
  // Does nothing after the first call of the run, whatever its outcome.
  static void Initialize(const std::string& userId);
  static void Reset();
};
