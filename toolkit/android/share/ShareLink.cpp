/*
 * Stateless steps shared by the share managers, which supply their own prefix and app names.
 */
#include "toolkit/android/share/ShareLink.h"

#include "toolkit/android/UrlScheme.h"
#include "toolkit/android/UserData.h"

namespace Quill::Android {

bool ShareLink::IsExistApplication(const std::string& packageName, const std::string& applicationName) {
  // A package match ends the test, so the application name is looked up only when the package is
  // not found.
  return UserData::IsExistApplicationFromPackageName(packageName) ||
         UserData::IsExistApplicationFromApplicationName(applicationName);
}

void ShareLink::Open(const std::string& prefix, const std::string& text, engine::GameObject* gameObject,
                     const std::string& methodName) {
  // Without an opener the request is dropped silently, and no reply message is sent from here.
  if (Quill::Singleton<UrlScheme>::Instance() == nullptr) return;
  UrlScheme::Open(prefix, text, gameObject, methodName);
}

std::string ShareLink::DeviceId() {
  std::string id = UserData::DeviceId();
  return id.empty() ? UserData::MacAddress() : id;
}

}  // namespace Quill::Android
