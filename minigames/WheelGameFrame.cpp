// The wheel game's frame step and its aid items.
#include <algorithm>

#include "cage/CatManager.h"
#include "cage/WheelManager.h"
#include "engine/Time.h"
#include "minigames/WheelGame.h"
#include "minigames/WheelTarget.h"
#include "playerdata/SaveData.h"
#include "shell/MessageWindow.h"
#include "shops/BuyCheckWindow.h"
#include "shops/BuyDiamondWindow.h"
#include "ui/Label.h"
#include "ui/Sprite.h"

namespace {

using Motion = CatManager::MotionType;

void SetAlpha(const engine::Ref<ui::Sprite>& sprite, float alpha) {
  if (sprite) sprite->SetAlpha(alpha);
}

}  // namespace

void WheelGame::Start() {
  // The static request is taken over once and cleared, so the next instance does not open the
  // window again.
  windowOpenFlag = WindowOpenFlag;
  WindowOpenFlag = false;
  if (!DispFlag) {
    if (gameButton) gameButton->SetActive(false);
  } else if (catManager && wheelManager) {
    // Load clears WheelGameFlag, so Update keeps the game closed until LoadSuccess sets it.
    Load();
  }
}

void WheelGame::Update() {
  if (!wheelManager || !targetRotation || !DispFlag) return;
  // The round records and the prize table load separately, and the button shows only when both are
  // in.
  const bool open = WheelGameFlag && PriceFlag;
  if (gameButton) gameButton->SetActive(open);
  if (!open) return;
  // Waits for the first frame with all data in, then acts once per instance.
  if (!windowOpened_) {
    windowOpened_ = true;
    if (windowOpenFlag) OpenMessageWindow();
  }
  const char* names[] = {"Easy", "Normal", "Hard"};
  for (size_t i = 0; i < modeLabels.size(); ++i)
    if (modeLabels[i]) modeLabels[i]->SetText(names[i]);
  if (SaveData* save = SaveData::instance.get()) {
    if (coinLabel) coinLabel->SetText(std::to_string(save->data.coinNum));
    UpdateItem(reStartOneCheckWindow.get(), reStartOneButton.get(), reStartOneRestLabel.get(), reStartOnePrice.get(),
               save->data.wheelGameReStartOne);
    UpdateItem(slowCheckWindow.get(), slowButton.get(), slowRestLabel.get(), slowPrice.get(), save->data.wheelGameSlow);
    // Half alpha marks an aid that cannot be used. A full restart icon means only that a ball has
    // been shot; the click also needs a lost round.
    SetAlpha(reStartOneIcon, shootList.empty() ? 0.5f : 1.0f);
    SetAlpha(slowIcon, slowTimer <= 0 ? 1.0f : 0.5f);
  }
  // The labels and aid buttons above are kept up to date with the panel closed; the steps below
  // run only while it is shown.
  if (!gamePanel || !gamePanel->activeSelf()) return;
  const float dt = engine::Time::deltaTime();
  WheelManager& wheel = *wheelManager;
  // Comes first because it changes the limits and the acceleration that are copied to the wheel
  // just below.
  StepSchedule(dt);
  wheel.transform().SetLocalPosition(WheelPos);
  wheel.AddRotaionPower = WheelAddRotaionPower;
  wheel.MaxPower = WheelMaxPower;
  wheel.MinPower = WheelMinPower;
  wheel.gameFlag = true;
  // The pins' holder follows the wheel's power: power 50 gives 250 degrees a second, about 4.2 in
  // a frame of 1/60 second. The sign matches the wheel's direction.
  const float turn = wheel.rotationPower * dt * timeScale * RotPower * (wheel.flipFlag ? 1.0f : -1.0f);
  engine::Vector3 angles = targetRotation->transform().localEulerAngles();
  angles.z += turn;
  targetRotation->transform().SetLocalEulerAngles(angles);
  StepHamster();
  StepStack();
  StepSlow();
  if (lightSprite) {
    engine::Vector3 light = lightSprite->transform().localEulerAngles();
    light.z += LightSpeed * dt;
    lightSprite->transform().SetLocalEulerAngles(light);
  }
}

