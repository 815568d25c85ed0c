#pragma once
// Posting a text through the Twitter app's URL scheme "twitter://post?message=". The plug-in
// reports the outcome by the by-name message `methodName` to the object named, with the text
// TweetResult::Success ("-1") or TweetResult::Failure ("0").

#include <string>

#include "engine/GameObject.h"

namespace Quill::Android {

class TwitterManager {
 public:
  static constexpr const char* TweetUrl = "twitter://post?message=";

  struct TweetResult {
    static constexpr const char* Success = "-1";
    static constexpr const char* Failure = "0";
  };

  // Installed under the package "com.twitter.android", else under the application name "twitter".
  static bool IsExistApplication();
  // Nothing without a link opener in the scene.
  static void Tweet(const std::string& text, engine::GameObject* gameObject, const std::string& methodName);
  static std::string DeviceId();
};

}  // namespace Quill::Android
