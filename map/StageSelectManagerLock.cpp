// The play lock: the normal world is cut into ranges of stages by gates (35, 60, 75, 90, …). A
// ready window at or beyond the gate shows the lock; the lock window opens the gate by the
// range's stars, by strokes, by a waited-out lock time or by diamonds.

#include <cstdio>

#include "cage/CatManager.h"
#include "engine/physics/Collider.h"
#include "map/StageSelectManager.h"
#include "map/WorldManager.h"
#include "playerdata/DiamondShop.h"
#include "playerdata/SaveData.h"
#include "shell/LocalizationCustom.h"
#include "shell/LocalizedText.h"
#include "shell/MainManager.h"
#include "toolkit/objects/OptionalSlots.h"

namespace {

using Unlock = SaveData::PlayUnlockType;

// Changes the height alone, so a row keeps the x and z its builder gave it.
void SetY(const engine::Ref<engine::GameObject>& object, float y) {
  if (!object) return;
  engine::Vector3 p = object->transform().localPosition();
  p.y = y;
  object->transform().SetLocalPosition(p);
}

void SetText(const engine::Ref<ui::Label>& label, const std::string& text) {
  if (label) label->SetText(text);
}

// A touch collider reacts exactly while `on`.
void SetTouch(const engine::Ref<engine::GameObject>& object, bool on) {
  // A null object is skipped, so a manager whose scene lacks the button can still run this each
  // frame.
  if (!object) return;
  // Set every frame: the components are read in place (a collider's enabling adds none).
  for (const auto& component : object->components()) {
    auto* collider = dynamic_cast<engine::Collider*>(component.get());
    if (collider != nullptr && collider->IsAlive()) collider->SetEnabled(on);
  }
}

// Pads to at least two digits: 7 becomes "07", while a longer number is kept whole.
std::string TwoDigits(int32_t value) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d", value);
  return text;
}

}  // namespace

// The strokes needed for the gate with this index. The table covers 0 to 30; past it the target
// grows by 50000 a step from the last entry, so 31 gives 1250000 and 32 gives 1300000. A negative
// index counts as 0.
int32_t StageSelectManager::StrokeTarget(int32_t unlockStroke) {
  static constexpr int32_t kTargets[31] = {100,    500,    1000,    5000,    10000,   15000,   30000,  60000,
                                           100000, 150000, 200000,  250000,  300000,  350000,  400000, 450000,
                                           500000, 550000, 600000,  650000,  700000,  750000,  800000, 850000,
                                           900000, 950000, 1000000, 1050000, 1100000, 1150000, 1200000};
  if (unlockStroke < 0) return kTargets[0];
  if (unlockStroke < 31) return kTargets[unlockStroke];
  return 1200000 + (unlockStroke - 30) * 50000;
}

// Decides whether the gate covers this stage and, if so, works out the star range that
// FillPlayLockWindow shows and StageUnlockStarButton tests. When the gate does not apply, those
// four numbers keep their former values.
void StageSelectManager::ApplyPlayLock(int32_t stage, bool userStage) {
  SaveData* save = SaveData::instance.get();
  if (save == nullptr) return;
  const bool applies = stage >= save->data.playLockStage && WorldManager::worldMode == WorldManager::Mode::Normal &&
                       !userStage;
  if (applies) {
    stageMin = save->CheckPlayLockStageMinNum();
    // The second call's result serves as a length, and both ends belong to the range: from 35 with
    // 25 stages, the last one is 59.
    stageMax = stageMin + save->CheckPlayLockStageMaxNum() - 1;
    totalStarNum = save->CalcPlayLockStageStarNum();
    needStarNum = save->CalcNeedPlayLockStageStarNum();
    // A timer at or below InitLockTime has not been started. It starts when a locked stage is
    // first met and is saved at once; playLockTimerflg keeps later calls from starting it again
    // while it is set.
    if (save->data.playLockTimer <= SaveData::InitLockTime && !playLockTimerflg) {
      save->data.playLockTimer = SaveData::GetPlayLockTime();
      playLockTimerflg = true;
      save->Save();
    }
  }
  toolkit::SetShown(playLock, applies);
  // UpdatePlayLock reads this flag to choose between the play button and the store button.
  save->playLockFlag = applies;
}

void StageSelectManager::InitPlayLock() {
  const SaveData::Data* data = SaveData::LiveData();
  // Set ahead of the early return below, because the stroke button compares against it in either
  // layout.
  unlockStrokeTarget = StrokeTarget(data ? data->unlockStroke : 0);
  if (unlockFacebookFlag && DiamondShop::FacebookFlag) {
    toolkit::SetShown(unlockFacebookObject, true);
    return;
  }
  const bool diamond = DiamondShop::StageUnlockDiamond.Get();
  // With the diamond way shown, the three rows stand 140 apart; without it, the star and stroke
  // rows spread into the space, at 65 and -115.
  if (diamond) {
    SetY(unlockDiamondObject, 125);
    SetY(unlockStarObject, -15);
    SetY(unlockStrokeObject, -155);
  } else {
    SetY(unlockStarObject, 65);
    SetY(unlockStrokeObject, -115);
  }
  toolkit::SetShown(unlockFacebookObject, false);
  toolkit::SetShown(unlockDiamondObject, diamond);
}

