// The cage's first-play tutorial: the first wallpaper and the cage help of a first visit, then a
// pointer with short texts through putting a hamster in, stroking it, buying and filling the bowl
// and picking up droppings, to the stage map. Only the finished state is stored
// ("CatTutorialFlagKey" = 1); an unfinished tutorial restarts where the start rules choose.

#include "cage/BowlManager.h"
#include "cage/CageManager.h"
#include "cage/CatSelectWindow.h"
#include "cage/DustManager.h"
#include "cage/NameInputWindow.h"
#include "cage/VisitManager.h"
#include "engine/Prefs.h"
#include "engine/Time.h"
#include "playerdata/NumberText.h"
#include "playerdata/SaveData.h"
#include "shell/LocalizationCustom.h"
#include "shell/MainManager.h"
#include "shops/ShopWindow.h"

namespace {

using F = CageManager::FingerIndex;

constexpr int32_t kStep(F step) { return static_cast<int32_t>(step); }
constexpr float kAboveHamster = 70;
const engine::Vector3 kAboveBowl{0, 50, 0};
constexpr float kMessageY = 200;

// Runs the naming's start step unless its dialog is already up.
void NamingStartStep(NameInputWindow* naming) {
  if (naming == nullptr || (naming->window && naming->window->openFlag())) return;
  naming->StartStep();
}

bool Shown(const engine::Ref<engine::GameObject>& object) { return object && object->activeInHierarchy(); }

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object && object->activeSelf() != shown) object->SetActive(shown);
}

// Without save data the player counts as named, so EndPaper does not open the naming dialog when
// there is nothing to store a name in.
bool PlayerNamed() {
  SaveData::Data* data = SaveData::LiveData();
  return data == nullptr || !data->userName.empty();
}

}  // namespace

// ---- start

void CageManager::InitTutorial() {
  if (VisitManager::VisitMode || DressUpScene || !catHelpManager) return;
  if (!catHelpManager->HelpFlag()) {
    SaveData* save = SaveData::instance.get();
    const bool previousVersion = save != nullptr && save->oldUser.has_value();
    const bool firstHamster =
        save != nullptr && save->oRMAccess &&
        save->oRMAccess->GetDataItemOne(static_cast<int32_t>(ORMAccess::CategoryType::Cat), 1, 0).has_value();
    // For a save without oldUser, any one sign of earlier play is enough: a hamster in the cage, a
    // first hamster missing from the data, or one stroke. Both flags are then stored as done, so
    // the next start passes straight through.
    if (!previousVersion && (catNum > 0 || !firstHamster || CatManager::StrokeNum >= 1)) {
      // A player who already looks after hamsters needs neither the help nor the tutorial.
      SetCatTutorialFlag(true);
      catHelpManager->SetHelpFlag(true);
      trainingTutorialFlag = false;
      NamingStartStep(nameInputWindow.get());
      SetShown(tutorialMessage, false);
      return;
    }
    // Neither branch starts the pointer. The wallpaper leads to the help through
    // FirstWallPaperAmime, and EndPaper starts the pointer through InitFinger.
    if (MainManager::FirstUserFlag && firstWallPaper) {
      InitFirstWallPaper();
    } else {
      catHelpManager->OpenHelp();
    }
    return;
  }
  if (!CatTutorialFlag()) InitFinger();
}

