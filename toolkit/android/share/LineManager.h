#pragma once
// Sharing a text to the LINE messenger through its URL scheme "line://msg/text/". The plug-in
// reports the outcome by the by-name message `methodName` with a result text to the object named.

#include <string>

#include "engine/GameObject.h"

namespace Quill::Android {

class LineManager {
 public:
  static constexpr const char* SendMessageUrl = "line://msg/text/";

  // Installed under the package "jp.naver.line.android", else under the application name "line".
  static bool IsExistApplication();
  // Nothing without a link opener in the scene.
  static void SendMessage(const std::string& text, engine::GameObject* gameObject, const std::string& methodName);
  static std::string DeviceId();
};

}  // namespace Quill::Android
