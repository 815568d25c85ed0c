/*
 * Turns watched videos into hearts, and a full gauge of hearts into an item. Show starts a video
 * through the app manager; the reward callback raises a flag, and the next Update adds and saves a
 * heart, posts the record and sends the result messages. UpdateGauge then moves the bar towards
 * the new count and calls GetItem when the bar is full. OpenInfo sets the static CurrentHeartType
 * that the buttons share; a button whose heartType differs does not drive the gauge, so hearts and
 * item belong to the type whose window was opened last.
 */
#include "services/ads/VidoraButton.h"

#include <charconv>

#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "playerdata/SaveData.h"
#include "services/ads/NewAdManager.h"
#include "shell/LocalizationCustom.h"
#include "shell/MainManager.h"
#include "toolkit/device/Global.h"
#include "toolkit/json/JsonManager.h"
#include "toolkit/json/Post.h"
#include "toolkit/json/URL.h"

VidoraButton::HeartType VidoraButton::CurrentHeartType = VidoraButton::HeartType::Max;
bool VidoraButton::AnimationFlag = false;
bool VidoraButton::VideoPlaying = false;

namespace {

ENGINE_STATIC_RESET([] { VidoraButton::Reset(); });

// Posts one activity record; the reply is not awaited.
void PostAction(const Quillmarsh::Json::JsonManager::Pairs& fields) {
  auto operation = Quillmarsh::Json::JsonManager::Create(Quillmarsh::Json::URL::InsertUserAction(), fields);
  if (operation) operation->Start();
}

std::string Text(int value) { return std::to_string(value); }

}  // namespace

void VidoraButton::Reset() {
  CurrentHeartType = HeartType::Max;
  AnimationFlag = false;
  VideoPlaying = false;
}

void VidoraButton::OnClick() { Show(); }

void VidoraButton::Show() {
  if (!MainManager::instance) {
    engine::Log::Warning("VidoraButton: no app manager, the video is not shown");
    return;
  }
  // The filter and the back key wait while the video plays; they are released once the ad
  // layer shows no video, whether it closed or could not show at all.
  VideoPlay(true);
  videoStarted = true;
  engine::Ref<VidoraButton> self(this);
  MainManager::instance->ShowVideoRiward([self] {
    if (self) self->GetMediationReward();
  });
}

void VidoraButton::GetMediationReward() { getMediationReward = true; }

void VidoraButton::OpenInfo() {
  CurrentHeartType = heartType;
  if (infoWindow) infoWindow->Open();
}

// The flag is static and would otherwise carry over from an earlier button.
void VidoraButton::Start() { AnimationFlag = false; }

void VidoraButton::Update() {
  if (getMediationReward) {
    getMediationReward = false;
    const SaveData::Data* data = SaveData::LiveData();
    // The category is 700 plus vidoraDaily, so 3 gives 703; without save data it is 700.
    SendActionCategoryHistory((data != nullptr ? data->vidoraDaily : 0) + 700);
  }
  // videoStarted belongs to this button, so a button that did not start the video leaves the
  // shared VideoPlaying alone. A missing ad manager counts as no video showing.
  if (videoStarted && !(NewAdManager::Instance && NewAdManager::Instance->RewardVideoShowing())) {
    videoStarted = false;
    VideoPlay(false);
  }
  UpdateButton();
  if (heartType != CurrentHeartType) return;
  UpdateLoadWindow();
  UpdateGauge();
  if (VideoPlaying) MainManager::DisplayFillter(true);
  UpdateSprites();
}

// Decides visibility anew each frame; dispItemType Max ties the button to no item type, and a
// closed buyDiamondWindow hides nothing.
void VidoraButton::UpdateButton() {
  if (!buttonObject) return;
  bool shown = DiamondShop::GetVidoraActive(heartType);
  if (cageHideButton && engine::SceneManager::GetActiveScene().name == "Cage") shown = false;
  if (dispItemType != BuyDiamondButton::ItemType::Max && buyDiamondWindow && buyDiamondWindow->isActiveAndEnabled() &&
      buyDiamondWindow->itemType != dispItemType) {
    shown = false;
  }
  if (buttonObject->activeSelf() != shown) buttonObject->SetActive(shown);
}

