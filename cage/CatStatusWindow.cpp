/*
 * Shows one hamster's data and plays the farewell in which a baby is given away for diamonds. Open
 * sets the picture and the fixed texts, and UpdateStatus fills in the row, again at each
 * UpdateTime while the window is open. The farewell is a chain of tweens, each naming the method
 * that its end calls: StartGoodByeAnimation, MoveCenterAnimation, MoveLookAnimation,
 * MoveOtherHouseAnimation, ScaleAnimation, HeartAnimation and EndAnimation. Only the last one
 * calls BabySell, which changes the save and reloads the scene. catData, set by UpdateStatus,
 * tells BabySell which hamster goes.
 */
#include "cage/CatStatusWindow.h"

#include <string>

#include "cage/CageManager.h"
#include "cage/CatManager.h"
#include "cage/CatSelectWindow.h"
#include "cage/NameInputWindow.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "playerdata/SaveData.h"
#include "shell/LocalizationCustom.h"
#include "shell/LocalizedText.h"
#include "shell/SceneManager2.h"
#include "toolkit/Debug.h"
#include "toolkit/device/Global.h"
#include "toolkit/json/JsonManager.h"
#include "toolkit/json/Post.h"
#include "toolkit/json/URL.h"
#include "tween/Tween.h"

namespace {

using LocalizeType = LocalizationCustom::LocalizeType;
using M = CatManager::MotionType;
using tween::EaseType;

constexpr int32_t kCatCategory = static_cast<int32_t>(ORMAccess::CategoryType::Cat);
constexpr int kGrownHeight = 574;
constexpr int kBabyHeight = 612;
constexpr int kWindowWidth = 480;
constexpr float kLongMotion = 999;

// Negative counts are shown as 0.
std::string Count(int32_t value) { return value <= 0 ? "0" : std::to_string(value); }

template <class Widget>
void SetText(const engine::Ref<Widget>& label, const std::string& text) {
  if (label) label->SetText(text);
}

// Changes the motion table of this one CatManager and makes the motion loop. A type beyond the
// table's end is ignored.
void SetMotionTime(CatManager& cat, M type, float time) {
  std::vector<CatManager::Motion>& motions = cat.CatMotion();
  const auto index = static_cast<size_t>(type);
  if (index >= motions.size()) return;
  motions[index].motionTime = time;
  motions[index].loop = true;
}

// A tween option table whose end sends `onEnd` to `target` (none: no message).
tween::Options Ending(tween::Options options, engine::GameObject* target, const char* onEnd) {
  // onEnd is sent by name, so it has to match a key in the Messages table of a component on
  // target. A misspelt name would not be caught by the compiler.
  if (onEnd != nullptr) {
    options.Set("oncomplete", onEnd);
    options.Set("oncompletetarget", static_cast<engine::Object*>(target));
  }
  return options;
}

}  // namespace

CatStatusWindow::CatStatusWindow() = default;
CatStatusWindow::CatStatusWindow(const CatStatusWindow& other) = default;
CatStatusWindow::~CatStatusWindow() = default;

const engine::MessageTable& CatStatusWindow::Messages() const {
  // Besides the entries for the windows, this holds each step that a tween calls at its end. A
  // step renamed here must be renamed in the Ending call that leads to it, or the farewell stops
  // there.
  static const engine::MessageTable table({{"OpenCatNameInputWindow", &CatStatusWindow::OpenCatNameInputWindow},
                                           {"OpenCheckWindow", &CatStatusWindow::OpenCheckWindow},
                                           {"OepnGoodByeWindow", &CatStatusWindow::OepnGoodByeWindow},
                                           {"StartGoodByeAnimation", &CatStatusWindow::StartGoodByeAnimation},
                                           {"MoveCenterAnimation", &CatStatusWindow::MoveCenterAnimation},
                                           {"MoveLookAnimation", &CatStatusWindow::MoveLookAnimation},
                                           {"MoveOtherHouseAnimation", &CatStatusWindow::MoveOtherHouseAnimation},
                                           {"ScaleAnimation", &CatStatusWindow::ScaleAnimation},
                                           {"HeartAnimation", &CatStatusWindow::HeartAnimation},
                                           {"MyHouseScaleEnd", &CatStatusWindow::MyHouseScaleEnd},
                                           {"OtherHouseScaleEnd", &CatStatusWindow::OtherHouseScaleEnd},
                                           {"EndAnimation", &CatStatusWindow::EndAnimation}},
                                          engine::Component::Messages());
  return table;
}

