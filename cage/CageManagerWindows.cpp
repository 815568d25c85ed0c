// The cage's small windows: the hamster list and menu, the status window of a held hamster, the
// hamster-over window with its stage button, the capacity offers, the tired windows, the dress-up
// announcement and lock, and the playground switch.

#include "cage/CageManager.h"
#include "cage/CatSelectWindow.h"
#include "cage/CatStatusWindow.h"
#include "cage/HamsterAnimation.h"
#include "cage/TrainingLevelManager.h"
#include "map/StageSelectManager.h"
#include "puzzle/stages/UnlockManager.h"
#include "map/WorldManager.h"
#include "playerdata/DiamondShop.h"
#include "playerdata/SaveData.h"
#include "shell/LocalizationCustom.h"
#include "shell/LocalizedText.h"
#include "shell/SceneManager2.h"
#include "shops/BuyDiamondButton.h"
#include "toolkit/Debug.h"

namespace {

bool WindowOpen(const engine::Ref<MessageWindow>& window) { return window && window->openFlag(); }

// Added to the current capacity to get the item on sale: a capacity of 5 offers item 35. The
// playground offset below works the same way, so 3 there offers item 46. Both depend on the order
// of BuyDiamondButton::ItemType.
constexpr int32_t kCatCapacityItemOffset = 30;
constexpr int32_t kPlaygroundCapacityItemOffset = 43;

}  // namespace

void CageManager::OpenCatSelectWindow() {
  if (catSelectWindow) catSelectWindow->Open();
}

void CageManager::OpenMenuWindow() {
  if (menuWindow) menuWindow->Open();
}

void CageManager::OpenCatStatusWindow(int32_t catNo, int32_t identityNo, float scale) {
  if (DressUpScene || !catSelectWindow) return;
  CatIcon* icon = catSelectWindow->GetCatIcon(catNo, identityNo);
  // A hamster without an icon, or with its lock shown, has no status to open.
  if (icon == nullptr || (icon->lockSprite && icon->lockSprite->gameObject()->activeSelf())) return;
  catSelectWindow->SetDesLabel();
  if (catStatusWindow) catStatusWindow->Open(catNo, identityNo, scale, icon);
}

void CageManager::OpenCatOverWindow(const std::string& text, int32_t stageNo) {
  catOverStageNo = stageNo;
  SaveData::Data* data = SaveData::LiveData();
  const int32_t level = data != nullptr ? data->level : 1;
  // Stage 0 hides the button. Stages up to 2000 show it at every level, and those above 2000 only
  // from level 11: stage 2005 at level 10 has no button. Missing save data counts as level 1.
  if (stageSelectButton) stageSelectButton->SetActive(stageNo > 0 && (stageNo <= 2000 || level > 10));
  // The window is shared, so buttons left from an earlier opening are hidden first. Callers switch
  // on their own button after this method returns, not before.
  SetCatOverWindow(false);
  if (catOverWindow) {
    catOverWindow->SetText(text);
    catOverWindow->Open();
  }
}

// True only lifts the text by 30 to make room and shows no button itself; false lowers the text
// and hides both buttons.
void CageManager::SetCatOverWindow(bool buttonActive) {
  if (catOverText) {
    engine::Vector3 p = catOverText->transform().localPosition();
    p.y = buttonActive ? 30.0f : 0.0f;
    catOverText->transform().SetLocalPosition(p);
  }
  if (!buttonActive) {
    if (catBuyButtonObject) catBuyButtonObject->SetActive(false);
    if (catSelectButtonObject) catSelectButtonObject->SetActive(false);
  }
}

void CageManager::DispCatOpenDescription(const std::string& text, bool catBuyButtonActive, int32_t stageNo) {
  OpenCatOverWindow(text, stageNo);
  if (!catBuyButtonActive) return;
  SetCatOverWindow(true);
  if (catBuyButtonObject) catBuyButtonObject->SetActive(true);
}

void CageManager::BabyCatMaxOpenDescription(const std::string& text) {
  OpenCatOverWindow(text, 0);
  // The button leading to the hamster list is offered only when that list is not already on
  // screen.
  const bool listShown = catSelectWindow && catSelectWindow->catSelectWindow &&
                         catSelectWindow->catSelectWindow->GetWindowActiveInHierarchy();
  if (listShown) return;
  SetCatOverWindow(true);
  if (catSelectButtonObject) catSelectButtonObject->SetActive(true);
  if (catSelectButtonLabel)
    catSelectButtonLabel->SetText(LocalizationCustom::Get("306", LocalizationCustom::LocalizeType::Button));
}

