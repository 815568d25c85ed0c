// The header bar's first frame: which of its buttons the player sees in the cage or on the map,
// decided once per scene load from the scene, the world, tutorials, remote switches and visits.

#include "cage/CageManager.h"
#include "cage/NameInputWindow.h"
#include "cage/VisitManager.h"
#include "engine/Prefs.h"
#include "engine/SceneManager.h"
#include "map/WorldManager.h"
#include "playerdata/SaveData.h"
#include "shell/CircleRotationItem.h"
#include "shell/Header.h"
#include "shell/LocalizationCustom.h"
#include "shell/MainManager.h"
#include "shell/ShownObject.h"

namespace {

using shell::SetShown;

using Localize = LocalizationCustom::LocalizeType;
using Mode = WorldManager::Mode;

// Reads the object's own switch, not its parents', so it gives back what SetShown last decided
// even while a parent is hidden.
bool Shown(const engine::Ref<engine::GameObject>& object) { return object && object->activeSelf(); }

// Without a MainManager the flag counts as false, which keeps the help button hidden.
bool CatFlag() {
  const MainManager* main = MainManager::instance.get();
  return main != nullptr && main->catFlag;
}

}  // namespace

void Header::Start() {
  InitSceneObject();
  // The reply lands later: the switches above were decided on the settings known before it.
  DiamondShop::LoadProductInfo();
  // A visit switches off the whole bar, whatever InitSceneObject chose for the single buttons.
  if (VisitManager::VisitMode) gameObject()->SetActive(false);
  dressUpFlag = CageManager::DressUpScene;
  SetShown(playgroundHelpButton, dressUpFlag && InCage());
}

// Order matters throughout: several buttons are set more than once and the last call wins, so a
// rule moved up or down can change what the player sees.
void Header::InitSceneObject() {
  const bool c = InCage();
  const bool d = CageManager::DressUpScene;
  const bool v = VisitManager::VisitMode;
  const bool t = CageManager::CatTutorialFlag();
  const bool e = WorldManager::worldMode == Mode::Event1;
  const SaveData::Data* data = SaveData::LiveData();
  // Having played means at least one entry in stageStars; missing save data counts as not played.
  const bool played = data != nullptr && !data->stageStars.empty();
  const bool cageStart = data != nullptr && data->cageStartFlag;

  SetShown(catHousePanel, c && !d);
  SetShown(eventButton, !c && !e && DiamondShop::EventButtonActive);
  SetShown(weeklyEventButton, !c && !e && DiamondShop::WeeklyEventButtonActive);
  // On the map this button replaces the event buttons and the ring: they need a world other than
  // Event1, it needs Event1.
  SetShown(eventMapBackButton, !c && e);
  SetShown(battleEventButton, !c && !e && DiamondShop::BattleEventButtonActive);
  SetShown(circleRotation.get(), !c && !e);
  CheckCircleRotationAndFinger();
  SetShown(raceButton, c && d && DiamondShop::RaceButtonActive);
  // Without the manager the button keeps the state it was built with.
  if (catHelpManager) SetShown(catHelpButton, catHelpManager->HelpFlag());
  SetShown(achieveButton, c && t && !d);
  if (helpManager) {
    SetShown(helpButton, !helpManager->HelpFlag() && CatFlag());
    // From the fifth login on, the help button goes away whatever the line above decided: a total
    // of 4 can still show it, 5 cannot.
    if (data != nullptr && data->loginTotal >= 5) SetShown(helpButton, false);
  }
  // Read only after both decisions on the help button, because the visit and side buttons further
  // down give way to it.
  const bool h = Shown(helpButton);
  InitDifficultButton(c);
  SetShown(furnitureShopButton, c);
  SetShown(furnitureShopTapJoyObject, OfferWallShown(DiamondShop::TapjoyPlace::FurnitureShop));
  SetShown(normalShopTapJoyObject, OfferWallShown(DiamondShop::TapjoyPlace::NormalShop));
  if (c) {
    InitHideHeaderObject();
    // In the cage the coin button moves into the furniture shop window. Its position is set after
    // the move because coinButtonPos is relative to that window, not to the bar.
    if (coinButton && furnitureShopWindow) {
      coinButton->SetParent(furnitureShopWindow->gameObject(), false);
      coinButton->transform().SetLocalPosition(coinButtonPos);
    }
    SetShown(lifePointBuyButton.get(), false);
  }
  // Without any stage played, the buttons are cut back on the map in every case, and in the cage
  // only until cageStartFlag is set.
  if (!played && (!cageStart || !c)) {
    // A new player sees only the map's basics.
    for (const engine::Ref<engine::GameObject>* object :
         {&sceneMoveButton, &furnitureShopButton, &eventButton, &weeklyEventButton, &battleEventButton, &achieveButton,
          &difficultButton}) {
      SetShown(*object, false);
    }
    SetShown(circleRotation.get(), false);
  }
  // Must follow the block above, which may just have hidden the button: a player with no stage
  // played but cageStartFlag and catFlag set gets the way between the scenes back.
  if (CatFlag() && cageStart) SetShown(sceneMoveButton, true);
  // The picture shows the destination, not the present place: the map sprite in the cage, the
  // house sprite on the map. The scene name below follows the same rule.
  SetShown(sceneMoveButtonSprite, c);
  SetShown(sceneMoveHouseButtonSprite, !c);
  if (SceneMoveButtonMessage) SceneMoveButtonMessage->nextSceneName = c ? "StageSelect000" : "Cage";
  if (sceneMoveAnalyticsButton) sceneMoveAnalyticsButton->label = c ? "Cage_StageSelect" : "StageSelect_Cage";
  SetShown(fingerSprite, !c && !NameInputWindow::AlreadyNameInputFlag());
  // The visit and return buttons share one position, so opposite tests on the visit mode keep them
  // from showing together.
  SetShown(visitButton, c && !h && !v && DiamondShop::VisitButtonActive);
  SetShown(visitReturnButton, c && !h && v);
  for (const engine::Ref<engine::GameObject>* object :
       {&strokeRankingButton, &screenShotButton, &interchangeButton, &collectionButton}) {
    SetShown(*object, c && !h && !v);
  }
  SetShown(gachaButton, c && t && DiamondShop::GachaButtonFlag);
  // This button and the next also share a position, and the dress-up scene flag decides which of
  // them shows in the cage.
  SetShown(dressUpSceneButton, c && !d);
  SetShown(cageSceneButton, c && d);
  SetShown(dressUpButton, c && t && d);
  SetShown(hideDressScene, !d && !v);
  const bool normalOrDifficult = WorldManager::worldMode == Mode::Normal || WorldManager::worldMode == Mode::Difficult;
  SetShown(inviteWindowButton, !c && played && t && DiamondShop::InviteButtonFlag && normalOrDifficult);
  SetShown(raceSceneButton, c && d);
}

