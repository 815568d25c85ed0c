#pragma once
// What the two share managers have in common: the installed-app check (package name first, then
// application name), opening the share URL through the scene's link opener, and the device id
// (the MAC address when the device id is empty).

#include <string>

#include "engine/GameObject.h"

namespace Quill::Android {

class ShareLink {
 public:
  static bool IsExistApplication(const std::string& packageName, const std::string& applicationName);
  // UrlScheme::Open(prefix, text, gameObject, methodName) when the scene has a link opener.
  static void Open(const std::string& prefix, const std::string& text, engine::GameObject* gameObject,
                   const std::string& methodName);
  static std::string DeviceId();
};

}  // namespace Quill::Android
