// The breeding half of the hamster list: the pair slots, the entry checks, the start of a wait,
// the birth draw and the end of a wait.

#include <algorithm>

#include "cage/CageManager.h"
#include "cage/CatSelectWindow.h"
#include "cage/CouplingCheckWindow.h"
#include "engine/Random.h"
#include "playerdata/ORMAccessMst.h"
#include "playerdata/SaveData.h"
#include "playerdata/ServerItemStrings.h"
#include "shell/Header.h"
#include "shell/LocalizationCustom.h"
#include "shell/LocalizedText.h"
#include "shops/BuyDiamondButton.h"
#include "shops/BuyDiamondWindow.h"
#include "toolkit/device/Global.h"
#include "toolkit/json/JsonManager.h"
#include "toolkit/json/Post.h"
#include "toolkit/json/URL.h"
#include "toolkit/objects/OptionalSlots.h"

namespace {

using UseFlag = ORMAccess::UseFlagType;
constexpr int32_t kCatSelectWindowCouplingCat = static_cast<int32_t>(ORMAccess::CategoryType::Cat);
// Value of the stage column that marks kinds obtained by breeding; CheckNewCat selects its
// candidates with it.
constexpr int32_t kMixedKindStage = -3;
constexpr int32_t kPerMille = 1000;
constexpr int32_t kPercent = 100;

// Same test as Breeding in the list's own source. Both are local to their file, so a new breeding
// state has to be added to both.
bool BreedingUse(int32_t useFlag) {
  return useFlag == static_cast<int32_t>(UseFlag::Coupling) || useFlag == static_cast<int32_t>(UseFlag::CouplingEnd);
}

}  // namespace

// Empties the pair when breeding mode is entered as well as when it is left, so each opening
// starts with no selection. Hearts are hidden before the slots are cleared, while the icons can
// still be reached.
void CatSelectWindow::SetCouplingFlag(bool flag) {
  couplingFlag = flag;
  for (auto& slot : couplingCatList) {
    if (slot) toolkit::SetShown(slot->heartSprite, false);
    slot = nullptr;
  }
}

void CatSelectWindow::CloseNormalAndOpenCoupling() {
  // The order matters because CheckBabyCapacity may open a window itself: below the required level
  // it isn't called, so no capacity offer appears.
  if (!Header::CheckLevel(MixOkLevel, true) || CheckBabyCapacity() || !catSelectWindow) return;
  catSelectWindow->closeFinishMethodList.push_back({gameObject(), "OpenCouplingReserve", ""});
  catSelectWindow->Close();
}

bool CatSelectWindow::CheckBabyCapacity() {
  SaveData* save = SaveData::instance.get();
  if (save == nullptr) return false;
  const int32_t babies = save->GetBabyCatNum();
  // Being exactly at capacity already counts as full: 5 babies with a capacity of 5 returns true.
  // At 30 babies or more a notice opens instead of the offer, as more capacity wouldn't help.
  if (babies < save->data.babyCatCapacityCurrent) return false;
  if (babies >= BabyCatHardLimit) {
    if (cageManager) cageManager->BabyCatMaxOpenDescription(LocalizedText("318"));
  } else if (button) {
    button->itemType = BuyDiamondButton::ItemType::BabyCapacity;
    button->OpenBuyWindow();
  }
  return true;
}

