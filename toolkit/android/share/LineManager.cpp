/*
 * Binds the shared link helper to LINE's package name, application name and URL prefix; it keeps
 * no state and leaves the check for a link opener to that helper.
 */
#include "toolkit/android/share/LineManager.h"

#include "toolkit/android/share/ShareLink.h"

namespace Quill::Android {

bool LineManager::IsExistApplication() { return ShareLink::IsExistApplication("jp.naver.line.android", "line"); }

void LineManager::SendMessage(const std::string& text, engine::GameObject* gameObject, const std::string& methodName) {
  ShareLink::Open(SendMessageUrl, text, gameObject, methodName);
}

std::string LineManager::DeviceId() { return ShareLink::DeviceId(); }

}  // namespace Quill::Android