void CageManager::InitFinger() {
  SaveData* save = SaveData::instance.get();
  if (save == nullptr || !save->oRMAccess) return;
  const std::optional<Tbl_User_Item> first =
      save->oRMAccess->GetDataItemOne(static_cast<int32_t>(ORMAccess::CategoryType::Cat), 1, 0);
  if (!first) return;
  // Must be set before the SetFinger calls below, which return at once while tutorialFlag is
  // false.
  tutorialFlag = true;
  SetShown(tutorialMessage, true);
  // The start step follows from where the first hamster is. If its use_flag differs from cageNo,
  // it is not in this cage and the tutorial begins at opening the list; otherwise it begins with
  // the bowl, or with the shop when no bowl is shown.
  if (first->use_flag != cageNo) {
    SetFinger(kStep(F::OpenCatSelect));
    if (catDraggablePanel) catDraggablePanel->SetEnabled(false);
  } else {
    trainingTutorialFlag = true;
    if (BowlShown()) {
      if (furnitureShopButtonCollider) furnitureShopButtonCollider->SetEnabled(false);
      SetFinger(kStep(F::ClickBowl));
    } else {
      SetFinger(kStep(F::OpenShopWindow));
    }
  }
  SetShopScrolling(false);
}

void CageManager::EndPaper() {
  if (!PlayerNamed()) NamingStartStep(nameInputWindow.get());
  if (!CatTutorialFlag()) InitFinger();
}

// ---- the first wallpaper

void CageManager::InitFirstWallPaper() {
  if (!firstWallPaper || !firstWallPaperPanel || !MainManager::FirstUserFlag) return;
  if (firstSprite)
    firstSprite->SetSpriteName(LocalizationCustom::Get("Sprite63", LocalizationCustom::LocalizeType::Normal));
  firstWallPaper->SetActive(true);
  firstWallPaperPanel->SetAlpha(1);
}

void CageManager::FirstWallPaperAmime() {
  // The guard lets the fade start once: a second tap neither resets the alpha to 1 nor opens the
  // help again.
  if (firstWallPaperAnime) return;
  firstWallPaperAnime = true;
  firstWallPaperAlpha = 1;
  MainManager::FirstUserFlag = false;
  if (catHelpManager) catHelpManager->OpenHelp();
}

void CageManager::UpdateFirstWallPaper() {
  if (!firstWallPaperAnime || !firstWallPaper || !firstWallPaper->activeSelf()) return;
  // The alpha falls with elapsed time, not per frame, and takes 1 / FirstWallPaperAlphaSpeed
  // seconds: at a speed of 2, half a second. The value may drop below 0, so it is cut at 0 for the
  // panel, and the wallpaper is then switched off, which also ends this update.
  firstWallPaperAlpha -= engine::Time::deltaTime() * FirstWallPaperAlphaSpeed;
  if (firstWallPaperPanel) firstWallPaperPanel->SetAlpha(std::max(firstWallPaperAlpha, 0.0f));
  if (firstWallPaperAlpha <= 0) firstWallPaper->SetActive(false);
}

// ---- the pointer

std::vector<std::string> CageManager::tutorialMessageList() const {
  std::vector<std::string> texts;
  for (const std::string& key : tutorialMessageKeyList) {
    // An empty key still adds an empty text, because the texts are looked up by step number and
    // skipping one would shift those after it.
    texts.push_back(key.empty() ? "" : LocalizationCustom::Get(key, LocalizationCustom::LocalizeType::Normal));
  }
  return texts;
}

bool CageManager::BowlShown() const { return bowl && bowl->gameObject()->activeInHierarchy(); }

void CageManager::SetShopScrolling(bool scrolls) {
  if (!shopDraggablePanel || !shopTabDraggablePanel) return;
  shopDraggablePanel->SetEnabled(scrolls);
  shopTabDraggablePanel->SetEnabled(scrolls);
}