void CatSelectWindow::OpenCoupling() {
  // Checked again here because the method is also reached through the reserve, without passing
  // CloseNormalAndOpenCoupling.
  if (!Header::CheckLevel(MixOkLevel, true)) return;
  if (catSelectWindow) {
    catSelectWindow->closeFinishMethodList.clear();
    if (cageManager) catSelectWindow->closeFinishMethodList.push_back({cageManager->gameObject(), "CheckCatDisp", ""});
  }
  if (babyButton) babyButton->SetActive(false);
  if (babyBackButton) babyBackButton->SetActive(CageManager::CatTutorialFlag());
  // Tested before the capacity, so a pair that is already breeding can still be seen and finished
  // when the babies fill the capacity. The list itself stays closed in this case.
  if (CheckCoupling()) {
    CatIcon* left = couplingCatList[0].get();
    CatIcon* right = couplingCatList[1].get();
    if (couplingCheckWindow) {
      couplingCheckWindow->Open(left->catManager->catNo, left->catManager->identityNo, left->catManager->Scale,
                                right->catManager->catNo, right->catManager->identityNo, right->catManager->Scale,
                                false);
    }
    return;
  }
  if (CheckBabyCapacity()) return;
  // Makes room for the pair above the list. Raising the clip centre by 75 and cutting 150 from its
  // height lifts only the bottom edge; moving the panel down by 150 then puts that edge back where
  // it was and leaves the top 150 lower. normalOpen prevents a second narrowing.
  if (normalOpen && catDraggablePanel) {
    ui::ClipRegion clip = catDraggablePanel->baseClipRegion;
    clip.center.y += specialDistance / 2;
    clip.size.y -= specialDistance;
    catDraggablePanel->baseClipRegion = clip;
    catDraggablePanel->clipOffset = {0, 0};
    catDraggablePanel->transform().SetLocalPosition({0, -150, 0});
    if (dragFillter) {
      engine::Vector3 p = dragFillter->transform().localPosition();
      p.y -= specialDistance / 2;
      dragFillter->transform().SetLocalPosition(p);
      engine::Vector3 s = dragFillter->transform().localScale();
      s.y -= specialDistance;
      dragFillter->transform().SetLocalScale(s);
    }
    normalOpen = false;
  }
  // Comes after CheckCoupling, which may have put a single breeding hamster into a slot; this
  // clears it before the player chooses.
  SetCouplingFlag(true);
  if (titleLabel) titleLabel->SetText(LocalizedText("315"));
  if (desLabel) {
    desLabel->gameObject()->SetActive(true);
    desLabel->SetText(LocalizedText("317"));
  }
  if (coupleInfo) coupleInfo->SetActive(true);
  if (catLeftObject) catLeftObject->SetActive(false);
  if (catRightObject) catRightObject->SetActive(false);
  SetCheckMark();
  CheckNewSprite();
  if (catSelectWindow) catSelectWindow->Open();
}

// A null icon hides the side. Otherwise the picture, size and name are copied from the list icon,
// so later changes to that icon don't show here until the side is filled again.
void CatSelectWindow::ShowPairSide(int32_t side, CatIcon* icon) {
  const engine::Ref<engine::GameObject>& object = side == 0 ? catLeftObject : catRightObject;
  if (object) object->SetActive(icon != nullptr);
  if (icon == nullptr || !icon->catManager) return;
  if (CatManager* picture = (side == 0 ? catLeftIcon : catRightIcon).get()) {
    picture->ChangeAtlas(icon->catManager->catNo, icon->catManager->identityNo);
    picture->scale(icon->catManager->Scale);
  }
  if (ui::Label* name = (side == 0 ? catLeftName : catRightName).get()) {
    name->SetText(icon->nameLabel ? icon->nameLabel->text() : "");
  }
}

void CatSelectWindow::AddCouplingCatArray(CatIcon* icon) {
  if (icon == nullptr) return;
  // Takes the first free slot, left before right. After the left one is removed the right one
  // stays, and the next choice fills the left. With both full the call does nothing.
  for (int32_t side = 0; side < 2; ++side) {
    if (couplingCatList[static_cast<size_t>(side)]) continue;
    couplingCatList[static_cast<size_t>(side)] = icon;
    ShowPairSide(side, icon);
    return;
  }
}

void CatSelectWindow::RemoveCouplingCatArray(CatIcon* icon) {
  for (int32_t side = 0; side < 2; ++side) {
    if (couplingCatList[static_cast<size_t>(side)].get() != icon) continue;
    couplingCatList[static_cast<size_t>(side)] = nullptr;
    ShowPairSide(side, nullptr);
  }
  if (icon != nullptr) toolkit::SetShown(icon->heartSprite, false);
}

bool CatSelectWindow::CheckCoupling() {
  bool found = false;
  for (auto& ref : catIconList) {
    CatIcon* icon = ref.get();
    if (icon == nullptr || !BreedingUse(icon->useFlag)) continue;
    found = true;
    // A parent already in a slot stays where it is.
    if (couplingCatList[0].get() != icon && couplingCatList[1].get() != icon) AddCouplingCatArray(icon);
  }
  // Both slots have to be filled, so a single breeding row isn't treated as a running pair.
  return found && couplingCatList[0] && couplingCatList[1];
}