void VidoraButton::UpdateLoadWindow() {
  if (!loadWindow || !loadWindow->GetWindowActiveInHierarchy()) return;
  // With LoadPointFrame 10 and LoadPointMax 3, for example, counts 0 to 9 show one dot and 20 to
  // 29 three, then the count wraps to 0.
  loadWindow->SetText("Loading" + std::string(static_cast<std::size_t>(loadCount / LoadPointFrame + 1), '.'));
  loadCount = (loadCount + 1) % (LoadPointMax * LoadPointFrame);
  loadWindowTime -= engine::Time::deltaTime();
  if (loadWindowTime <= 0) {
    loadWindowTime = 0;
    loadWindow->Close();
  }
}

void VidoraButton::UpdateGauge() {
  if (!heartSprite || !heartSprite->gameObject()->activeInHierarchy()) return;
  const int n = DiamondShop::GetHeartNum(CurrentHeartType);
  const int m = DiamondShop::GetVidoraHeartMaxNum(CurrentHeartType);
  // Two hearts of 5 give 0.4. A maximum of 0 gives an empty gauge instead of a division by zero.
  heartPercent = m > 0 ? static_cast<float>(n) / static_cast<float>(m) : 0.0f;
  bool moving = false;
  if (heartDispPercent < heartPercent) {
    // The clamp lets the bar land exactly on its target; without it the bar could swing around it.
    heartDispPercent = std::min(heartDispPercent + HeartSpeed, heartPercent);
    moving = true;
  } else if (heartDispPercent > heartPercent) {
    heartDispPercent = std::max(heartDispPercent - HeartSpeed, heartPercent);
    moving = true;
  }
  // The item comes when the displayed bar is full, not when the last heart is counted, so it waits
  // until the gauge is visible. Both values restart at 0, so the bar does not run backwards from
  // full.
  if (heartDispPercent >= 1) {
    heartPercent = 0;
    heartDispPercent = 0;
    GetItem();
    moving = false;
  }
  heartSprite->SetFillAmount(heartDispPercent);
  using Localize = LocalizationCustom::LocalizeType;
  if (titleLabel) titleLabel->SetText(LocalizationCustom::Get(titleLabelKey, Localize::Normal));
  if (infoLabel) {
    infoLabel->SetText(LocalizationCustom::Get(infoLabelKey, Localize::Normal));
    infoLabel->SetHeight(60);
  }
  if (restNumLabel) restNumLabel->SetText("");
  // True only during the last run to full, such as 5 of 5 hearts with the bar still moving. n and
  // m were read before GetItem emptied the count, but moving is false by then.
  AnimationFlag = moving && n >= m;
  if (animationFilter && animationFilter->activeSelf() != AnimationFlag) animationFilter->SetActive(AnimationFlag);
  engine::Vector3 position = heartSprite->transform().localPosition();
  if (position.y != 5) heartSprite->transform().SetLocalPosition({0, 5, 0});
}

void VidoraButton::UpdateSprites() {
  if (heartSprite && heartSpriteNameSprite) {
    heartSprite->SetAtlas(heartSpriteNameSprite->atlas());
    heartSprite->SetSpriteName(heartSpriteNameSprite->spriteName());
  }
  if (heartFrameSprite) {
    if (heartFrameSpriteNameSprite) {
      heartFrameSprite->SetAtlas(heartFrameSpriteNameSprite->atlas());
      heartFrameSprite->SetSpriteName(heartFrameSpriteNameSprite->spriteName());
    }
    heartFrameSprite->SetAlpha(frameTransparent ? 0.2f : 1.0f);
  }
}

void VidoraButton::SendActionCategoryHistory(int actionCategory) {
  // With this flag set no heart is counted, saved or posted; the messages and the roulette record
  // still follow their own flags.
  if (!resultTouchMessageOnly) {
    // The step is saved with the video that earned it: an app closed before the next save
    // would otherwise lose the watched video.
    const int count = DiamondShop::GetHeartNum(CurrentHeartType) + 1;
    DiamondShop::SetHeartNum(CurrentHeartType, count);
    if (SaveData::instance) SaveData::instance->Save();
    const SaveData::Data* data = SaveData::LiveData();
    using Quillmarsh::Json::Post;
    // Sends the new heart count and a daily count one higher than stored. The category adds 1000
    // per heart type: 703 with type 2 gives 2703.
    PostAction({Post::DeviceID, Global::deviceId, Post::ActionState01,
                Text(DiamondShop::GetVidoraHeartMaxNum(CurrentHeartType)), Post::ActionState02, Text(count),
                Post::ActionState03, Text(data != nullptr ? data->chancePoint : 0), Post::UserState1,
                Text(DiamondShop::GetVidoraDailyDispNum(CurrentHeartType)), Post::UserState2,
                Text(DiamondShop::GetVidoraDaily(CurrentHeartType) + 1), Post::UserState3,
                Text(data != nullptr ? data->diamondPoint : 0), Post::ActionCategory,
                Text(actionCategory + 1000 * static_cast<int>(CurrentHeartType)), Post::AppVerStr, "1"});
  }
  // Messages reserved for the item are sent by GetItem instead.
  if (!resultTouchMessageGetItemOnly) ResultTouchMessageAction();
  RouletteOperation();
}

