// The user-items list: 92 values of the save record in a fixed order, written as decimal texts
// joined by "_". Most are whole numbers; the on/off rows that are stored inverted go out as "0"
// when on, the timers as whole seconds, the play time as whole seconds, and position 10 as the
// text itself (applied by the download's merge, not here).

#include <array>
#include <string>

#include "engine/media/AudioSource.h"
#include "playerdata/NumberText.h"
#include "playerdata/SaveData.h"
#include "shell/MainManager.h"
#include "toolkit/Debug.h"

namespace {

using Data = SaveData::Data;

// One row of the list: `form` picks the reading and writing rule, and with it which member pointer
// is set. Number and Amount use `number`, the three flag forms use `flag`, Seconds uses `seconds`.
// PlayTime and Text set none, since Written and SetUserItems name their fields directly.
struct UserItem {
  // Amount is written like Number and FlagOne like Flag; they differ only when a value comes back
  // in SetUserItems.
  enum class Form { Number, Amount, Inverted, Flag, FlagOne, Seconds, PlayTime, Text };
  Form form = Form::Number;
  int32_t Data::*number = nullptr;
  bool Data::*flag = nullptr;
  float Data::*seconds = nullptr;
};

constexpr UserItem N(int32_t Data::*member) { return {UserItem::Form::Number, member}; }
// A count the player spends; the server cannot make it negative.
constexpr UserItem A(int32_t Data::*member) { return {UserItem::Form::Amount, member}; }
// These helpers fill UserItem by position, so the nullptrs stand for the pointers skipped over.
// Reordering the members of UserItem means changing the helpers too.
constexpr UserItem Inverted(bool Data::*member) { return {UserItem::Form::Inverted, nullptr, member}; }
constexpr UserItem FlagItem(bool Data::*member) { return {UserItem::Form::Flag, nullptr, member}; }
constexpr UserItem FlagOne(bool Data::*member) { return {UserItem::Form::FlagOne, nullptr, member}; }
constexpr UserItem Seconds(float Data::*member) { return {UserItem::Form::Seconds, nullptr, nullptr, member}; }

// The place in this array is the place in the joined text and the index SetUserItems takes, so a
// row put in the middle shifts the meaning of those after it. A list shorter than UserItemsCount
// would still compile and end in default rows, whose null `number` Written would follow.
constexpr std::array<UserItem, SaveData::UserItemsCount> kUserItems = {
    // clang-format off
    A(&Data::continuePoint), A(&Data::hammerPoint), A(&Data::rainbowPoint), N(&Data::addChance),
    A(&Data::diamondPoint), A(&Data::slowPoint), A(&Data::bombPoint), A(&Data::crossPoint),
    N(&Data::playLockStage), N(&Data::catCapacityCurrent), UserItem{UserItem::Form::Text},
    N(&Data::facebookFirstLogin),
    // 12
    A(&Data::chancePoint), N(&Data::strokeAchieveId), N(&Data::eatAchieveId), UserItem{UserItem::Form::PlayTime},
    N(&Data::totalLoginDay), N(&Data::continueLoginTotal), N(&Data::totalLoginDayCat),
    N(&Data::continueLoginTotalCat), N(&Data::loginDayAchieveId), N(&Data::catNumAchieveId),
    N(&Data::stageNumAchieveId), N(&Data::stageClearAchieveId),
    // 24
    N(&Data::stageGameOverAchieveId), N(&Data::itemUseAchieveId), N(&Data::levelAchieveId),
    N(&Data::playTimeAchieveId), N(&Data::stageClearTotal), N(&Data::stageGameOverTotal), N(&Data::itemUseTotal),
    N(&Data::babyCatCapacityCurrent), N(&Data::tapJoyPoints), N(&Data::eventId), N(&Data::itemPack),
    A(&Data::eventContinueTicket),
    // 36
    N(&Data::eventScore), N(&Data::weeklyEventScore), N(&Data::weeklyEventId), N(&Data::badgeAchieveId),
    N(&Data::newUser), N(&Data::loveAchieveId), N(&Data::strokeNum), Inverted(&Data::muteFlag),
    Inverted(&Data::muteSEFlag), Inverted(&Data::notificationFlag), FlagItem(&Data::babyNotificationFlag),
    FlagItem(&Data::pushNotificationFlag),
    // 48
    N(&Data::friendStrokeGetNum), N(&Data::adUser), N(&Data::vidoraDaily), N(&Data::movePlus),
    N(&Data::facebookInviteNum), A(&Data::coinNum), A(&Data::shuffleNum), N(&Data::unlockStroke),
    N(&Data::vidoraHeartNum), N(&Data::trainingExp), Seconds(&Data::trainingStaminaTimer), Seconds(&Data::dustTimer),
    // 60
    N(&Data::dustNum), FlagItem(&Data::oldHamsterLoadFlag), N(&Data::staminaTime), FlagItem(&Data::cageStartFlag),
    Inverted(&Data::trainingNotificationFlag), FlagItem(&Data::inviteCodeFlag), Seconds(&Data::stageFreeTimer),
    Seconds(&Data::strokeFreeTimer), N(&Data::bornPercent), N(&Data::couplingTime), N(&Data::wheelGameReStartOne),
    N(&Data::wheelGameSlow),
    // 72
    N(&Data::gachaFree), N(&Data::dressCapacity), N(&Data::raceDaily), N(&Data::isPurchase),
    N(&Data::battleEventScore), N(&Data::battleEventId), A(&Data::collectionGachaTicket),
    A(&Data::dressGachaTicket), N(&Data::vidoraStaminaDaily), N(&Data::vidoraStaminaNum),
    N(&Data::vidoraDiseaseDaily), N(&Data::vidoraDiseaseNum),
    // 84
    N(&Data::couplingFree), N(&Data::guildEventScore), N(&Data::guildEventId), Seconds(&Data::collectionGachaTimer),
    Seconds(&Data::StarterTimer), N(&Data::playgroundCatCapacityCurrent), FlagOne(&Data::dSaleFlag),
    // clang-format on
    Seconds(&Data::dSaleTimer),
};

// These three must stay in step with the table: 10 is its Text row, 43 is muteFlag and 44 is
// muteSEFlag.
constexpr int32_t kIncentivePosition = 10;
constexpr int32_t kMusicPosition = 43;
constexpr int32_t kEffectsPosition = 44;

std::string Written(const Data& data, const UserItem& item) {
  using Form = UserItem::Form;
  switch (item.form) {
    case Form::Number:
    case Form::Amount: return std::to_string(data.*item.number);
    // A set muteFlag goes out as "0", so the text says whether the sound is on, not whether it is
    // muted.
    case Form::Inverted: return data.*item.flag ? "0" : "1";
    case Form::Flag:
    case Form::FlagOne: return data.*item.flag ? "1" : "0";
    case Form::Seconds: return std::to_string(playerdata::TruncateToInt32(data.*item.seconds));
    case Form::PlayTime: return std::to_string(playerdata::TruncateToInt32(data.playTime));
    // An empty text goes out as "0", so that this position does not become an empty piece between
    // two separators.
    case Form::Text: return data.incentiveParam.empty() ? "0" : data.incentiveParam;
  }
  // Reached only if `form` holds no named value, as each case above returns.
  return "0";
}

// A music or effects row read back as on stops what plays now.
void ApplyMute(int32_t index) {
  // Without a manager nothing can be stopped; the flag in the record has been changed by then all
  // the same.
  MainManager* manager = MainManager::instance.get();
  if (manager == nullptr) return;
  if (index == kMusicPosition && manager->bgm) manager->bgm->Stop();
  if (index == kEffectsPosition) manager->StopSoundAll();
}

}  // namespace

