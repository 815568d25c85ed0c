/*
 * Builds the form fields of the event requests and starts the operations. The fields are one flat
 * list in which each name is followed by its value, so entries must be added in twos. Start takes
 * an operation prepared elsewhere, while Send creates one and passes it to DeviceIdPosts.
 */
#include "online/EventRequest.h"

#include "engine/Clock.h"
#include "toolkit/device/Global.h"
#include "toolkit/json/DeviceIdPosts.h"
#include "toolkit/json/Post.h"

using Quillmarsh::Json::JsonManager;
using Quillmarsh::Json::Post;

std::string EventRequest::LoginDatetime() { return engine::Clocks::LocalNow().Format("yyyy-MM-dd HH:mm:ss"); }

EventRequest::Pairs EventRequest::DeviceFields() { return {Post::DeviceID, Global::deviceId}; }

EventRequest::Pairs EventRequest::EventFields(int32_t eventId, const char* typeId) {
  Pairs pairs{Post::DeviceID, Global::deviceId, Post::EventId, std::to_string(eventId)};
  // A null type leaves the field out altogether, as the reward requests do.
  if (typeId != nullptr) {
    pairs.emplace_back(Post::TypeId);
    pairs.emplace_back(typeId);
  }
  return pairs;
}

// Only the first two values vary and the other three are sent as "0". The rival's id is added only
// for a battle, even when it is 0.
EventRequest::Pairs EventRequest::ScoreFields(int32_t value01, int32_t value02, std::optional<int32_t> battleUserId) {
  Pairs pairs{Post::DeviceID,   Global::deviceId,
              Post::UserValue1, std::to_string(value01),
              Post::UserValue2, std::to_string(value02),
              Post::UserValue3, "0",
              Post::UserValue4, "0",
              Post::UserValue5, "0"};
  if (battleUserId) {
    pairs.emplace_back(Post::BattleUserId);
    pairs.emplace_back(std::to_string(*battleUserId));
  }
  pairs.emplace_back("login_datetime");
  pairs.emplace_back(LoginDatetime());
  return pairs;
}

EventRequest::Operation EventRequest::Start(Operation op) {
  // Null tells the caller that nothing was started.
  if (!op || op->manager() == nullptr) return nullptr;
  op->Start();
  return op;
}

EventRequest::Operation EventRequest::Send(const std::string& url, Callback success, Callback failure, Callback finally,
                                           const Pairs& pairs) {
  Operation op = JsonManager::Create(url, std::move(success), std::move(failure), std::move(finally), pairs);
  if (!op || op->manager() == nullptr) return nullptr;
  return Quillmarsh::Json::DeviceIdPosts::Start(std::move(op));
}
