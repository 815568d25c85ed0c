#pragma once
// The player's identity for every server request, held for the whole run: the device id issued
// by the server (sent as "device_id") and the device's country code ("country_code"), with the
// save component and the in-scene page switcher that register here when they wake.

#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"

class Global {
 public:
  static inline engine::Ref<engine::Component> mono;   // the save component
  static inline engine::Ref<engine::Component> scene;  // the older in-scene page switcher
  static inline std::string deviceId;
  static inline std::string country;

  static void Reset();
};
