// A hamster's wishes (wheel, food, water), illness and medicine, and the shop hint for a wished
// piece that is not placed.

#include <cmath>

#include "cage/CageManager.h"
#include "cage/CatManager.h"
#include "shops/ShopWindow.h"
#include "cage/FurnitureManager.h"
#include "cage/TrainingLevelManager.h"
#include "cage/VisitManager.h"
#include "engine/GameObject.h"
#include "playerdata/DiamondShop.h"
#include "shops/BuyDiamondButton.h"
#include "toolkit/Debug.h"
#include "ui/PropertyTweens.h"

namespace {

using F = SaveData::FeelingType;

}  // namespace

void CatManager::UpdateFeeling() {
  if (!fukidasiSprite || !feelingSprite) return;
  SaveData* save = SaveData::instance.get();
  // Stored even when no bubble can be shown, because CheckDisease and CheckHaveItem read this
  // field and not the bubble.
  feelingType = save != nullptr ? save->GetFeelingType(catNo, identityNo) : F::None;
  const auto type = static_cast<int32_t>(feelingType);
  // Pictures are named by number, so values outside 1 to 4 hide the bubble; type 3, for example,
  // shows ham_feeling_3.
  const bool shown = type >= 1 && type <= 4;
  fukidasiSprite->gameObject()->SetActive(shown);
  if (shown) feelingSprite->SetSpriteName("ham_feeling_" + std::to_string(type));
  if (feelingType == F::Disease) ChangeMotion(MotionType::GiveUp);
}

// Reports a wish just while its bubble is switched on, so CheckFeelingExp does not reward one the
// player cannot see.
SaveData::FeelingType CatManager::GetFeelingType() {
  if (!fukidasiSprite || !feelingSprite || !fukidasiSprite->gameObject()->activeSelf()) return F::None;
  return feelingType;
}

void CatManager::CheckFeelingExp(SaveData::FeelingType type) {
  if (VisitManager::VisitMode || CageManager::DressUpScene || GetFeelingType() != type) return;
  const DiamondShop::ExpAndCoin reward = DiamondShop::FeelingExpAndCoin();
  TrainingLevelManager* level = trainingLevelManager.get();
  if (level == nullptr && cageManager) level = cageManager->trainingLevelManager.get();
  const engine::Vector3 p = transform().localPosition();
  const engine::Vector3 s = CatScale()->transform().localScale();
  if (level != nullptr && reward.coin >= 1) {
    // With both rewards, the coin and the experience move to opposite sides; a single reward stays
    // centred, since its offset becomes 0 when the other is absent.
    level->GiveCoin(reward.coin,
                    {p.x + (reward.exp > 0 ? FeelingExpAndCoinOffsetX : 0), p.y + FeelingExpAndCoinOffsetY, p.z}, s,
                    false);
  }
  if (level != nullptr && reward.exp >= 1) {
    level->AddLevelPoint(reward.exp, false,
                         {p.x + (reward.coin > 0 ? -FeelingExpAndCoinOffsetX : 0), p.y + FeelingExpAndCoinOffsetY, p.z},
                         s);
  }
  // The wish is reset in the save first, because UpdateFeeling reads it from there to refresh the
  // bubble.
  if (SaveData* save = SaveData::instance.get()) save->ResetFeelingTime(catNo, identityNo);
  UpdateFeeling();
}

// True tells SetStroke to stop, so a sick hamster is not stroked even when there is no medicine
// button to open.
bool CatManager::CheckDisease() {
  if (feelingType != F::Disease) return false;
  if (BuyDiamondButton* button = medicineButton.get()) {
    // The price and item type are set before the window opens, so it opens with the medicine's
    // data in place.
    BuyDiamondButton::UpdatePrice(BuyDiamondButton::ItemType::DiseaseMedicine, DiamondShop::MedicinePrice.Get(),
                                  DiamondShop::MedicinePriceTypeDiamond.Get());
    button->itemType = BuyDiamondButton::ItemType::DiseaseMedicine;
    button->OpenBuyWindow();
  }
  return true;
}

// True means the touch was spent on opening the shop for a wished piece that is not on show.
// CheckHaveItemCount limits how often this happens; once it reaches zero, touches stroke the
// hamster again despite the wish.
bool CatManager::CheckHaveItem(SaveData::FeelingType wish, FurnitureManager* piece, int32_t category) {
  if (!CageManager::CatTutorialFlag() || CageManager::DressTutorialFinishFlag || CheckHaveItemCount <= 0) return false;
  if (feelingType != wish || piece == nullptr || piece->SpriteShown()) return false;
  if (!cageManager || !cageManager->furniturShopWindow) return false;
  CheckHaveItemCount -= 1;
  if (ShopWindow* shop = cageManager->furniturShopWindow->GetComponent<ShopWindow>()) {
    shop->SetTabOpen(static_cast<shops::Category>(category), false);
  }
  return true;
}

void CatManager::UseMedicine() {
  if (SaveData* save = SaveData::instance.get()) save->ResetFeelingTime(catNo, identityNo);
  // Cleared at once so that the next touch is not taken for illness before UpdateFeeling runs
  // again.
  feelingType = F::None;
  ChangeMotion(MotionType::Medicine);
  SetMedicineAnime();
}

void CatManager::SetMedicineAnime() {
  ui::PositionTween* tween = medicineTween ? medicineTween->GetComponent<ui::PositionTween>() : nullptr;
  if (!medicineSprite || tween == nullptr || !catSprite) return;
  const bool right = FacingRight();
  medicineSprite->gameObject()->SetActive(true);
  tween->SetEnabled(true);
  // The stored positions suit a hamster facing left, and facing right negates x: a start at 40
  // becomes -40. The rotation is reversed in the same way.
  const float sign = right ? -1.0f : 1.0f;
  tween->from = {StartMedicinePos.x * sign, StartMedicinePos.y, StartMedicinePos.z};
  tween->to = {EndMedicinePos.x * sign, EndMedicinePos.y, EndMedicinePos.z};
  medicineSprite->transform().SetLocalEulerAngles({0, 0, right ? MedicineRotZ : -MedicineRotZ});
  medicineSprite->transform().SetLocalPosition(tween->from);
  engine::Vector3 mirror = medicineSprite->transform().localScale();
  // Taking the absolute value first makes the result depend on direction alone; simply negating x
  // would flip the picture back on every second dose.
  mirror.x = right ? -std::fabs(mirror.x) : std::fabs(mirror.x);
  medicineSprite->transform().SetLocalScale(mirror);
  // Rewound after the new end points are set, so the run starts from this side and not from where
  // the last one stopped.
  tween->ResetToBeginning();
  tween->PlayForward();
}

void CatManager::EndMedicineAnime() {
  if (medicineParticle) medicineParticle->Play();
  if (medicineSprite) medicineSprite->gameObject()->SetActive(false);
  if (medicineTween) {
    if (auto* tween = medicineTween->GetComponent<ui::PositionTween>()) tween->ResetToBeginning();
  }
}
