#include "toolkit/json/DeviceIdPosts.h"

#include <deque>
#include <utility>

#include "engine/World.h"
#include "toolkit/Debug.h"
#include "toolkit/device/Global.h"
#include "toolkit/json/JsonManager.h"
#include "toolkit/json/Post.h"

namespace Quillmarsh::Json {
namespace {

struct HeldPost {
  std::string url;
  JsonOperation::Pairs pairs;
};

std::deque<HeldPost>& Held() {
  static std::deque<HeldPost> held;
  return held;
}

ENGINE_STATIC_RESET([] { Held().clear(); });

void SendWithDeviceId(const std::string& url, JsonOperation::Pairs pairs) {
  for (std::size_t i = 0; i + 1 < pairs.size(); i += 2) {
    if (pairs[i] == Post::DeviceID) pairs[i + 1] = Global::deviceId;
  }
  if (auto operation = JsonManager::Create(url, pairs)) operation->Start();
}

}  // namespace

void DeviceIdPosts::Send(const std::string& url, const JsonOperation::Pairs& pairs) {
  if (!Global::deviceId.empty()) {
    SendWithDeviceId(url, pairs);
    return;
  }
  std::deque<HeldPost>& held = Held();
  if (held.size() >= MaxWaiting) {
    Debug::LogWarning("DeviceIdPosts: too many posts wait for the device id; the oldest, to " + held.front().url +
                      ", is dropped");
    held.pop_front();
  }
  held.push_back({url, pairs});
}

void DeviceIdPosts::DeviceIdKnown() {
  if (Global::deviceId.empty()) return;
  std::deque<HeldPost> held;
  held.swap(Held());
  for (HeldPost& post : held) SendWithDeviceId(post.url, std::move(post.pairs));
}

std::size_t DeviceIdPosts::Waiting() { return Held().size(); }

}  // namespace Quillmarsh::Json