void CatSelectWindow::OpenCouplingDes() {
  CatIcon* left = couplingCatList[0].get();
  CatIcon* right = couplingCatList[1].get();
  if (left == nullptr || right == nullptr || !couplingCheckWindow) return;
  // The last argument is true for a pair just chosen; OpenCoupling passes false for one that is
  // already breeding.
  couplingCheckWindow->Open(left->catManager->catNo, left->catManager->identityNo, left->catManager->Scale,
                            right->catManager->catNo, right->catManager->identityNo, right->catManager->Scale, true);
}

void CatSelectWindow::StartCoupling() {
  SaveData* save = SaveData::instance.get();
  CatIcon* left = couplingCatList[0].get();
  CatIcon* right = couplingCatList[1].get();
  if (save == nullptr || !save->oRMAccess || left == nullptr || right == nullptr) return;
  if (couplingCheckWindow) couplingCheckWindow->SaveMagni();
  // The save row and the icon are both updated, because the icons aren't rebuilt here and
  // CheckCoupling looks only at the icon's useFlag.
  for (CatIcon* parent : {left, right}) {
    save->oRMAccess->UpdateRestTime(kCatSelectWindowCouplingCat, parent->catManager->catNo,
                                    parent->catManager->identityNo, SaveData::CouplingTime(),
                                    static_cast<int32_t>(UseFlag::Coupling));
    parent->useFlag = static_cast<int32_t>(UseFlag::Coupling);
  }
  save->LoadUserCat();
  save->LoadCouplingCat();
  // Parents standing in the cage leave it. Inactive places are skipped, so catNum drops once for
  // each hamster actually removed.
  if (cageManager) {
    for (auto& place : cageManager->catList) {
      if (!place || !place->gameObject()->activeSelf()) continue;
      CatIcon* icon = GetCatIcon(place->catNo, place->identityNo);
      if (icon == nullptr || icon->useFlag != static_cast<int32_t>(UseFlag::Coupling)) continue;
      place->gameObject()->SetActive(false);
      --CageManager::catNum;
    }
  }
  if (couplingCheckWindow && couplingCheckWindow->window) {
    // Once the check window has closed, the reserve leads back to OpenCoupling, which now finds
    // the pair breeding and opens the check window for the wait.
    couplingCheckWindow->window->closeFinishMethodList.push_back({gameObject(), "OpenCouplingReserve", ""});
    couplingCheckWindow->window->Close();
  }
  if (catSelectWindow) catSelectWindow->Close();
  using Quillmarsh::Json::Post;
  auto operation = Quillmarsh::Json::JsonManager::Create(
      Quillmarsh::Json::URL::InsertUserAction(),
      {Post::DeviceID, Global::deviceId, Post::ActionState01, std::to_string(left->catManager->catNo),
       Post::ActionState02, std::to_string(right->catManager->catNo), Post::UserState1,
       std::to_string(save->data.couplingTime), Post::UserState2, std::to_string(save->data.bornPercent),
       Post::ActionCategory, "100", Post::AppVerStr, Post::AppVer});
  if (operation) operation->Start();
}

int32_t CatSelectWindow::CheckNewCat() {
  SaveData* save = SaveData::instance.get();
  if (save == nullptr || !save->oRMAccessMst || !save->oRMAccess) return -1;
  std::vector<MixCat> candidates;
  for (const Mst_Cat& row : save->oRMAccessMst->GetMstCatStageConditionAll(kMixedKindStage)) {
    candidates.push_back({row.id, row.condition_patterns1});
  }
  const std::vector<Tbl_User_Item> owned = save->oRMAccess->GetDataItemList(kCatSelectWindowCouplingCat);
  for (const MixCat& candidate : candidates) {
    // Only a grown copy rules a kind out, with a state04 of 0 counting as grown. A kind owned just
    // as a baby can be drawn again.
    const bool ownedGrown = std::any_of(owned.begin(), owned.end(), [&](const Tbl_User_Item& row) {
      return row.item_id == candidate.catNo && (row.state04 == 0 || row.state04 >= kPercent);
    });
    if (ownedGrown) continue;
    // Each candidate gets its own draw and the first hit wins, so earlier rows lower the chance of
    // later ones. With two candidates at 100 per mille, the second comes up in about 9 percent of
    // births, not 10.
    if (engine::Random::Range(0, kPerMille) < candidate.percentage) return candidate.catNo;
  }
  return -1;
}

