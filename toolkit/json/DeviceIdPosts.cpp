/*
 * Starts requests at once while the device id is set, and otherwise keeps them in one shared
 * first-in, first-out queue. DeviceIdKnown empties that queue, so it must be called after
 * Global::deviceId is set.
 */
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

std::deque<std::shared_ptr<JsonOperation>>& HeldPosts() {
  static std::deque<std::shared_ptr<JsonOperation>> held;
  return held;
}

ENGINE_STATIC_RESET([] { HeldPosts().clear(); });

void StartWithDeviceId(JsonOperation& operation) {
  // The id must go in before Start, because ReplaceAtWWWForm ignores a request that has started.
  operation.ReplaceAtWWWForm(Post::DeviceID, Global::deviceId);
  operation.Start();
}

}  // namespace

void DeviceIdPosts::Send(const std::string& url, const JsonOperation::Pairs& pairs) {
  Start(JsonManager::Create(url, pairs));
}

std::shared_ptr<JsonOperation> DeviceIdPosts::Start(std::shared_ptr<JsonOperation> operation) {
  if (!operation) return operation;
  if (!Global::deviceId.empty()) {
    StartWithDeviceId(*operation);
    return operation;
  }
  auto& held = HeldPosts();
  // With 64 held, the next post pushes out the oldest and the count stays 64.
  if (held.size() >= MaxWaiting) {
    Debug::LogWarning("DeviceIdPosts: too many posts wait for the device id; the oldest, to " + held.front()->url() +
                      ", is dropped");
    held.pop_front();
  }
  held.push_back(operation);
  return operation;
}

void DeviceIdPosts::DeviceIdKnown() {
  if (Global::deviceId.empty()) return;
  std::deque<std::shared_ptr<JsonOperation>> held;
  // The queue is emptied before anything starts, since Start runs the first polling step and
  // perhaps callbacks; a nested call then finds no post to start twice.
  held.swap(HeldPosts());
  for (const auto& operation : held) StartWithDeviceId(*operation);
}

std::size_t DeviceIdPosts::Waiting() { return HeldPosts().size(); }

}  // namespace Quillmarsh::Json
