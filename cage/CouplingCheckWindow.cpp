/*
 * Runs the breeding window through its choice, waiting and birth stages. Open resets the scene
 * objects and fills in the pair, and Update then refreshes the footer and either the option slots
 * or the timer view each frame. SetMagniTime only remembers an index, which SaveMagni turns into
 * hours and percent in the save record. StartBabyAnimation raises bornBabyAnimation, which
 * switches UpdateWaiting from the timer to the scene. From there tween completions call the next
 * step by name: the heart pulses, the baby's appearance, the finish button and, after BornBaby,
 * the name input.
 */
#include "cage/CouplingCheckWindow.h"

#include <charconv>
#include <cmath>

#include "cage/CatManager.h"
#include "cage/CatSelectWindow.h"
#include "cage/NameInputWindow.h"
#include "cage/TimeText.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "playerdata/DiamondShop.h"
#include "playerdata/SaveData.h"
#include "shell/BreathMove.h"
#include "shell/LocalizationCustom.h"
#include "shell/LocalizedText.h"
#include "shell/SceneManager2.h"
#include "shops/BuyDiamondButton.h"
#include "toolkit/device/Global.h"
#include "tween/Tween.h"

namespace {

using M = CatManager::MotionType;
using tween::EaseType;
constexpr int32_t kCouplingCheckWindowCat = static_cast<int32_t>(ORMAccess::CategoryType::Cat);
constexpr float kSecondsPerHour = 3600;
constexpr float kParentWalkTime = 1.5f;
// The local y coordinate at which the baby's rise ends, not a distance added to its position.
constexpr float kBabyRise = 200;
constexpr float kBabyRiseTime = 1;
constexpr float kBabyPopTime = 1.5f;

void SetCouplingShown(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

void SetPicture(CatManager* picture, int32_t catNo, int32_t identityNo, float scale) {
  if (picture == nullptr) return;
  picture->ChangeAtlas(catNo, identityNo);
  picture->scale(scale);
}

// Names the object that receives the completion message, because the tween runs on a heart or baby
// object while the method to call belongs to this window.
tween::Options EndingAt(tween::Options options, engine::GameObject* target, const char* onEnd) {
  options.Set("oncomplete", onEnd);
  options.Set("oncompletetarget", static_cast<engine::Object*>(target));
  return options;
}

}  // namespace

CouplingCheckWindow::CouplingCheckWindow() = default;
CouplingCheckWindow::CouplingCheckWindow(const CouplingCheckWindow& other) = default;
CouplingCheckWindow::~CouplingCheckWindow() = default;

// The tweens find their next step through these strings, so renaming a method means changing its
// entry here and the matching name passed to EndingAt.
const engine::MessageTable& CouplingCheckWindow::Messages() const {
  static const engine::MessageTable table({{"SetMagniTime", &CouplingCheckWindow::SetMagniTime},
                                           {"BornBaby", &CouplingCheckWindow::BornBaby},
                                           {"HeartScaleTween", &CouplingCheckWindow::HeartScaleTween},
                                           {"BabyScaleTween", &CouplingCheckWindow::BabyScaleTween},
                                           {"SetFinishButton", &CouplingCheckWindow::SetFinishButton},
                                           {"OpenBabyCatNameInput", &CouplingCheckWindow::OpenBabyCatNameInput}},
                                          engine::Component::Messages());
  return table;
}

std::string CouplingCheckWindow::RestTimeText(float seconds) { return cagetext::HoursMinutesSeconds(seconds); }

// Bills started hours: 5400 seconds are 1.5 hours and count as 2, so a rate of 2.5 gives 5. Zero
// rest still counts as one hour, and the fraction cut off by the cast can't bring the price below
// 1.
int32_t CouplingCheckWindow::ShorteningPrice(float restSeconds) {
  const auto hours = std::max<int32_t>(1, static_cast<int32_t>(std::ceil(restSeconds / kSecondsPerHour)));
  const auto price = static_cast<int32_t>(DiamondShop::MixTimeMagni.Get() * static_cast<float>(hours));
  return std::max(price, 1);
}

// Captures the layout values that Open restores. They have to be read before Open or the heart
// pulses change them, otherwise a moved or enlarged state would become the default.
void CouplingCheckWindow::Start() {
  if (buyShortButton) buyShortButton->itemType = BuyDiamondButton::ItemType::CouplingShortening;
  if (catObject) defaultPos = catObject->transform().localPosition();
  if (heartSprite) defaultAlpha = heartSprite->alpha();
  if (heartObject) defaultScaleHeartObject = heartObject->transform().localScale();
}

void CouplingCheckWindow::Open(int32_t leftCatNo, int32_t leftIdentityNo, float leftScale, int32_t rightCatNo,
                               int32_t rightIdentityNo, float rightScale, bool choice) {
  // Drops close callbacks left on the shared window by an earlier use, so they don't fire when
  // this view closes.
  if (window) window->closeFinishMethodList.clear();
  // The choice view keeps the pair at its scene position; the waiting view puts it at the parent's
  // origin. The two objects toggled below are exclusive, and Update reads textObject to know
  // whether the option slots need refreshing.
  if (catObject) catObject->transform().SetLocalPosition(choice ? defaultPos : engine::Vector3::zero());
  SetCouplingShown(textObject, choice);
  SetCouplingShown(parameterObject, !choice);
  if (heartObject) heartObject->transform().SetLocalScale(defaultScaleHeartObject);
  // Starts the baby as a black silhouette; UpdateWaiting brightens it once the birth scene runs.
  if (babyIconSprite && babyIconSprite->catSprite) babyIconSprite->catSprite->SetColor({0, 0, 0, 1});
  SetCouplingShown(babyCatObject, false);
  SetCouplingShown(afterLeftCatObject, false);
  SetCouplingShown(afterRightCatObject, false);
  SetCouplingShown(finishButtonObject, false);
  if (bornLabel) bornLabel->gameObject()->SetActive(false);
  if (heartSprite) heartSprite->SetAlpha(defaultAlpha);
  SetPicture(iconLeftSprite.get(), leftCatNo, leftIdentityNo, leftScale);
  SetPicture(iconRightSprite.get(), rightCatNo, rightIdentityNo, rightScale);
  if (titleLabel) titleLabel->SetText(LocalizedText("335"));
  SaveData* save = SaveData::instance.get();
  if (save != nullptr && save->oRMAccess) {
    catLeftData = save->oRMAccess->GetDataItemOne(kCouplingCheckWindowCat, leftCatNo, leftIdentityNo);
    catRightData = save->oRMAccess->GetDataItemOne(kCouplingCheckWindowCat, rightCatNo, rightIdentityNo);
  }
  if (catLeftNameLabel) catLeftNameLabel->SetText(catLeftData ? catLeftData->name : "");
  if (catRightNameLabel) catRightNameLabel->SetText(catRightData ? catRightData->name : "");
  if (window) window->Open();
}

void CouplingCheckWindow::UpdateMagniTime() {
  for (size_t i = 0; i < magniTimeList.size(); ++i) {
    MagniTime& slot = magniTimeList[i];
    int32_t hours = 0, percent = 0;
    DiamondShop::GetMixTime(static_cast<int32_t>(i), hours, percent);
    // The first slot without an option ends the refresh: its frame turns transparent and the slots
    // after it are not touched.
    if (hours == 0 || percent == 0) {
      if (slot.frameSprite) slot.frameSprite->SetAlpha(0);
      return;
    }
    if (slot.frameSprite) {
      slot.frameSprite->SetColor(static_cast<int32_t>(i) == magniIndex ? engine::Color{0.79f, 0.4f, 0.25f, 1}
                                                                       : engine::Color{1, 0.85f, 0.79f, 1});
    }
    if (slot.timeLabel) slot.timeLabel->SetText(std::to_string(hours) + LocalizedText("254"));
    if (slot.magniLabel) slot.magniLabel->SetText(std::to_string(percent) + "%");
  }
  if (timeTitleLabel) timeTitleLabel->SetText(LocalizedText("255"));
}

// Accepts only a complete number within the slot list: "2" selects the third slot, while "2x", an
// empty text or "-1" leave the selection as it was. The save record changes only in SaveMagni.
void CouplingCheckWindow::SetMagniTime(const std::string& index) {
  int32_t value = -1;
  const auto [end, error] = std::from_chars(index.data(), index.data() + index.size(), value);
  if (error != std::errc() || end != index.data() + index.size()) return;
  if (value < 0 || value >= static_cast<int32_t>(magniTimeList.size())) return;
  magniIndex = value;
}

void CouplingCheckWindow::SaveMagni() {
  SaveData* save = SaveData::instance.get();
  if (save == nullptr) return;
  int32_t hours = 0, percent = 0;
  DiamondShop::GetMixTime(magniIndex, hours, percent);
  // A slot the option table leaves empty is hidden; its (0, 0) would make a wait that never breeds.
  if (hours <= 0 || percent <= 0) return;
  save->data.couplingTime = hours;
  save->data.bornPercent = percent;
  save->Save();
}

void CouplingCheckWindow::Update() {
  SaveData* save = SaveData::instance.get();
  if (save == nullptr || !catSelectWindow) return;
  if (textObject && textObject->activeInHierarchy()) UpdateMagniTime();
  const bool pair = catSelectWindow->CheckCoupling();
  const bool noTimer = save->couplingCatList.empty();
  // The footer is refreshed even while the window is closed; only UpdateWaiting depends on the
  // window being visible.
  SetCouplingShown(babyFooterObject, pair);
  if (babyIconSpriteFooter) babyIconSpriteFooter->gameObject()->SetActive(noTimer);
  if (restTimeLabelFooter) {
    restTimeLabelFooter->SetText(pair && !noTimer ? RestTimeText(save->CalcCouplingRestTime()) : "");
  }
  if (window && window->GetWindowActiveInHierarchy()) UpdateWaiting(noTimer);
}

// Tests the states in order of priority: birth scene, no running timer, running timer. It
// dereferences the save without a check and relies on Update having done that.
void CouplingCheckWindow::UpdateWaiting(bool noTimer) {
  SaveData& save = *SaveData::instance;
  if (bornBabyAnimation) {
    SetCouplingShown(buyShortObject, false);
    SetCouplingShown(nextObject, false);
    if (babyIconSprite && babyIconSprite->catSprite) {
      // Red serves as the progress value for all four channels, growing by the frame time and
      // capped at 1, so the change from black to full colour takes about one second.
      const float r = std::min(babyIconSprite->catSprite->color().r + engine::Time::deltaTime(), 1.0f);
      babyIconSprite->catSprite->SetColor({r, r, r, r});
    }
    // Keeps a name under its walking parent by copying only x each frame, so the label stays at
    // its own height.
    const auto follow = [](const engine::Ref<ui::Label>& label, const engine::Ref<CatManager>& picture) {
      if (!label || !picture) return;
      engine::Vector3 p = label->transform().localPosition();
      p.x = picture->transform().localPosition().x;
      label->transform().SetLocalPosition(p);
    };
    follow(afterLeftNameLabel, afterLeftSprite);
    follow(afterRightNameLabel, afterRightSprite);
    return;
  }
  if (noTimer) {
    // An empty pair list alone doesn't offer the birth; couplingFinish has to be set as well.
    SetCouplingShown(nextObject, save.couplingFinish);
    if (gaugeSprite) gaugeSprite->SetFillAmount(1);
    if (restTimeLabel) restTimeLabel->SetText(LocalizedText("333"));
    SetCouplingShown(buyShortObject, false);
    return;
  }
  const float rest = save.CalcCouplingRestTime();
  SetCouplingShown(nextObject, false);
  // The gauge shows elapsed time: 900 seconds left of 3600 fill it to 0.75.
  if (gaugeSprite) gaugeSprite->SetFillAmount(1 - rest / static_cast<float>(SaveData::CouplingTime()));
  if (restTimeLabel) restTimeLabel->SetText(RestTimeText(rest));
  SetCouplingShown(buyShortObject, true);
  if (buyShortTitleLabel) buyShortTitleLabel->SetText(LocalizedText("334"));
  std::string country = Global::country;
  // The cast to unsigned char is required because tolower is undefined for negative char values.
  for (char& c : country) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (buyShortButtonLabel) buyShortButtonLabel->SetText(country == "jp" ? "￥99" : "＄0.99");
  auto& rows = BuyDiamondButton::itemList();
  const auto row = static_cast<size_t>(BuyDiamondButton::ItemType::CouplingShortening);
  // The price lives in the shop's shared item list, so it is rewritten only while the offer is on
  // screen. It follows the remaining time, and is 0 as long as couplingFree is 0.
  if (buyShortObject && buyShortObject->activeInHierarchy() && row < rows.size()) {
    rows[row].itemPrice = save.data.couplingFree != 0 ? ShorteningPrice(rest) : 0;
  }
}

// ---- the birth scene

void CouplingCheckWindow::StartBabyAnimation(int32_t catNo, int32_t identityNo, float scale, CatIcon* left,
                                             CatIcon* right, bool isNew, bool born) {
  // Set before anything else so the next Update enters the scene branch. The kind and copy number
  // are stored because the name input needs them only after the tweens have finished.
  bornBabyAnimation = true;
  babyBorn = born;
  babyCatNo = catNo;
  babyIdentityNo = identityNo;
  if (babyIconSprite) {
    if (born) SetPicture(babyIconSprite.get(), catNo, identityNo, scale);
    babyIconSprite->gameObject()->SetActive(born);
  }
  // Stages one parent: it is moved outward from its place and walks back in. A left parent at home
  // x -100 starts at -290 and heads for -100. A missing icon or picture leaves that parent hidden,
  // since its object is shown only at the end.
  const auto parent = [&](CatIcon* icon, const engine::Ref<CatManager>& picture, const engine::Ref<ui::Label>& name,
                          const engine::Ref<engine::GameObject>& object, float outward) {
    if (icon == nullptr || !icon->catManager || !picture) return;
    SetPicture(picture.get(), icon->catManager->catNo, icon->catManager->identityNo, icon->catManager->Scale);
    if (name) name->SetText(icon->nameLabel ? icon->nameLabel->text() : "");
    std::vector<CatManager::Motion>& motions = picture->CatMotion();
    const auto walk = static_cast<size_t>(M::TouchWalk);
    const M after = born ? M::None : M::GiveUp;
    if (walk < motions.size()) {
      motions[walk].motionTime = kParentWalkTime;
      motions[walk].nextMotionType = after;
    }
    const auto next = static_cast<size_t>(after);
    // The motion after the walk names itself as its successor, so the parent stays in it instead
    // of moving on.
    if (next < motions.size()) motions[next].nextMotionType = after;
    const engine::Vector3 home = picture->transform().localPosition();
    picture->transform().SetLocalPosition({home.x + outward, home.y, home.z});
    picture->moveIconFlag = true;
    picture->ChangeMotion(M::TouchWalk);
    picture->SetTouchVelocity(home, false);
    SetCouplingShown(object, true);
  };
  parent(left, afterLeftSprite, afterLeftNameLabel, afterLeftCatObject, -distanceAfterCatX);
  parent(right, afterRightSprite, afterRightNameLabel, afterRightCatObject, distanceAfterCatX);
  if (heartBreathMove) {
    // Puts the heart back to its base scale and stops the breathing, so the pulses start from a
    // known size and nothing else drives the scale.
    if (heartObject) heartObject->transform().SetLocalScale(heartBreathMove->sclDef);
    heartBreathMove->SetEnabled(false);
  }
  SetCouplingShown(fillterObject, true);
  heartScaleNum = HeartScaleNum;
  // A failed birth takes precedence over isNew. The text is set now but stays hidden until
  // SetFinishButton.
  if (bornLabel) bornLabel->SetText(LocalizedText(!born ? "338" : isNew ? "336" : "337"));
  if (restTimeLabel) restTimeLabel->SetText("");
  HeartScaleTween();
}

// Each completed tween calls this again. Starting at 3, three pulses of 0.2 seconds double the
// current scale, taking 1 to 2, 4 and 8; the fourth call finds 0 and moves on to the baby.
void CouplingCheckWindow::HeartScaleTween() {
  if (heartScaleNum <= 0) {
    BabyScaleTween();
    return;
  }
  --heartScaleNum;
  // True on the second pulse, when the counter has dropped to 1.
  if (heartScaleNum == HeartScaleNum - 2 && heartSprite) heartSprite->SetAlpha(1);
  if (!heartObject) {
    // Without a heart object the calls run straight down to 0, which ends because the counter was
    // lowered first.
    HeartScaleTween();
    return;
  }
  tween::Tween::ScaleTo(heartObject.get(),
                        EndingAt(tween::Options::Make("scale", heartObject->transform().localScale() * MultipleScale,
                                                      "time", HeartScaleTime, "easetype", EaseType::easeOutBack),
                                 gameObject(), "HeartScaleTween"));
}

void CouplingCheckWindow::BabyScaleTween() {
  if (!babyCatObject) {
    SetFinishButton();
    return;
  }
  // The scale has to be read before it is zeroed, as it is the size the pop-up grows back to.
  const engine::Vector3 scale = babyCatObject->transform().localScale();
  babyCatObject->transform().SetLocalScale(engine::Vector3::zero());
  babyCatObject->SetActive(true);
  tween::Tween::ScaleTo(babyCatObject.get(), EndingAt(tween::Options::Make("scale", scale, "time", kBabyPopTime,
                                                                           "easetype", EaseType::easeOutBounce),
                                                      gameObject(), "SetFinishButton"));
}

void CouplingCheckWindow::SetFinishButton() {
  SetCouplingShown(finishButtonObject, true);
  if (bornLabel) bornLabel->gameObject()->SetActive(true);
}

// Without a newborn there is nothing to name, so the scene is reloaded. Otherwise the baby rises
// first and the tween's end opens the name input.
void CouplingCheckWindow::BornBaby() {
  if (!babyBorn || !babyIconSprite) {
    SceneManager2::Load(engine::SceneManager::GetActiveScene().name);
    return;
  }
  tween::Tween::MoveTo(babyIconSprite->gameObject(),
                       EndingAt(tween::Options::Make("y", kBabyRise, "time", kBabyRiseTime, "islocal", true, "easetype",
                                                     EaseType::easeOutBack),
                                gameObject(), "OpenBabyCatNameInput"));
  if (flutteringParticle) flutteringParticle->gameObject()->SetActive(false);
}

void CouplingCheckWindow::OpenBabyCatNameInput() {
  if (babyCatNameInputWindow) babyCatNameInputWindow->OpenCatName("", babyCatNo, babyIdentityNo);
}
