// The link opener and the install-referrer reader: both answer later by message.

#include "device/DeviceProfile.h"
#include "device/MainThread.h"
#include "device/plugin/PluginState.h"
#include "engine/Application.h"

namespace device::plugin::detail {

// Registers two static-style classes through RegisterClass; neither keeps state of its own beyond
// the shared call log.
void RegisterLinks() {
  RegisterClass("com.quillmarsh.utility.UrlScheme",
                {{"open", [](const JavaArgs& a) {
                    Note("UrlScheme", "open", a);
                    // The link is handed on before the receiver is looked at, so it is recorded
                    // even when the caller names nobody to answer.
                    engine::Application::OpenURL(Text(a, 0));
                    const std::string object = Text(a, 1), method = Text(a, 2);
                    // Both names are needed to address a message; if either is missing, null or
                    // empty, the call ends without an answer.
                    if (!object.empty() && !method.empty()) {
                      MainThread::SendMessage(object, method, Device::profile().plugin.urlSchemeResult);
                    }
                    return JavaValue();
                  }}});
  RegisterClass("com.quillmarsh.installreferrer.InstallReferrer",
                {{"getReferrer", [](const JavaArgs& a) {
                    Note("InstallReferrer", "getReferrer", a);
                    const PluginProfile& p = Device::profile().plugin;
                    // The mode is tested after Note, so a call that throws still appears in the
                    // log. A mode other than "throw" or "answer" returns normally and sends
                    // nothing.
                    if (p.referrerMode == "throw") {
                      throw JavaException(
                          "java.lang.IllegalStateException: the install referrer service is not available");
                    }
                    if (p.referrerMode == "answer") MainThread::SendMessage(Text(a, 0), Text(a, 1), p.referrer);
                    return JavaValue();
                  }}});
}

}  // namespace device::plugin::detail