// A visit hides the listed objects without touching the stored preference, so the player's own
// choice applies again afterwards.
void Header::InitHideHeaderObject() {
  const bool shown = !HideHeaderFlag() && !VisitManager::VisitMode;
  for (const engine::Ref<engine::GameObject>& object : hideHeaderObjectList) SetShown(object, shown);
}

void Header::CheckCircleRotationAndFinger() {
  if (!circleRotation) return;
  // The indices follow the order in which BuildRing fills itemList: 0 weekly, 1 difficult, 2
  // battle. Reordering the ring means changing these too. Other hints leave the ring's starting
  // angle alone.
  switch (static_cast<FingerPrefs::FingerType>(FingerPrefs::GetActiveFingerPrefsKey())) {
    case FingerPrefs::FingerType::BattleEvent: circleRotation->setAngleFromIndex = 2; break;
    case FingerPrefs::FingerType::Difficlt: circleRotation->setAngleFromIndex = 1; break;
    case FingerPrefs::FingerType::WeeklyEvent: circleRotation->setAngleFromIndex = 0; break;
    default: break;
  }
}

void Header::InitDifficultButton(bool cage) {
  SetShown(difficultButton, DiamondShop::DifficultStageButtonActive && !cage);
  const bool normal = WorldManager::worldMode == Mode::Normal;
  if (difficultButtonSprite) {
    difficultButtonSprite->SetSpriteName(LocalizationCustom::Get(normal ? "Sprite2" : "Sprite12", Localize::Button));
  }
  const SaveData::Data* data = SaveData::LiveData();
  // The lock holds up to and including level 10 and opens at 11, and only for players whose
  // newUser is 1. Without save data nothing is locked.
  const bool locked = data != nullptr && data->newUser == 1 && data->level <= 10;
  SetShown(difficultButtonLevelLockSprite, locked);
  if (normal) {
    // While the finger hint is due, the balloon stays away so the two do not compete; the free
    // label may show beside the finger.
    const bool finger = FingerPrefs::GetFingerPrefsKey(FingerPrefs::FingerType::Difficlt);
    SetShown(difficultFinger, finger);
    SetShown(difficultBaloon, DiamondShop::DifficultStageFree && !locked && !finger);
    SetShown(difficultFree, DiamondShop::DifficultStageFree && !locked);
  } else {
    SetShown(difficultBaloon, false);
    SetShown(difficultFree, false);
    if (circleRotation) {
      // Outside the normal world the ring is set to its entry 1, the difficult-world button, which
      // SetDifficultWorld uses to switch worlds.
      circleRotation->onlyMode = true;
      circleRotation->onlyIndex = 1;
    }
  }
}
