/*
 * Keeps the one server host that the endpoints are built on, and puts the base URL together from
 * it on each call, so a changed host shows in the next URL asked for.
 */
#include "toolkit/json/URL.h"

#include "engine/World.h"
#include "toolkit/Debug.h"
#include "toolkit/device/AndroidApiLevel.h"

namespace Quillmarsh::Json {
namespace {

std::string& Host() {
  static std::string host;
  return host;
}

ENGINE_STATIC_RESET([] { URL::Reset(); });

}  // namespace

std::string URL::AWSMain() { return std::string(AndroidApiLevel::IsOlder() ? "http" : "https") + "://" + Host(); }

const std::string& URL::ServerHost() { return Host(); }

bool URL::SetServerHost(std::string host) {
  // A scheme is refused for its slashes, while "localhost:8080" passes because a colon is allowed.
  if (host.empty() || host.find_first_of("/ \t\r\n?#@") != std::string::npos) {
    Debug::LogWarning("URL: \"" + host + "\" is not a server host; the host stays \"" + Host() + "\"");
    return false;
  }
  Host() = std::move(host);
  return true;
}

void URL::Reset() { Host().clear(); }

}  // namespace Quillmarsh::Json