float CatSelectWindow::BabyScale(int32_t catNo, int32_t identityNo) {
  // Copy number 0 is the first of its kind and is born at full size. Later copies start from 0.5
  // plus a tenth per step, so a draw of 2 gives 0.7, which is raised to 0.8 for the kinds in
  // smallCatNoList.
  if (identityNo == 0) return 1;
  float scale = BabyCatScaleMin +
                BabyCatScaleDistance * static_cast<float>(engine::Random::Range(0, BabyCatScaleMaxNum));
  const bool small = std::find(smallCatNoList.begin(), smallCatNoList.end(), catNo) != smallCatNoList.end();
  if (small && scale < SpecialBabyCatScaleMin) scale = SpecialBabyCatScaleMin;
  return scale;
}

void CatSelectWindow::FinishCoupling() {
  SaveData* save = SaveData::instance.get();
  CatIcon* left = couplingCatList[0].get();
  CatIcon* right = couplingCatList[1].get();
  if (save == nullptr || !save->oRMAccess || left == nullptr || right == nullptr) return;
  born = engine::Random::Range(0, kPercent) < save->data.bornPercent;
  int32_t kind = -1, copy = -1;
  float size = 0;
  bool isNew = false;
  if (born) {
    // A breeding-only kind is tried first; -1 means none was hit, and a coin toss then picks the
    // kind of one parent. A kind outside the valid range falls back to 1.
    kind = CheckNewCat();
    if (kind == -1) kind = (engine::Random::Range(0, 2) == 1 ? right : left)->catManager->catNo;
    if (kind < 1 || kind > CatManager::CatMax) kind = 1;
    // Asked for before GetItem hands out the baby. The number decides both the size and whether
    // the birth counts as new.
    copy = ServerItemStrings::GetIdentityNo(ORMAccess::CategoryType::Cat, kind);
    size = BabyScale(kind, copy);
    isNew = copy == 0;
    // Sizes are whole hundredths; the small offset keeps a tenth from rounding down.
    BuyDiamondWindow::GetItem(shops::Category::Cat, kind, 1, static_cast<int32_t>(size * kPercent + 0.001f), false);
  }
  // Called without a birth too; kind and copy are then -1 and the size is 0, so born has to be
  // checked before they are used.
  if (couplingCheckWindow) couplingCheckWindow->StartBabyAnimation(kind, copy, size, left, right, isNew, born);
  // Both parents are released whether or not a baby was born. The rest time goes to 0 and the icon
  // flags change with the rows, so CheckCoupling no longer finds them, while the slots keep the
  // pair until SetCouplingFlag empties them.
  for (CatIcon* parent : {left, right}) {
    save->oRMAccess->UpdateRestTime(kCatSelectWindowCouplingCat, parent->catManager->catNo,
                                    parent->catManager->identityNo, 0, static_cast<int32_t>(UseFlag::Get));
    parent->useFlag = static_cast<int32_t>(UseFlag::Get);
  }
  save->LoadUserCat();
  save->LoadCouplingCat();
}

void CatSelectWindow::BuySuccessCoupling() {
  if (SaveData::instance) SaveData::instance->InitCouplingCat(0, true);
}

void CatSelectWindow::UpdateCoupling() {
  // Filled slots alone aren't enough, because CheckCoupling also fills them for a pair already
  // breeding. Requiring breeding mode ties the start button to the player's own selection.
  const bool pair = couplingFlag && couplingCatList[0] && couplingCatList[1];
  if (couplingButton) couplingButton->SetActive(pair);
  if (couplingLabel) couplingLabel->SetText(LocalizedText("312", LocalizationCustom::LocalizeType::Button));
}