bool CatStatusWindow::IsOpen() { return catStatusWindow && catStatusWindow->openFlag(); }

// ---- the window

void CatStatusWindow::Open(int32_t catNo, int32_t identityNo, float scale, CatIcon* icon) {
  // Set first, because InitText and UpdateStatus both choose what to show by it. A scale of 0.35
  // is a baby, 1 is grown.
  babyFlag = scale < 1;
  if (CatManager* picture = iconSprite.get()) {
    // Must come before UpdateStatus, which takes the hamster to look up from the picture's catNo
    // and identityNo and not from these arguments.
    picture->ChangeAtlas(catNo, identityNo);
    picture->scale(scale);
  }
  catIcon = icon;
  if (icon != nullptr) icon->SetNewSprite();
  InitText();
  UpdateStatus();
  if (catStatusWindow) catStatusWindow->Open();
}

void CatStatusWindow::InitText() {
  SetText(titleLabel, LocalizedText("321"));
  SetText(catNameDesLabel, LocalizedText("322"));
  SetText(strokeNumDesLabel, LocalizedText("323"));
  SetText(eatNumDesLabel, LocalizedText("324"));
  SetText(loveDesLabel, LocalizedText("325"));
  SetText(nameButtonLabel, LocalizedText("326"));
  // The baby layout is 38 units taller, 612 against 574, and is the one that shows the sell
  // button.
  if (background) background->SetDimensions(kWindowWidth, babyFlag ? kBabyHeight : kGrownHeight);
  if (sellButton) sellButton->SetActive(babyFlag);
  if (babyFlag) {
    SetText(desLabel, LocalizedText("327", LocalizeType::Button));
    // The same SellDiamond is paid out by BabySell, so the promised and the paid amount stay
    // equal.
    SetText(numLabel, "+" + std::to_string(SellDiamond));
  }
  if (babyIconSprite) babyIconSprite->gameObject()->SetActive(babyFlag);
}

void CatStatusWindow::UpdateStatus() {
  // Rearmed before the checks below, so a refresh that finds no save or no row is tried again
  // after UpdateTime.
  updateTimer = UpdateTime;
  SaveData* save = SaveData::instance.get();
  CatManager* picture = iconSprite.get();
  if (save == nullptr || !save->oRMAccess || picture == nullptr) return;
  const std::optional<Tbl_User_Item> row =
      save->oRMAccess->GetDataItemOne(kCatCategory, picture->catNo, picture->identityNo);
  if (!row) return;
  // The row shown last is kept for BabySell. When no row is found the earlier one stays.
  catData = row;
  catMst = save->SearchCat(row->item_id);
  if (catMst) {
    SetText(breedLabel, LocalizationCustom::Japanese(LocalizeType::Normal) ? catMst->name : catMst->name_en);
    // Both skill ids are passed one lower, so skill_id 3 asks for description 2. The blank line is
    // added only after a first text, so a hamster without one does not start with empty lines.
    std::string skills = save->GetSkillDescription(catMst->skill_id - 1);
    if (!skills.empty()) skills += "\n\n";
    SetText(skillLabel, skills + save->GetSkillDescription(catMst->skill_score_id - 1));
  } else {
    SetText(breedLabel, "");
  }
  SetText(catNameLabel, row->name);
  // The list icon behind the window gets the name too, so a rename shows there without rebuilding
  // the list.
  if (catIcon && catIcon->nameLabel) catIcon->nameLabel->SetText(row->name);
  if (noNameLabel) {
    noNameLabel->gameObject()->SetActive(row->name.empty());
    if (row->name.empty()) noNameLabel->SetText(LocalizedText("320", LocalizeType::Button));
  }
  SetText(strokeNumLabel, Count(row->state01));
  SetText(eatNumLabel, Count(row->state02));
  // Without a master row both needs are passed as 0.
  const float love = CatManager::CheckLoveFillAmount(row->state01, row->state02, row->item_id, row->state03,
                                                     catMst ? catMst->need_stroke : 0, catMst ? catMst->need_eat : 0);
  if (loveMaxLabel) loveMaxLabel->gameObject()->SetActive(love >= 1);
  if (loveBarSprite) loveBarSprite->SetFillAmount(love);
  if (mixButtonSprite) {
    // The button follows the bar as displayed and uses the computed love only if there is no bar.
    // A baby gets the off sprite even with full love.
    const bool full = loveBarSprite ? loveBarSprite->fillAmount() >= 1 : love >= 1;
    mixButtonSprite->SetSpriteName(babyFlag || !full ? "bt_mix_off" : "bt_mix_on");
  }
}