void CageManager::TapStageSelect() {
  StageSelectManager::ReadyWindowStartOpen = true;
  // Stage numbers above 2000 mean the difficult world, where 2000 is taken off: 2005 becomes stage
  // 5 there, while 37 stays 37 in the normal world. The result is capped at one past
  // GetStageStarsCount(), so with a count of 12 it is at most 13.
  const bool difficult = catOverStageNo > 2000;
  WorldManager::SetWorld(difficult ? WorldManager::Mode::Difficult : WorldManager::Mode::Normal);
  if (difficult) {
    StageSelectManager::difficultFirstFlag = false;
  } else {
    StageSelectManager::firstFlag = false;
  }
  const int32_t n = difficult ? catOverStageNo - 2000 : catOverStageNo;
  WorldManager::SetStageNumber(std::min(n, WorldManager::GetStageStarsCount() + 1));
}

void CageManager::OpenCatMaxUp() {
  SaveData::Data* data = SaveData::LiveData();
  if (data == nullptr) return;
  // A capacity of 11 is the last that gets an offer, item 41; from 12 on the player only gets the
  // notice.
  if (data->catCapacityCurrent > 11) {
    OpenCatOverWindow(LocalizedText("303"), 0);
    return;
  }
  if (catSelectWindow && catSelectWindow->diamondButton) {
    BuyDiamondButton& button = *catSelectWindow->diamondButton;
    button.itemType = static_cast<BuyDiamondButton::ItemType>(data->catCapacityCurrent + kCatCapacityItemOffset);
    button.OpenBuyWindow();
  }
}

void CageManager::OpenCatMaxUpPlayground() {
  SaveData::Data* data = SaveData::LiveData();
  if (data == nullptr) return;
  if (data->playgroundCatCapacityCurrent >= static_cast<int32_t>(HamsterAnimation::DressHamsterNoList.size())) {
    OpenCatOverWindow(LocalizedText("303"), 0);
    return;
  }
  if (catSelectWindow && catSelectWindow->diamondButton) {
    BuyDiamondButton& button = *catSelectWindow->diamondButton;
    button.itemType =
        static_cast<BuyDiamondButton::ItemType>(data->playgroundCatCapacityCurrent + kPlaygroundCapacityItemOffset);
    button.OpenBuyWindow();
  }
}

void CageManager::OpenUserTiredWindow() {
  SaveData::Data* data = SaveData::LiveData();
  // Out of chance points, the first tap shows the window with the life purchase. That clears
  // TiredFirst, so later taps fall through to the plain window. The two windows are kept from
  // opening over each other.
  if (data != nullptr && data->chancePoint <= 0 && TiredFirst) {
    OpenUserTiredMaxWindow();
    return;
  }
  if (WindowOpen(userTiredMaxWindow) || !userTiredWindow) return;
  userTiredWindow->SetText(LocalizedText("307"));
  userTiredWindow->Open();
}

void CageManager::OpenUserTiredMaxWindow() {
  if (!TiredFirst || WindowOpen(userTiredWindow)) return;
  TiredFirst = false;
  if (buyLifeLabel) buyLifeLabel->SetText(LocalizedText("309"));
  if (!userTiredMaxWindow) return;
  userTiredMaxWindow->SetText(LocalizedText("308"));
  userTiredMaxWindow->Open();
}

void CageManager::CheckTrainingLevel() {
  SaveData::Data* data = SaveData::LiveData();
  if (data == nullptr || data->newUser != 1 || !dressUpWindow) return;
  if (dressUpLabel) {
    const bool tutorialRunning = !CatTutorialFlag() || TutorialFingerShown();
    // During the tutorial a fixed text is shown; afterwards the sentence is put together around
    // the level at which dress-up opens.
    dressUpLabel->SetText(tutorialRunning
                              ? LocalizedText("639")
                              : LocalizedText("640") + LocalizedText("344") +
                                    std::to_string(DiamondShop::DressUpUnlockLevel.Get()) + LocalizedText("641"));
  }
  dressUpWindow->Open();
}

void CageManager::SetDressLock() {
  // Dress-up needs both the level and a finished tutorial, and the lock stays on while the
  // tutorial's pointer is still shown.
  const bool unlocked = TrainingLevelManager::ChangeLevelNum() >= DiamondShop::DressUpUnlockLevel.Get() &&
                        CatTutorialFlag();
  if (dressUpLock) dressUpLock->SetActive(!unlocked || TutorialFingerShown());
  if (dressGachaLock) dressGachaLock->SetActive(false);
}

void CageManager::SetDressUpScene() {
  // The flag has to change before the load, and must outlive the scene, because the newly built
  // cage reads it to choose its view. Calling this again switches back.
  DressUpScene = !DressUpScene;
  SceneManager2::Load("Cage");
}

void CageManager::ChangeVolumehead() {
  for (auto& model : hamsterAnimationList) {
    if (model) model->ChangeVolumehead();
  }
}

void CageManager::ChangeVolumeclothes() {
  for (auto& model : hamsterAnimationList) {
    if (model) model->ChangeVolumeclothes();
  }
}

void CageManager::ChangeVolumeface() {
  for (auto& model : hamsterAnimationList) {
    if (model) model->ChangeVolumeface();
  }
}

void CageManager::DebugAchieveButton() {
  if (unlockManager) unlockManager->UnlockAchieve(shops::Category::Diamond, 1, 1);
}
