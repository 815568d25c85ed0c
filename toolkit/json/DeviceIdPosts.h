#pragma once
// Posts that name the player and mean nothing to the server without the device id: stage
// results, item uses, the play-lock and reward logs, leaderboard scores and event scores. On a
// fresh install the server issues the id with the reply to the first status upload, some frames
// after start-up; a post made before then waits here, unstarted, and goes out with the id filled
// in as soon as the id is known. The wait is bounded: past MaxWaiting posts the oldest is dropped
// with a warning (its callbacks never run).
//
//   DeviceIdPosts::Send(URL::InsertUserItems(), {Post::DeviceID, Global::deviceId, Post::ItemId, "1"});
//   DeviceIdPosts::Start(JsonManager::Create(URL::UpdateUserScore2(), onSuccess, pairs));

#include <cstddef>
#include <memory>
#include <string>

#include "toolkit/json/JsonOperation.h"

namespace Quillmarsh::Json {

class DeviceIdPosts {
 public:
  static constexpr std::size_t MaxWaiting = 64;

  // A post without callbacks: sent now when Global::deviceId is known, else held. The value of
  // the pair named Post::DeviceID is the id when the post goes out.
  static void Send(const std::string& url, const JsonOperation::Pairs& pairs);
  // Starts an unstarted request now when Global::deviceId is known, else holds it; its pair named
  // Post::DeviceID is given the id when it starts. Returns the request (null stays null).
  static std::shared_ptr<JsonOperation> Start(std::shared_ptr<JsonOperation> operation);
  // Starts the held posts once Global::deviceId is known; called where the id is set.
  static void DeviceIdKnown();
  static std::size_t Waiting();
};

}  // namespace Quillmarsh::Json