void CatStatusWindow::Update() {
  // The timer is 0 or less only until UpdateStatus has armed it, so nothing is refreshed before
  // the first Open. While the window is closed the countdown rests.
  if (!IsOpen() || updateTimer <= 0) return;
  updateTimer -= engine::Time::deltaTime();
  if (updateTimer <= 0) UpdateStatus();
}

void CatStatusWindow::OpenCatNameInputWindow() {
  if (!catNameInputWindow || !iconSprite) return;
  // The input window gets the name as shown along with the pair that identifies the hamster. The
  // new name comes back through the next UpdateStatus.
  catNameInputWindow->OpenCatName(catNameLabel ? catNameLabel->text() : "", iconSprite->catNo, iconSprite->identityNo);
}

// ---- farewell

void CatStatusWindow::OpenCheckWindow() {
  if (!checkWindow) return;
  checkWindow->SetText(LocalizedText("328"));
  checkWindow->Open();
}

void CatStatusWindow::OepnGoodByeWindow() {
  if (babySprite && iconSprite) {
    // The farewell uses a picture of its own, so the animation can change motion and direction
    // without touching the status window's one.
    babySprite->ChangeAtlas(iconSprite->catNo, iconSprite->identityNo);
    babySprite->scale(iconSprite->Scale);
  }
  if (goodByeWindow) goodByeWindow->Open();
  if (checkWindow) checkWindow->Close();
}

void CatStatusWindow::HouseScaleUp(ui::Sprite* house, const char* onEnd) {
  if (house == nullptr) return;
  // The house must be at rest when this is called, because its present size is what the later
  // shrink returns to. Both houses share houseScale: my house has to start shrinking before the
  // other one grows, which the walk between them gives time for. At size 1 with a heartScaleUp of
  // 1.2 the house grows to 1.2 and then goes back to 1.
  houseScale = house->transform().localScale();
  tween::Tween::ScaleTo(house->gameObject(),
                        Ending(tween::Options::Make("scale", houseScale * heartScaleUp, "time", houseScaleTime,
                                                    "easetype", EaseType::easeOutQuart),
                               gameObject(), onEnd));
}

