/*
 * Supplies the wording, links and server record that the share buttons have in common. The save
 * record is looked up afresh at each call and may be null, which gives an empty id and zero
 * diamonds and coins.
 */
#include "services/share/ShareText.h"

#include "map/WorldManager.h"
#include "playerdata/SaveData.h"
#include "shell/LocalizationCustom.h"
#include "toolkit/device/Global.h"
#include "toolkit/json/JsonManager.h"
#include "toolkit/json/Post.h"
#include "toolkit/json/URL.h"

namespace ShareText {
namespace {

std::string Normal(const char* key) { return LocalizationCustom::Get(key, LocalizationCustom::LocalizeType::Normal); }

}  // namespace

std::string Line1() { return Normal("273"); }
std::string Line2() { return Normal("274"); }
std::string Line3() { return Normal("275"); }

std::string RegisteredId() {
  const SaveData::Data* data = SaveData::LiveData();
  return data != nullptr ? data->resisteredId.value_or("") : "";
}

// Tag brings its own blank line, so nothing is put between it and the last link.
std::string LinkBlocks(const std::string& androidUrl, const std::string& iosUrl) {
  std::string text = "\n\nAndroid\n" + androidUrl;
  if (!iosUrl.empty()) text += "\n\niOS\n" + iosUrl;
  return text + Tag;
}

void PostShare(const std::string& actionCategory, std::optional<StageFields> stage) {
  using Quillmarsh::Json::Post;
  const SaveData::Data* data = SaveData::LiveData();
  // The list is flat, with each key followed by its value, so entries must be added in twos or
  // later keys and values would swap places.
  Quillmarsh::Json::JsonManager::Pairs pairs{Post::DeviceID, Global::deviceId};
  if (stage) {
    pairs.insert(pairs.end(), {Post::ActionState01, std::to_string(stage->stageNo), Post::ActionState02,
                               stage->normalStage ? "0" : "1"});
  }
  pairs.insert(pairs.end(),
               {Post::UserState1, std::to_string(data != nullptr ? data->diamondPoint : 0), Post::UserState2,
                std::to_string(data != nullptr ? data->coinNum : 0), Post::UserState3,
                std::to_string(WorldManager::getStageStarsNum(static_cast<int32_t>(WorldManager::Mode::Normal))),
                Post::ActionCategory, actionCategory, Post::AppVerStr, "1"});
  auto operation = Quillmarsh::Json::JsonManager::Create(Quillmarsh::Json::URL::InsertUserAction(), pairs);
  // When no operation could be created the record is dropped silently, and the share itself is
  // unaffected.
  if (operation) operation->Start();
}

}  // namespace ShareText