void CageManager::SetFinger(int32_t index) {
  if (!tutorialFlag || CatTutorialFlag()) return;
  SetShown(tutorialFillter, true);
  // Steps from OpenCatSelect to CloseCatSelect are refused once the care part has begun or while
  // the stroking step is current. The return comes before fingerIndex is written, so opening the
  // list again does not throw the player back.
  const bool careStep = index >= kStep(F::OpenCatSelect) && index <= kStep(F::CloseCatSelect);
  if (careStep && (trainingTutorialFlag || fingerIndex == kStep(F::StrokeCat))) return;
  fingerIndex = index;
  if (index < 0 || static_cast<size_t>(index) >= fingerPos.size() || !finger) return;
  engine::Transform& pointer = finger->transform();
  finger->gameObject()->SetActive(true);
  // Both steps start from the bowl's place, 50 above it, since the bowl can be moved. For
  // StrokeCat this is only the first position: UpdateTutorial moves the pointer over the hamster
  // on its next run.
  if ((index == kStep(F::ClickBowl) || index == kStep(F::StrokeCat)) && bowl) {
    pointer.SetLocalPosition(bowl->transform().localPosition() + kAboveBowl);
  } else {
    engine::Vector3 at = fingerPos[static_cast<size_t>(index)];
    if (bannerAdBalanceSuccess && (index == kStep(F::ClickStageButton) || index == kStep(F::OpenShopWindow))) {
      at = at + bannerDifferencePos;
    }
    pointer.SetLocalPosition(at);
  }
  if (tutorialPanel) {
    // The panel has to lie just above the window the step points into. Hidden windows passed on
    // the way reset it to the default depth; the shown one at the step's own index sets it to its
    // depth plus one, for example 4 to 5, and ends the search.
    for (size_t i = 0; i < tutorialBackPanelList.size(); ++i) {
      ui::Panel* back = tutorialBackPanelList[i].get();
      if (back == nullptr) continue;
      const bool backShown = back->gameObject()->activeInHierarchy();
      if (!backShown) tutorialPanel->SetDepth(tutorialDefaultDepth);
      if (static_cast<int32_t>(i) == index && backShown) {
        tutorialPanel->SetDepth(back->depth() + 1);
        break;
      }
    }
  }
  // The range check above covers fingerPos alone, so fingerRot must hold at least as many entries.
  pointer.SetLocalRotation(engine::Quaternion::Euler(0, 0, fingerRot[static_cast<size_t>(index)]));
}

void CageManager::SetFinger(const std::string& index) {
  if (const std::optional<int32_t> step = playerdata::ParseInt32(index)) SetFinger(*step);
}

void CageManager::PlaceFingerOverDust() {
  DustManager* dust = CheckActiveDust();
  if (dust == nullptr || !finger) return;
  const engine::Vector3 at = dust->transform().localPosition();
  const float z = finger->transform().localPosition().z;
  finger->transform().SetLocalPosition({at.x, at.y + kAboveHamster, z});
}

void CageManager::EndFirstTutorial() {
  // The last step is shown before the tutorial is stored as done, because SetFinger does nothing
  // once CatTutorialFlag() is true.
  SetFinger(kStep(F::ClickStageButton));
  SetCatTutorialFlag(true);
  trainingTutorialFlag = false;
}

void CageManager::UpdateTutorial() {
  if (!tutorialFlag || !finger) return;
  const bool namingShown = Shown(nameInputMessageWindowPanel);
  finger->gameObject()->SetActive(!namingShown);
  if (fingerIndex == kStep(F::StrokeCat)) {
    CatManager* place = catList.empty() ? nullptr : catList.front().get();
    if (place != nullptr && place->gameObject()->activeSelf()) {
      const engine::Vector3 at = place->transform().localPosition();
      finger->transform().SetLocalPosition({at.x, at.y + kAboveHamster, at.z});
    } else {
      SetFinger(kStep(F::SelectCat));
    }
  }
  if (tutorialMessage) {
    const engine::Vector3 at = tutorialMessage->transform().localPosition();
    // The text goes to the half of the screen the pointer is not in: a pointer at y = 120 puts it
    // at -200, one at y = -50 puts it at 200.
    const float y = finger->transform().localPosition().y >= 0 ? -kMessageY : kMessageY;
    tutorialMessage->transform().SetLocalPosition({0, y, at.z});
  }
  const std::vector<std::string> texts = tutorialMessageList();
  const bool current = fingerIndex >= 0 && static_cast<size_t>(fingerIndex) < texts.size();
  const std::string text = current ? texts[static_cast<size_t>(fingerIndex)] : "";
  if (current) {
    SetShown(tutorialMessage, !text.empty());
    if (tutorialLabel) tutorialLabel->SetText(text);
  }
  // Droppings are watched here, not reported: the pointer moves to the first one left, and when
  // none remains the tutorial ends.
  if (fingerIndex == kStep(F::ClickDust)) {
    if (CheckActiveDust() != nullptr) {
      PlaceFingerOverDust();
    } else {
      EndFirstTutorial();
    }
  }
  // This runs last because it overrides the visibility set earlier in the same update. While the
  // level window, the help page or the naming covers the cage, pointer, text and filter disappear
  // together and return together.
  if (!text.empty()) {
    const bool covered = Shown(trainingLevelWindow) || (catHelpManager && Shown(catHelpManager->helpPaper)) ||
                         namingShown;
    finger->gameObject()->SetActive(!covered);
    SetShown(tutorialMessage, !covered);
    SetShown(tutorialFillter, !covered);
  }
}