// The form that messages call, since they carry text. The whole text must be a number: "700"
// passes, while "70a", an empty text or one too large for int is logged and dropped.
void VidoraButton::SendActionCategoryHistory(std::string actionCategory) {
  int value = 0;
  const auto [end, error] =
      std::from_chars(actionCategory.data(), actionCategory.data() + actionCategory.size(), value);
  if (error != std::errc() || end != actionCategory.data() + actionCategory.size()) {
    engine::Log::Warning("VidoraButton: action category \"" + actionCategory + "\" is no number");
    return;
  }
  SendActionCategoryHistory(value);
}

void VidoraButton::RouletteOperation() {
  if (!rouletteFlag) return;
  const SaveData::Data* data = SaveData::LiveData();
  using Quillmarsh::Json::Post;
  PostAction({Post::DeviceID, Global::deviceId, Post::ActionState01, Text(data != nullptr ? data->chancePoint : 0),
              Post::ActionState02, Text(data != nullptr ? data->diamondPoint : 0), Post::ActionCategory, "107",
              Post::AppVerStr, "1"});
}

void VidoraButton::GetItem() {
  // Emptied here, or the gauge would fill again and give the item a second time.
  DiamondShop::SetHeartNum(CurrentHeartType, 0);
  DiamondShop::SetVidoraActive(CurrentHeartType, false);
  // Without a category or with itemNum 0 nothing is given, yet the hearts are spent and the window
  // closes.
  if (category != BuyDiamondWindow::Category::None && itemNum > 0) {
    BuyDiamondWindow::GetItem(category, 0, itemNum, 0, true);
    if (getItemWindow && getItemSprite) {
      BuyDiamondWindow::SetSpriteName(*getItemSprite, category, 0, false);
      getItemWindow->Open();
    }
  }
  AnimationFlag = false;
  if (infoWindow) infoWindow->Close();
  DiamondShop::SetHeartTypeItemGetFlag(CurrentHeartType, true);
  if (resultTouchMessageGetItemOnly) ResultTouchMessageAction();
}

void VidoraButton::OnVideoFinished(bool ad_was_shown) {
  if (ad_was_shown) SendActionCategoryHistory(109);
}

// Without an app manager just the flag and the filter change. Sounds are stopped at the start and
// not resumed; the background music is paused and resumed.
void VidoraButton::VideoPlay(bool play) {
  VideoPlaying = play;
  MainManager::DisplayFillter(play);
  if (!MainManager::instance) return;
  MainManager::instance->PauseBGM(play);
  if (play) MainManager::instance->StopSoundAll();
}

void VidoraButton::ResultTouchMessageAction() {
  if (!resultTouchMessage) return;
  for (const TouchMessage::SendObject& message : resultTouchMessage->sendObjects) {
    if (!message.sendObject) continue;
    message.sendObject->SendMessage(message.methodName, engine::MessageValue{message.stringParam},
                                    engine::SendMessageOptions::DontRequireReceiver);
  }
}

const engine::MessageTable& VidoraButton::Messages() const {
  // Built once; the cast picks the text overload, as the name alone would be ambiguous.
  static const engine::MessageTable table(
      {{"OnClick", &VidoraButton::OnClick},
       {"Show", &VidoraButton::Show},
       {"GetMediationReward", &VidoraButton::GetMediationReward},
       {"OpenInfo", &VidoraButton::OpenInfo},
       {"GetItem", &VidoraButton::GetItem},
       {"SendActionCategoryHistory",
        static_cast<void (VidoraButton::*)(std::string)>(&VidoraButton::SendActionCategoryHistory)},
       {"RouletteOperation", &VidoraButton::RouletteOperation},
       {"OnVideoFinished", &VidoraButton::OnVideoFinished},
       {"VideoPlay", &VidoraButton::VideoPlay},
       {"ResultTouchMessageAction", &VidoraButton::ResultTouchMessageAction}},
      Component::Messages());
  return table;
}
