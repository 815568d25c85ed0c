/*
 * Supplies the Twitter app's package name, application name and URL prefix to the shared link
 * helper, which does the lookup and opening; nothing is stored here between calls.
 */
#include "toolkit/android/share/TwitterManager.h"

#include "toolkit/android/share/ShareLink.h"

namespace Quill::Android {

bool TwitterManager::IsExistApplication() { return ShareLink::IsExistApplication("com.twitter.android", "twitter"); }

void TwitterManager::Tweet(const std::string& text, engine::GameObject* gameObject, const std::string& methodName) {
  ShareLink::Open(TweetUrl, text, gameObject, methodName);
}

std::string TwitterManager::DeviceId() { return ShareLink::DeviceId(); }

}  // namespace Quill::Android