// Plays the round's speed steps in a loop while the wheel is in use. Without steps the limits stay
// as SetData left them.
void WheelGame::StepSchedule(float dt) {
  WheelManager& wheel = *wheelManager;
  if (wheelTimeList.empty() || !wheel.useFlag) return;
  if (wheelTimeIndex < 0 || static_cast<size_t>(wheelTimeIndex) >= wheelTimeList.size()) wheelTimeIndex = 0;
  const WheelTime& step = wheelTimeList[static_cast<size_t>(wheelTimeIndex)];
  // The upper limit is only raised here, while the lower one follows the step: from 50, a step of
  // 80 gives 80 and 80, and a following step of 30 gives 80 and 30.
  WheelMaxPower = std::max(WheelMaxPower, step.speed);
  WheelMinPower = step.speed;
  // -2 writes the wheel's power itself in each frame of the step and leaves the acceleration
  // untouched.
  if (step.plusSpeed == -1) WheelAddRotaionPower = WheelAddRotaionPowerDefault;
  else if (step.plusSpeed == -2) wheel.rotationPower = step.speed;
  else WheelAddRotaionPower = step.plusSpeed;
  // Slowed time stretches the steps too: at a scale of 0.1, a step of 2 seconds needs 20 seconds
  // of dt.
  wheelTimer += dt * timeScale;
  if (wheelTimer >= step.time) {
    wheelTimer = 0;
    // The last step leads back to the first, and a single step repeats itself.
    wheelTimeIndex = (wheelTimeIndex + 1) % static_cast<int32_t>(wheelTimeList.size());
  }
}

void WheelGame::StepHamster() {
  CatManager* hamster = catManager.get();
  if (hamster == nullptr) return;
  WheelManager& wheel = *wheelManager;
  if (!setWheel) {
    hamster->SetWheel(&wheel, true);
    setWheel = true;
  }
  // After the round ends the motion is left alone, so one set elsewhere is not overwritten.
  if (gameOver) return;
  const bool turning = wheel.rotationPower > 0;
  const Motion wanted = turning ? Motion::Wheel : Motion::Sleep;
  if (hamster->motionType != wanted) hamster->ChangeMotion(wanted);
  std::vector<CatManager::Motion>& motions = hamster->CatMotion();
  if (turning && static_cast<size_t>(Motion::Wheel) < motions.size()) {
    float& frameTime = motions[static_cast<size_t>(Motion::Wheel)].changeTime;
    // The running frames shorten as the wheel speeds up: power 80 keeps the default time, 160
    // halves it and 40 doubles it. The test for turning also keeps the divisor above 0.
    frameTime = spriteDefaultChangeTime * SpriteChangeDefaultWheelPower / wheel.rotationPower;
    // A time that has just shrunk may already lie behind the timer; pulling the timer back to just
    // below it keeps the surplus from carrying over.
    if (hamster->changeTimer >= frameTime) hamster->changeTimer = frameTime - 0.001f;
  }
}

// Moves the waiting balls towards their slots, the front one at PlayerPosY and the others below it
// at equal spacing.
void WheelGame::StepStack() {
  int32_t inFlight = 0;
  for (size_t index = 0; index < targetPlayerList.size(); ++index) {
    WheelTarget* ball = targetPlayerList[index].get();
    if (ball == nullptr) continue;
    // A shot ball stays in the list during its flight, so it is counted and the balls behind it
    // move up as if it were gone.
    if (ball->shoot) {
      ++inFlight;
      continue;
    }
    if (ball->ready) continue;
    // With a top of 30 and a spacing of 40, the ball at index 2 behind one in flight goes to 30 -
    // 40 * (2 - 1) = -10.
    const float slot = PlayerPosY.y -
                       PlayerOffsetYMultiRatio * static_cast<float>(static_cast<int32_t>(index) - inFlight);
    engine::Vector3 at = ball->transform().localPosition();
    // Moves by PlayerPosSpeed per frame from either side and stops exactly on the slot, which the
    // equality test below relies on.
    at.y = at.y < slot ? std::min(at.y + PlayerPosSpeed, slot) : std::max(at.y - PlayerPosSpeed, slot);
    ball->transform().SetLocalPosition(at);
    // Only the head of the list becomes ready, so the next ball waits until the shot one has left
    // the list.
    if (index == 0 && at.y == slot) ball->ready = true;
  }
}

void WheelGame::StepSlow() {
  if (slowTimer > 0 && !gameOver) {
    // Unscaled time makes the aid last SlowTime real seconds although it slows the game. A
    // finished round halts the countdown, and the rest is kept.
    slowTimer -= engine::Time::unscaledDeltaTime();
    if (slowTimer <= 0) {
      slowTimer = 0;
      SetTimeScale(1);
    }
  }
  if (slowTimerBar) {
    slowTimerBar->gameObject()->SetActive(slowTimer > 0);
    // SlowTime comes from a round record and may be 0, which must not be divided by.
    if (SlowTime > 0) slowTimerBar->SetFillAmount(slowTimer / SlowTime);
  }
}

// ---- aid items

void WheelGame::UpdateItem(BuyCheckWindow* checkWindow, BuyDiamondButton* buyDiamondButton, ui::Label* restLabel,
                           engine::GameObject* priceObject, int32_t itemNum) {
  if (checkWindow != nullptr && checkWindow->messageWindow && buyDiamondButton != nullptr)
    checkWindow->messageWindow->SetText(BuyDiamondButton::GetDescriptionText(buyDiamondButton->itemType));
  if (restLabel != nullptr) {
    // The count and the price take turns: with items in stock the count shows, otherwise the
    // price.
    restLabel->gameObject()->SetActive(itemNum > 0);
    if (itemNum > 0) restLabel->SetText(std::to_string(itemNum));
  }
  if (priceObject != nullptr) priceObject->SetActive(itemNum <= 0);
}

