// The dress-up tutorial: once the cage level unlocks dressing, the player is led to the dress-up
// window to choose an item; the stored state becomes -1 and a finished tutorial never returns.

#include "cage/CageManager.h"
#include "cage/DressUpItem.h"
#include "cage/DressUpWindow.h"
#include "cage/TrainingLevelManager.h"
#include "cage/VisitManager.h"
#include "engine/Prefs.h"
#include "playerdata/DiamondShop.h"
#include "playerdata/NumberText.h"
#include "playerdata/SaveData.h"
#include "shell/LocalizationCustom.h"

namespace {

// Leads the player to one particular dress-up item and remembers for good that it was chosen.
// InitDressUpTutorial decides whether the tutorial runs and raises the static
// DressTutorialFinishFlag; while the stored state is 0, UpdateDressGuide moves the pointer from
// button to window to tab to item. EndDressTutorial recognises the right choice and stores -1,
// after which SetDressFingerTransform places the closing steps. The step numbers below index the
// pointer tables, and the finished step also selects a message.
constexpr int32_t kDressTutorialFinished = -1;
constexpr size_t kDressChosenStep = 7;
constexpr size_t kDressOverStep = 3;
constexpr size_t kCarriedItemStep = 5;
constexpr size_t kCarriedTabStep = 6;

}  // namespace

void CageManager::SetDressUpTutorialFlag(int32_t value) { engine::Prefs::SetInt(DressUpTutorialFlagKey, value); }

// The first two tests leave DressTutorialFinishFlag untouched, so closing steps still under way
// after -1 was stored survive another call. A level that is too low clears the flag instead.
void CageManager::InitDressUpTutorial() {
  if (VisitManager::VisitMode || DressUpTutorialFlag() == kDressTutorialFinished) return;
  if (!CatTutorialFlag() || TutorialFingerShown()) return;
  if (TrainingLevelManager::ChangeLevelNum() < DiamondShop::DressUpUnlockLevel.Get()) {
    DressTutorialFinishFlag = false;
    return;
  }
  SaveData* save = SaveData::instance.get();
  if (save != nullptr && save->data.gachaFree != 0) {
    // A player who already wears a dress won from the gacha has nothing to learn.
    for (const std::vector<int32_t>* list : {&save->headDressList, &save->clothesDressList, &save->faceDressList}) {
      // An empty list ends the check undecided, with neither the flag nor the stored state
      // changed. Otherwise one negative count is enough: 3, 0, -1 marks the tutorial finished.
      if (list->empty()) return;
      for (int32_t count : *list) {
        if (count >= 0) continue;
        SetDressUpTutorialFlag(kDressTutorialFinished);
        DressTutorialFinishFlag = false;
        return;
      }
    }
  }
  DressTutorialFinishFlag = true;
}

// Only the item at position dressUpItemNo of tab dressUpTabNo counts, and no is compared with its
// itemNo, not with its position. Any other choice leaves the tutorial waiting.
void CageManager::EndDressTutorial(int32_t no) {
  if (!DressTutorialFinishFlag || !CatTutorialFlag() || !dressWindow) return;
  const DressUpWindow& window = *dressWindow;
  if (static_cast<int32_t>(window.baseCategory) != dressUpTabNo) return;
  if (dressUpItemNo < 0 || static_cast<size_t>(dressUpItemNo) >= window.dressUpItemList.size()) return;
  const DressUpItem* item = window.dressUpItemList[static_cast<size_t>(dressUpItemNo)].get();
  if (item == nullptr || item->itemNo != no) return;
  // Has to come before the pointer call, which returns at once unless -1 is already stored.
  SetDressUpTutorialFlag(kDressTutorialFinished);
  SetDressFingerTransform(static_cast<int32_t>(kDressChosenStep));
  if (dressUpTutorialPanel) dressUpTutorialPanel->SetDepth(0);
}

void CageManager::PlaceDressFinger(size_t index) {
  if (!dressFinger || index >= fingerPosDress.size() || index >= fingerRotDress.size()) return;
  engine::Transform& pointer = dressFinger->transform();
  // UpdateDressGuide may have left the pointer under a tab or an item, so it goes home first;
  // otherwise the table position would be measured from that carrier.
  if (orgFingerParent) pointer.SetParent(&orgFingerParent->transform(), false);
  engine::Vector3 at = fingerPosDress[index];
  // Entries 0 and 3 point at buttons the banner balance moves. With an offset of (0, 50, 0), a
  // table position of (10, 20, 0) becomes (10, 70, 0).
  if (bannerAdBalanceSuccess && (index == 0 || index == kDressOverStep)) at = at + bannerDifferencePos;
  pointer.SetLocalPosition(at);
  pointer.SetLocalRotation(engine::Quaternion::Euler(0, 0, fingerRotDress[index]));
  dressFinger->SetActive(true);
}

