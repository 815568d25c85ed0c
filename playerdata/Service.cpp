/*
 * Turns game values into a flat list of texts, name and value by turns, and posts it to one of the
 * server's status or device addresses. The builders share one path: the list goes with the three
 * callbacks to Send, which has the request client create the operation, starts it and hands it
 * back. No state is kept here between calls. The status upload decides field by field what goes
 * in, while the other requests pass short fixed lists.
 */
#include "playerdata/Service.h"

#include <utility>

#include "playerdata/NumberText.h"
#include "toolkit/json/JsonManager.h"
#include "toolkit/json/Post.h"
#include "toolkit/json/URL.h"

namespace {

using Quillmarsh::Json::Post;
using Quillmarsh::Json::URL;
using Pairs = Quillmarsh::Json::JsonOperation::Pairs;

// Name and value are two neighbouring entries of the same list, so they must be added together: a
// name alone would turn the next name into its value.
void AddField(Pairs& pairs, const char* name, std::string value) {
  pairs.emplace_back(name);
  pairs.push_back(std::move(value));
}

// Numbers travel as decimal text, so -1 becomes "-1".
void AddField(Pairs& pairs, const char* name, int32_t value) { AddField(pairs, name, std::to_string(value)); }

}  // namespace

Service::Operation Service::Send(const std::string& url, Callback success, Callback failure, Callback finally,
                                 const Pairs& pairs) {
  // The callbacks are moved on here, so Send must not use its own copies after this line.
  Operation operation =
      Quillmarsh::Json::JsonManager::Create(url, std::move(success), std::move(failure), std::move(finally), pairs);
  // Without an operation nothing is started and the null goes back to the caller, who has to check
  // for it.
  if (operation) operation->Start();
  return operation;
}

Service::Operation Service::UpdateUserStatus(
    Callback success, Callback failure, Callback finally, const std::string& appVer, const std::string& deviceId,
    const std::string& country, const std::string& userName, int32_t stage, double playTime, int32_t eventStars,
    int32_t star, int32_t level, int32_t tapPoints, int32_t eventId, int32_t diamondNum, int32_t coinNum,
    const std::string& userAchieve, const std::string& userEvent, const std::string& userDifficult,
    const std::string& userItems, bool notificationFlag, const std::string& comment, int32_t catId, int32_t bedId,
    int32_t appUpdate, int32_t trainingLevel, int32_t strokeNum, int32_t eatNum) {
  // The parameters are not in field order: appUpdate fills state 6 and trainingLevel state 12,
  // although both stand near the end of the parameter list. With so many int32_t parameters side
  // by side, two swapped arguments still compile.
  Pairs pairs;
  AddField(pairs, Post::AppVerStr, appVer);
  AddField(pairs, Post::DeviceID, deviceId);
  AddField(pairs, Post::CountryCode, country);
  if (!userName.empty()) AddField(pairs, Post::UserName, userName);
  AddField(pairs, Post::UserState1, stage);
  // The play time comes in as a double but is sent as a whole number, like the other states.
  AddField(pairs, Post::UserState2, playerdata::TruncateToInt32(playTime));
  AddField(pairs, Post::UserState3, eventStars);
  AddField(pairs, Post::UserState4, star);
  AddField(pairs, Post::UserState5, level);
  AddField(pairs, Post::UserState6, appUpdate);
  AddField(pairs, Post::UserState7, tapPoints);
  // For an id of 0 or below the field is left out altogether, not sent as "0".
  if (eventId >= 1) AddField(pairs, Post::UserState8, eventId);
  AddField(pairs, Post::UserState10, diamondNum);
  AddField(pairs, Post::UserState11, coinNum);
  AddField(pairs, Post::UserState12, trainingLevel);
  if (strokeNum >= 1) AddField(pairs, Post::UserState13, strokeNum);
  if (eatNum >= 1) AddField(pairs, Post::UserState14, eatNum);
  AddField(pairs, Post::UserAchieve, userAchieve);
  AddField(pairs, Post::UserEvent, userEvent);
  AddField(pairs, Post::UserDifficult, userDifficult);
  AddField(pairs, Post::UserItems, userItems);
  AddField(pairs, Post::PushFlag, notificationFlag ? "1" : "0");
  // Unlike the user name, an empty comment is still sent.
  AddField(pairs, Post::Comment, comment);
  if (catId >= 1) AddField(pairs, Post::IconId, catId);
  // This field carries bedId; the level parameter has already gone out as state 5.
  if (bedId >= 1) AddField(pairs, Post::UserLevel, bedId);
  return Send(URL::UpdateUserStatus(), std::move(success), std::move(failure), std::move(finally), pairs);
}

Service::Operation Service::UpdateUserStatusDeleteFlg(Callback success, Callback failure, Callback finally,
                                                      const std::string& deviceId) {
  // Uses the same address as the full status upload, with nothing but the device id and the flag
  // in the list.
  return Send(URL::UpdateUserStatus(), std::move(success), std::move(failure), std::move(finally),
              {Post::DeviceID, deviceId, Post::DeleteFlg, "0"});
}

Service::Operation Service::LoadUserStatusPebble12(Callback success, Callback failure, Callback finally,
                                                   const std::string& deviceId) {
  // The braces build the same flat list that AddField builds, so entries must stay in pairs, name
  // first.
  return Send(URL::LoadUserStatusJoin(), std::move(success), std::move(failure), std::move(finally),
              {Post::DeviceID, deviceId});
}

Service::Operation Service::DeviceLoadChangeCode(Callback success, Callback failure, Callback finally,
                                                 const std::string& deviceId) {
  return Send(URL::DeviceLoadChangeCode(), std::move(success), std::move(failure), std::move(finally),
              {Post::DeviceID, deviceId});
}

Service::Operation Service::DeviceExecuteDeviceChange(Callback success, Callback failure, Callback finally,
                                                      const std::string& deviceId, const std::string& invitationCode,
                                                      const std::string& changeCode) {
  return Send(URL::DeviceExecuteDeviceChange(), std::move(success), std::move(failure), std::move(finally),
              {Post::DeviceID, deviceId, Post::InvitationCode, invitationCode, Post::ChangeCode, changeCode});
}