// Puts everything in its start state and then begins the chain, which lasts three times scaleTime,
// twice moveTime and once lookTime. A step that misses one of its objects returns without a tween,
// so the chain ends there and nothing is given away.
void CatStatusWindow::StartGoodByeAnimation() {
  CatManager* baby = babySprite.get();
  if (baby == nullptr || !babyMove || !babyScale) return;
  // Set before the first ChangeMotion, so that both motions loop with the long time through the
  // steps that use them.
  SetMotionTime(*baby, M::Walk, kLongMotion);
  SetMotionTime(*baby, M::None, kLongMotion);
  baby->ChangeMotion(M::None);
  baby->SetDirection(true);
  // Half of the scale gap is taken off the height: a gap of 20 puts the picture at y -10.
  baby->transform().SetLocalPosition({0, -baby->GetScaleGap() / 2, 0});
  baby->iconFlag = true;
  babyMove->transform().SetLocalPosition(babyStartPosMy);
  // The baby starts at size zero and grows out of the house. Size belongs to babyScale and
  // position to babyMove, so the two tweens run side by side on different objects.
  babyScale->transform().SetLocalScale(engine::Vector3::zero());
  tween::Tween::ScaleTo(babyScale.get(), Ending(tween::Options::Make("scale", engine::Vector3::one(), "time", scaleTime,
                                                                     "easetype", EaseType::easeOutBack),
                                                gameObject(), "MoveCenterAnimation"));
  // Has the same time and easing as the growth but no end message, since a second one would start
  // the next step twice.
  tween::Tween::MoveTo(babyMove.get(), tween::Options::Make("x", babyEndPosMy.x, "y", babyEndPosMy.y, "time", scaleTime,
                                                            "islocal", true, "easetype", EaseType::easeOutBack));
  HouseScaleUp(myHouseSprite.get(), "MyHouseScaleEnd");
}

// Second half of the house's pulse, called when HouseScaleUp has finished. It names no further
// step, as the baby's own tweens carry the chain on.
void CatStatusWindow::MyHouseScaleEnd() {
  if (!myHouseSprite) return;
  tween::Tween::ScaleTo(myHouseSprite->gameObject(), tween::Options::Make("scale", houseScale, "time", houseScaleTime,
                                                                          "easetype", EaseType::easeInQuart));
}

// Returns the other house to the size HouseScaleUp stored when the heart appeared, not to the one
// stored for my house.
void CatStatusWindow::OtherHouseScaleEnd() {
  if (!otherHouseSprite) return;
  tween::Tween::ScaleTo(
      otherHouseSprite->gameObject(),
      tween::Options::Make("scale", houseScale, "time", houseScaleTime, "easetype", EaseType::easeInQuart));
}

void CatStatusWindow::MoveCenterAnimation() {
  if (!babySprite || !babyMove) return;
  babySprite->ChangeMotion(M::Walk);
  babySprite->SetDirection(true);
  // Only x is given, so the baby walks level at the height where it left the house, to the middle
  // at x 0.
  tween::Tween::MoveTo(babyMove.get(), Ending(tween::Options::Make("x", 0.0f, "time", moveTime, "islocal", true,
                                                                   "easetype", EaseType::linear),
                                              gameObject(), "MoveLookAnimation"));
}

void CatStatusWindow::MoveLookAnimation() {
  if (!babySprite || !babyMove) return;
  // Off for the look only; MoveOtherHouseAnimation turns it on again before the walk continues.
  babySprite->iconFlag = false;
  // The motion gets the same length as the pause below, so the look lasts as long as the baby
  // stands still.
  SetMotionTime(*babySprite, M::Look, lookTime);
  babySprite->ChangeMotion(M::Look);
  babySprite->SetDirection(true);
  // A pause: the scale stays as it is for the look's length.
  tween::Tween::ScaleTo(babyMove.get(),
                        Ending(tween::Options::Make("x", 1.0f, "time", lookTime, "easetype", EaseType::linear),
                               gameObject(), "MoveOtherHouseAnimation"));
}

void CatStatusWindow::MoveOtherHouseAnimation() {
  if (!babySprite || !babyMove) return;
  babySprite->iconFlag = true;
  babySprite->ChangeMotion(M::Walk);
  babySprite->SetDirection(true);
  // Walks from the middle to the place in front of the other house, where ScaleAnimation takes
  // over the position.
  tween::Tween::MoveTo(babyMove.get(),
                       Ending(tween::Options::Make("x", babyStartPosOther.x, "y", babyStartPosOther.y, "time", moveTime,
                                                   "islocal", true, "easetype", EaseType::linear),
                              gameObject(), "ScaleAnimation"));
}