// Serves only the closing steps, when the item has been chosen but the flag is still up. Step 3
// lowers the flag and so ends the tutorial; an index outside the table is ignored and does not end
// it.
void CageManager::SetDressFingerTransform(int32_t index) {
  if (DressUpTutorialFlag() != kDressTutorialFinished || !DressTutorialFinishFlag) return;
  if (index < 0 || static_cast<size_t>(index) >= fingerPosDress.size()) return;
  PlaceDressFinger(static_cast<size_t>(index));
  if (static_cast<size_t>(index) == kDressOverStep) DressTutorialFinishFlag = false;
}

void CageManager::SetDressFingerTransform(const std::string& index) {
  if (const std::optional<int32_t> step = playerdata::ParseInt32(index)) SetDressFingerTransform(*step);
}

void CageManager::UpdateDressTutorial() {
  if (!CatTutorialFlag() || TutorialFingerShown()) return;
  if (!dressTutorialMessage || !dressTutorialMessage->activeInHierarchy() || !dressTutorialLabel) return;
  const int32_t state = DressUpTutorialFlag();
  // State 0 shows entry 0 and the finished state -1 shows entry 7. An entry with an empty key
  // blanks the label.
  const size_t entry = state == kDressTutorialFinished ? kDressChosenStep : static_cast<size_t>(state);
  if (state < kDressTutorialFinished || entry >= dressMessageKeyList.size()) return;
  const std::string& key = dressMessageKeyList[entry];
  dressTutorialLabel->SetText(key.empty() ? ""
                                          : LocalizationCustom::Get(key, LocalizationCustom::LocalizeType::Normal));
}

// While the stored state is 0, UpdateDressGuide can switch both on again at its next call.
void CageManager::DressFingerActiveFalse() {
  if (dressFinger) dressFinger->SetActive(false);
  if (dressTutorialMessage) dressTutorialMessage->SetActive(false);
}

// Picks the step afresh from what is open now, so a player who closes the window or changes tab is
// led back to the right place without any stored progress.
void CageManager::UpdateDressGuide() {
  if (!DressTutorialFinishFlag || DressUpTutorialFlag() != 0 || VisitManager::VisitMode || !CatTutorialFlag() ||
      TutorialFingerShown() || !dressFinger) {
    return;
  }
  if (dressTutorialMessage && !dressTutorialMessage->activeSelf()) dressTutorialMessage->SetActive(true);
  const DressUpWindow* window = dressWindow.get();
  if (!DressUpScene) {
    PlaceDressFinger(kDressOverStep);  // the cage's playground button
    return;
  }
  if (window == nullptr || !window->gameObject()->activeInHierarchy()) {
    PlaceDressFinger(0);  // the dress-up window's button
    return;
  }
  // In the window the pointer rides on the asked item, or on the asked tab until it is open.
  engine::GameObject* carrier = nullptr;
  size_t step = kCarriedTabStep;
  if (static_cast<int32_t>(window->baseCategory) == dressUpTabNo && dressUpItemNo >= 0 &&
      static_cast<size_t>(dressUpItemNo) < window->dressUpItemList.size() &&
      window->dressUpItemList[static_cast<size_t>(dressUpItemNo)]) {
    carrier = window->dressUpItemList[static_cast<size_t>(dressUpItemNo)]->gameObject();
    step = kCarriedItemStep;
  } else {
    // The tab is found by child name, for example "Tab2" for dressUpTabNo 2, so renaming those
    // children breaks this step. It is also the fallback when the asked item does not exist yet.
    carrier = window->gameObject()->FindChild("Tab" + std::to_string(dressUpTabNo));
  }
  if (carrier == nullptr) return;
  engine::Transform& pointer = dressFinger->transform();
  // Under the carrier the table position is relative to it, so the pointer follows when the tab or
  // item moves, and no banner offset is added.
  pointer.SetParent(&carrier->transform(), false);
  pointer.SetLocalPosition(fingerPosDress[step]);
  pointer.SetLocalRotation(engine::Quaternion::Euler(0, 0, fingerRotDress[step]));
  dressFinger->SetActive(true);
}