// ---- steps reported by the scene

void CageManager::CareStep() {
  if (BowlShown()) {
    if (furnitureShopButtonCollider) furnitureShopButtonCollider->SetEnabled(false);
    SetFinger(kStep(F::ClickBowl));
  } else {
    SetFinger(kStep(F::OpenShopWindow));
  }
  trainingTutorialFlag = true;
}

// Called with the cage's present state, it picks the first task still open: no hamster leads to
// the list, an unstroked first hamster to stroking, and otherwise CareStep takes over and the list
// may scroll again.
void CageManager::CheckCatDisp() {
  if (CatTutorialFlag()) return;
  if (catNum <= 0) {
    SetFinger(kStep(F::OpenCatSelect));
    return;
  }
  CatManager* place = catList.empty() ? nullptr : catList.front().get();
  if (place != nullptr && place->thisStrokeNum <= 0) {
    SetFinger(kStep(F::StrokeCat));
    return;
  }
  CareStep();
  if (catDraggablePanel) catDraggablePanel->SetEnabled(true);
}

void CageManager::HamsterStrokeTutorial() {
  if (fingerIndex != kStep(F::StrokeCat)) return;
  CareStep();
}

// A bowl already shown wins over the chosen tab, so after using one the pointer goes to closing
// the shop. Without a bowl, the bowl tab leads to the use button and another tab back to the bowl
// tab.
void CageManager::ClickShopBowlTab(int32_t category) {
  if (!trainingTutorialFlag) return;
  if (BowlShown()) {
    SetFinger(kStep(F::CloseShopWindow));
  } else if (category == static_cast<int32_t>(shops::Category::Bowl)) {
    SetFinger(kStep(F::ClickUseButton));
  } else {
    SetFinger(kStep(F::SelectBowlTab));
  }
}

void CageManager::ClickShopButton() {
  const ShopWindow* shop = furniturShopWindow ? furniturShopWindow->GetComponent<ShopWindow>() : nullptr;
  // Without a shop window, -1 stands for no category, which leads to the step of choosing the bowl
  // tab.
  ClickShopBowlTab(shop != nullptr ? static_cast<int32_t>(shop->baseCategory) : -1);
}

void CageManager::ClickShopUseButton() { ClickShopButton(); }

void CageManager::CheckBowlDisp() {
  if (!trainingTutorialFlag) return;
  if (!BowlShown()) {
    SetFinger(kStep(F::OpenShopWindow));
    return;
  }
  SetFinger(kStep(F::ClickBowl));
  // With the bowl in place the shop lists may scroll again; InitFinger had stopped them.
  SetShopScrolling(true);
  if (furnitureShopButtonCollider) furnitureShopButtonCollider->SetEnabled(false);
}

void CageManager::ClickBowl() {
  if (!trainingTutorialFlag) return;
  if (CheckActiveDust() != nullptr) {
    SetFinger(kStep(F::ClickDust));
    PlaceFingerOverDust();
  } else {
    EndFirstTutorial();
  }
}