void WheelGame::CheckItemAndOpenWindow(BuyCheckWindow* checkWindow, BuyDiamondButton* buyDiamondButton,
                                       int32_t itemNum) {
  if (checkWindow == nullptr || buyDiamondButton == nullptr) return;
  // With none in stock the click leads to a purchase, so the currency is checked before the window
  // opens; an owned item skips this.
  if (itemNum <= 0) {
    BuyDiamondWindow* purchase = buyDiamondButton->buyDiamondWindow.get();
    if (purchase == nullptr || !purchase->CheckCurrency(true, buyDiamondButton->itemType)) return;
  }
  if (checkWindow->messageWindow) checkWindow->messageWindow->Open();
}

void WheelGame::ClickYes(BuyCheckWindow* checkWindow, BuyDiamondButton* buyDiamondButton, int32_t& itemNum,
                         void (WheelGame::*action)()) {
  SaveData* save = SaveData::instance.get();
  // Tested before anything is changed: buying needs the button for its price, while using an owned
  // item does not.
  if (save == nullptr || (itemNum <= 0 && buyDiamondButton == nullptr)) return;
  save->data.itemUseTotal += 1;
  if (itemNum <= 0) {
    buyDiamondButton->MinusPrice();
    // itemNum refers to the count in the save data. From 0 it goes to -1 and the purchase brings
    // it back to 0, so the bought item is used at once. The order matters because the purchase
    // also saves.
    itemNum -= 1;
    buyDiamondButton->BuySccessItem();  // adds the bought one back, logs the payment and saves
  } else {
    itemNum -= 1;
    save->Save();
  }
  // By now the item is paid for and saved, so the effect comes last.
  if (checkWindow != nullptr && checkWindow->messageWindow) checkWindow->messageWindow->Close();
  (this->*action)();
}

void WheelGame::ClickReStartOne() {
  // Only a lost round takes a ball back: after a win it would buy a second prize.
  if (shootList.empty() || !gameOver) return;
  SaveData* save = SaveData::instance.get();
  if (save == nullptr) return;
  CheckItemAndOpenWindow(reStartOneCheckWindow.get(), reStartOneButton.get(), save->data.wheelGameReStartOne);
}

void WheelGame::ClickYesReStartOne() {
  if (SaveData* save = SaveData::instance.get())
    ClickYes(reStartOneCheckWindow.get(), reStartOneButton.get(), save->data.wheelGameReStartOne,
             &WheelGame::ReStartOne);
}

void WheelGame::ClickSlow() {
  // A second slow cannot be bought or used while one is running.
  if (slowTimer > 0) return;
  SaveData* save = SaveData::instance.get();
  if (save == nullptr) return;
  CheckItemAndOpenWindow(slowCheckWindow.get(), slowButton.get(), save->data.wheelGameSlow);
}

void WheelGame::ClickYesSlow() {
  if (SaveData* save = SaveData::instance.get())
    ClickYes(slowCheckWindow.get(), slowButton.get(), save->data.wheelGameSlow, &WheelGame::Slow);
}

void WheelGame::ReStartOne() {
  // The last entry is the ball that lost the round, since ClickReStartOne lets only a lost round
  // through. Its object is destroyed before the reference is dropped.
  if (!shootList.empty()) {
    if (shootList.back()) engine::GameObject::Destroy(shootList.back()->gameObject());
    shootList.pop_back();
  }
  // The balls still in the stack plus the one given back: 4 left makes 5.
  const auto count = static_cast<int32_t>(targetPlayerList.size()) + 1;
  CreateTargetPlayer(count);
  ReStartHamster();
}

void WheelGame::Slow() {
  if (slowTimer > 0) return;
  // The scale stays until StepSlow has counted slowTimer down and sets it back to 1.
  SetTimeScale(SlowTimeScale);
  slowTimer = SlowTime;
}

const engine::MessageTable& WheelGame::Messages() const {
  // Built on the first call and shared by all instances. Slow and ReStartOne are not listed, so by
  // this table they are reached only through the Yes handlers, which take the payment first.
  static const engine::MessageTable table({
      {"PlayEasy", &WheelGame::PlayEasy},
      {"PlayNormal", &WheelGame::PlayNormal},
      {"PlayHard", &WheelGame::PlayHard},
      {"Shoot", &WheelGame::Shoot},
      {"OpenMessageWindow", &WheelGame::OpenMessageWindow},
      {"CloseResult", &WheelGame::CloseResult},
      {"ClickReStartOne", &WheelGame::ClickReStartOne},
      {"ClickYesReStartOne", &WheelGame::ClickYesReStartOne},
      {"ClickSlow", &WheelGame::ClickSlow},
      {"ClickYesSlow", &WheelGame::ClickYesSlow},
  });
  return table;
}