std::string SaveData::JoinUserItems() {
  const Data& record = Live().data;
  std::string text;
  for (std::size_t i = 0; i < kUserItems.size(); ++i) {
    // The separator goes before each value but the first, so the 92 values are joined by 91
    // separators and none trails.
    if (i > 0) text += SplitUnder;
    text += Written(record, kUserItems[i]);
  }
  return text;
}

void SaveData::SetUserItems(int32_t index, int32_t value) {
  // An index outside the list is ignored, and so is position 10, whose text cannot arrive as a
  // whole number.
  if (index < 0 || index >= UserItemsCount || index == kIncentivePosition) return;
  Data& record = Live().data;
  const UserItem& item = kUserItems[static_cast<std::size_t>(index)];
  using Form = UserItem::Form;
  switch (item.form) {
    case Form::Amount:
      if (value < 0) {
        Debug::LogWarning("SaveData: the server's user item " + std::to_string(index) + " is negative (" +
                          std::to_string(value) + "); the local count is kept");
        return;
      }
      record.*item.number = value;
      return;
    case Form::Number: record.*item.number = value; return;
    case Form::Inverted:
      // The reverse of Written: 0 sets the flag and any other value clears it. Only setting it
      // acts at once through ApplyMute; clearing it starts no sound here.
      record.*item.flag = value == 0;
      if (value == 0) ApplyMute(index);
      return;
    case Form::Flag: record.*item.flag = value != 0; return;
    // Only exactly 1 sets this flag: a 2 clears it, where the Flag form above would set it.
    case Form::FlagOne: record.*item.flag = value == 1; return;
    // The fraction was dropped on the way out, so a timer that makes the round trip comes back in
    // whole seconds.
    case Form::Seconds: record.*item.seconds = static_cast<float>(value); return;
    case Form::PlayTime: record.playTime = value; return;
    case Form::Text: return;
  }
}