void CatStatusWindow::ScaleAnimation() {
  if (!babySprite || !babyMove || !babyScale) return;
  babySprite->ChangeMotion(M::None);
  // The reverse of the start: the baby shrinks to zero while it moves into the other house, with
  // easeInBack in place of easeOutBack. Again only the scale tween reports its end.
  tween::Tween::ScaleTo(babyScale.get(), Ending(tween::Options::Make("scale", engine::Vector3::zero(), "time",
                                                                     scaleTime, "easetype", EaseType::easeInBack),
                                                gameObject(), "HeartAnimation"));
  tween::Tween::MoveTo(babyMove.get(),
                       tween::Options::Make("x", babyEndPosOther.x, "y", babyEndPosOther.y, "time", scaleTime,
                                            "islocal", true, "easetype", EaseType::easeInBack));
}

void CatStatusWindow::HeartAnimation() {
  // The heart is decoration, so without it the chain goes straight to its end and the baby is
  // still given away.
  if (!heartObject) {
    EndAnimation();
    return;
  }
  heartObject->SetActive(true);
  heartObject->transform().SetLocalPosition(heartStartPos);
  heartObject->transform().SetLocalScale(engine::Vector3::zero());
  // Growth and movement run on the same object for the same time, and the end of the growth leads
  // to EndAnimation.
  tween::Tween::ScaleTo(heartObject.get(), Ending(tween::Options::Make("scale", engine::Vector3::one(), "time",
                                                                       scaleTime, "easetype", EaseType::easeOutBack),
                                                  gameObject(), "EndAnimation"));
  tween::Tween::MoveTo(heartObject.get(),
                       tween::Options::Make("x", heartEndPos.x, "y", heartEndPos.y, "time", scaleTime, "islocal", true,
                                            "easetype", EaseType::easeOutBack));
  // Runs beside the heart and does not hold up the chain. If houseScaleTime is longer than
  // scaleTime, the scene reload can come before the pulse is over.
  HouseScaleUp(otherHouseSprite.get(), "OtherHouseScaleEnd");
}

void CatStatusWindow::EndAnimation() { BabySell(); }

void CatStatusWindow::BabySell() {
  SaveData* save = SaveData::instance.get();
  if (!catData || save == nullptr || !save->oRMAccess) return;
  // Read again because catData is a copy from the last refresh, and use_flag must be the current
  // one for the count below.
  const std::optional<Tbl_User_Item> row =
      save->oRMAccess->GetDataItemOne(kCatCategory, catData->item_id, catData->state03);
  // No diamonds are paid for a hamster whose row is gone.
  if (!row) {
    Debug::LogWarning("CatStatusWindow: the hamster to give away is no longer owned");
    return;
  }
  // Judged by the flag as it was before the sale, and only a hamster living in the cage was part
  // of catNum. With 5 in the cage the count becomes 4, while one with another flag leaves it at 5.
  if (row->use_flag == static_cast<int32_t>(ORMAccess::UseFlagType::Cage1)) --CageManager::catNum;
  // The row is marked as sold, not deleted. CatSkillSelectWindow's icon list skips such rows.
  save->oRMAccess->UpdateDataItem(kCatCategory, row->item_id, row->state03,
                                  static_cast<int32_t>(ORMAccess::UseFlagType::Sell));
  save->LoadUserCat();
  save->data.diamondPoint += SellDiamond;
  // The flag and the diamonds are both in place before this save, and the save comes before the
  // request, so the result does not wait for the server.
  save->Save();
  using Quillmarsh::Json::Post;
  auto operation = Quillmarsh::Json::JsonManager::Create(
      Quillmarsh::Json::URL::InsertUserAction(),
      {Post::DeviceID, Global::deviceId, Post::ActionState01, "1", Post::ActionState02, std::to_string(row->item_id),
       Post::ActionState03, std::to_string(row->state03), Post::ActionCategory, "102", Post::AppVerStr, Post::AppVer});
  // The sale is already complete here; if no operation was created, only the report is left out.
  if (operation) operation->Start();
  // Emptied so that another call before the scene has changed returns at the top and does not pay
  // twice.
  catData.reset();
  // Loading the active scene again rebuilds the cage and its windows from the changed save, so
  // nothing here has to remove the hamster or its icon by hand.
  SceneManager2::Load(engine::SceneManager::GetActiveScene().name);
}