// Rewrites all the window's texts. UpdatePlayLock calls it while the window is open, so the
// countdown and the stroke count stay current. With unlockTimeFlag off or no save data, the time
// label is left empty.
void StageSelectManager::FillPlayLockWindow() {
  const SaveData::Data* data = SaveData::LiveData();
  std::string time;
  if (unlockTimeFlag && data != nullptr) {
    const float t = std::max(data->playLockTimer, 0.0f);
    // Each part is cut down to whole units: 3725.9 seconds gives 1, 2 and 5, shown as "01:02:05".
    // The clamp above keeps an unstarted, negative timer at "00:00:00".
    const int32_t hh = static_cast<int32_t>(t / 60 / 60) % 60;
    const int32_t mm = static_cast<int32_t>(t / 60) % 60;
    const int32_t ss = static_cast<int32_t>(t) % 60;
    time = TwoDigits(hh) + ":" + TwoDigits(mm) + ":" + TwoDigits(ss);
  }
  SetText(buyLockStagePriceLabel,
          LocalizationCustom::Japanese(LocalizationCustom::LocalizeType::Normal) ? "￥99" : "＄0.99");
  SetText(playLockTitleLabel, LocalizedText("415"));
  SetText(unlockTimeTitleLabel, LocalizedText("635"));
  SetText(unlockTimeLabel, time);
  SetText(unlockDiamondTitleLabel, LocalizedText("416"));
  SetText(unlockDiamondLabel, "x" + std::to_string(DiamondShop::StageUnlockDiamondNum.Get()));
  SetText(unlockStarTitleLabel,
          LocalizedText("417") + std::to_string(stageMin) + "～" + std::to_string(stageMax) + LocalizedText("418"));
  SetText(unlockStarLabel, std::to_string(totalStarNum) + "/" + std::to_string(needStarNum));
  SetText(unlockStrokeTitleLabel, LocalizedText("419"));
  SetText(unlockStrokeLabel, std::to_string(CatManager::StrokeNum) + "/\n" + std::to_string(unlockStrokeTarget));
}

// The unlock is noticed here by looking at the save rather than in the button handlers, so any way
// that sets playUnlockFlag gets the same closing steps. The check runs while the lock window is
// open.
void StageSelectManager::UpdatePlayLock() {
  SaveData* save = SaveData::instance.get();
  if (save == nullptr) return;
  if (playLockWindow && playLockWindow->openFlag()) {
    FillPlayLockWindow();
    if (save->playUnlockFlag && save->data.playLockTimer <= 0) {
      if (MainManager::instance) MainManager::instance->PlaySound(MainManager::SoundType::StageLockOpen);
      toolkit::SetShown(playLock, false);
      playLockWindow->Close();
      // Clearing the flag lets one unlock play its sound and close the windows once.
      save->playUnlockFlag = false;
      save->playLockFlag = false;
      if (diamondItemInfoWindow) diamondItemInfoWindow->Close();
      toolkit::SetShown(diamondShopWindow, false);
    }
    if (unlockDiamondSaleAnime) unlockDiamondSaleAnime->SetActive(DiamondShop::StageUnlockSale.Get());
  }
  // The two buttons get opposite states, so a locked stage cannot be played and an open one cannot
  // be bought.
  SetTouch(buyLockStageButton, save->playLockFlag);
  SetTouch(playButtonCollider, !save->playLockFlag);
}

void StageSelectManager::StageUnlockStarButton() {
  // Both numbers come from the last ApplyPlayLock that found the gate closed; nothing is counted
  // again here.
  if (totalStarNum >= needStarNum) {
    if (SaveData* save = SaveData::instance.get()) save->AddPlayLockStage(Unlock::Star);
  } else if (playLockTextWindow) {
    playLockTextWindow->SetText(LocalizedText("420"));
    playLockTextWindow->Open();
  }
}

void StageSelectManager::StageUnlockStrokeButton() {
  // Reaching the target exactly is enough. The target is the one InitPlayLock stored.
  if (CatManager::StrokeNum >= unlockStrokeTarget) {
    if (SaveData* save = SaveData::instance.get()) save->AddPlayLockStage(Unlock::Stroke);
  } else if (playLockTextWindow) {
    playLockTextWindow->SetText(LocalizedText("421"));
    playLockTextWindow->Open();
  }
}

void StageSelectManager::StageUnlockTimeButton() {
  SaveData* save = SaveData::instance.get();
  if (save == nullptr) return;
  // Only a lock time that was started and has run out opens the gate: right after an unlock the
  // time is not started (-1), and the next gate must not open by time at once.
  const float timer = save->data.playLockTimer;
  // With the unstarted value at -1, a timer of 0 or -0.5 opens the gate, while -1 and 0.5 bring up
  // the message.
  if (timer > SaveData::InitLockTime && timer <= 0) {
    save->AddPlayLockStage(Unlock::Time);
  } else if (playLockTextWindow) {
    playLockTextWindow->SetText(LocalizedText("634"));
    playLockTextWindow->Open();
  }
}

// Pays with free diamonds: with 12 held, 5 reserved and a price of 10, the free 7 are too few and
// nothing is taken.
void StageSelectManager::StageUnlockDiamondButton() {
  SaveData* save = SaveData::instance.get();
  if (save == nullptr) return;
  const int32_t price = DiamondShop::StageUnlockDiamondNum.Get();
  // Diamonds reserved for chosen boosters are not free to spend.
  if (save->data.diamondPoint - Reserved() < price) {
    if (buyCheckWindow) {
      ShowNotEnough(shops::CurrencyType::Diamond);
    } else {
      // Without a dialog to explain the shortage, the diamond shop opens directly.
      toolkit::SetShown(diamondShopWindow, true);
    }
    return;
  }
  save->data.diamondPoint -= price;
  save->AddPlayLockStage(Unlock::Diamond);
}
