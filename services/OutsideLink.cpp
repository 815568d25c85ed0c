/*
 * Checks a link's prefix before handing it to the engine to open.
 */
#include "services/OutsideLink.h"

#include "engine/Application.h"
#include "engine/Log.h"

namespace OutsideLink {

bool Openable(const std::string& url) { return url.rfind("market://", 0) == 0 || url.rfind("https://", 0) == 0; }

bool Open(const std::string& url, const std::string& who) {
  if (!Openable(url)) {
    engine::Log::Warning(who + ": the link is not a store or https link; not opened");
    return false;
  }
  engine::Application::OpenURL(url);
  return true;
}

}  // namespace OutsideLink
