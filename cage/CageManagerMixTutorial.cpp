// The breeding tutorial: a player with two first copies and level 3 is led through pairing them;
// once a second copy of any kind exists the tutorial is finished for good ("MixTutorialFlagKey" =
// 1, and the first breeding is no longer free of charge: couplingFree = 1).

#include "cage/CageManager.h"
#include "cage/CatSelectWindow.h"
#include "cage/VisitManager.h"
#include "engine/Prefs.h"
#include "playerdata/NumberText.h"
#include "playerdata/SaveData.h"
#include "shell/Header.h"

namespace {

constexpr int32_t kDressTutorialDoneFlag = -1;
constexpr int32_t kMixLevel = 3;

// The new parent is set without keeping the world pose, and the local scale, position and rotation
// are then reset. The mover therefore lands exactly on the parent's origin, whatever offset it
// carried from the step before.
void MoveUnder(engine::GameObject& mover, engine::GameObject& parent) {
  engine::Transform& t = mover.transform();
  t.SetParent(&parent.transform(), false);
  t.SetLocalScale({1, 1, 1});
  t.SetLocalPosition({0, 0, 0});
  t.SetLocalRotation(engine::Quaternion::identity());
}

}  // namespace

bool CageManager::MixTutorialFlag() { return engine::Prefs::GetInt(MixTutorialFlagKey, 0) == 1; }

void CageManager::SetMixTutorialFlag(bool value) { engine::Prefs::SetInt(MixTutorialFlagKey, value ? 1 : 0); }

void CageManager::InitMixTutorial() {
  SaveData* save = SaveData::instance.get();
  if (VisitManager::VisitMode || DressUpScene || !catSelectWindow || save == nullptr) return;
  if (Header::instance == nullptr) return;
  bool finished = MixTutorialFlag();
  // couplingFree in the save data outranks the stored flag: once it is 1, the flag is set to match
  // and no row is counted.
  if (save->data.couplingFree == 1) {
    SetMixTutorialFlag(true);
    return;
  }
  if (!finished) {
    // The home parent has to be noted before SetMixFinger below can move the object, because
    // ShowMixStep puts it back there at the start of each step.
    if (mixBreathMove && mixBreathMove->parent() != nullptr) mixDefaultFingerTranform = mixBreathMove->parent();
    if (DressUpTutorialFlag() != kDressTutorialDoneFlag) return;
    int32_t firstCopies = 0;
    // One row with a nonzero state03 finishes the tutorial, however many first copies exist. Rows
    // with state03 of 0, 0 give firstCopies = 2 and can start it; rows of 0, 0, 1 finish it
    // instead.
    for (const Tbl_User_Item& row : save->tbl_user_catList) {
      if (row.state03 != 0) finished = true;
      if (row.state03 == 0) ++firstCopies;
    }
    if (finished) {
      SetMixTutorialFlag(true);
    } else if (firstCopies >= 2 && Header::CheckLevel(kMixLevel, false)) {
      // Read before the next line sets MixTutorialStart: a tutorial already under way goes on at
      // MixTutorialIndex, a fresh one begins at step 0.
      const bool resumed = MixTutorialStart;
      MixTutorialStart = true;
      SetMixTutorialFlag(false);
      for (auto& area : enableMagniList) {
        if (area) area->SetEnabled(false);
      }
      SetMixFinger(resumed ? MixTutorialIndex : 0);
    }
  }
  if (finished) save->data.couplingFree = 1;
}

void CageManager::SetMixFinger(int32_t index) {
  if (MixTutorialFlag() || !MixTutorialStart) return;
  if (index < 0 || static_cast<size_t>(index) >= mixTutorialParentObjList.size()) return;
  SaveData* save = SaveData::instance.get();
  if (index == 1 && menuWindow && !menuWindow->openFlag()) index = 0;
  // The requested step is corrected to fit the real state. A request for 2 becomes 7 when
  // couplingFinish is set, even if CheckCoupling() would also hold, since the finished breeding is
  // asked about first; otherwise a ready pair turns it into 5.
  if (index == 2 && catSelectWindow) {
    if (save != nullptr && save->couplingFinish) {
      index = 7;
    } else if (catSelectWindow->CheckCoupling()) {
      index = 5;
    }
  }
  if (index == 3 && save != nullptr && catSelectWindow && catSelectWindow->CheckCoupling()) index = 1;
  MixTutorialIndex = index;
  ShowMixStep(index);
}

void CageManager::ShowMixStep(int32_t index) {
  if (!mixFinger || static_cast<size_t>(index) >= mixTutorialStateList.size()) return;
  const TutorialState& state = mixTutorialStateList[static_cast<size_t>(index)];
  engine::GameObject* mover = mixBreathMove ? mixBreathMove.get() : nullptr;
  if (mover != nullptr && mixDefaultFingerTranform) MoveUnder(*mover, *mixDefaultFingerTranform);
  engine::GameObject* carrier = mixTutorialParentObjList[static_cast<size_t>(index)].get();
  engine::Vector3 at = state.fingerPos;
  if (carrier != nullptr) {
    if (mover != nullptr && mixDefaultFingerTranform) MoveUnder(*mover, *carrier);
  } else if (index == 0 && bannerAdBalanceSuccess) {
    at = at + bannerDifferencePos;
  }
  mixFinger->transform().SetLocalPosition(at);
  mixFinger->transform().SetLocalRotation(engine::Quaternion::Euler(state.fingerRot));
  mixFinger->SetActive(index != 2 && index != 9);
  if (!mixTutorialPanel) return;
  // Depth 0 is the fallback. Only a shown back panel at the same index as the step raises the
  // tutorial panel, to one above it: a back panel of depth 5 gives 6.
  mixTutorialPanel->SetDepth(0);
  for (size_t i = 0; i < mixTutorialBackPanelList.size(); ++i) {
    ui::Panel* back = mixTutorialBackPanelList[i].get();
    if (back == nullptr) continue;
    if (static_cast<int32_t>(i) == index && back->gameObject()->activeInHierarchy()) {
      mixTutorialPanel->SetDepth(back->depth() + 1);
      break;
    }
  }
}

void CageManager::SetMixFinger(const std::string& index) {
  if (const std::optional<int32_t> step = playerdata::ParseInt32(index)) SetMixFinger(*step);
}

void CageManager::UpdateMixTutorial() {
  if (!MixTutorialStart || MixTutorialFlag()) return;
  SaveData* save = SaveData::instance.get();
  // Step 6 lasts as long as the purchase window is shown. Once it is gone, the pointer goes on to
  // 7 if the breeding has finished, or back to 5.
  if (MixTutorialIndex == 6 && (!buyDiamondWindow || !buyDiamondWindow->activeInHierarchy())) {
    SetMixFinger(save != nullptr && save->couplingFinish ? 7 : 5);
  } else if (MixTutorialIndex == 2 && mixTutorialParentObjList.size() > 3 && mixTutorialParentObjList[3] &&
             mixTutorialParentObjList[3]->activeInHierarchy()) {
    SetMixFinger(3);
  }
}
