/*
 * Shows what a hamster's skill costs and takes the coins for it. OpenUnlockWindow mirrors the
 * given icon in the window and keeps the price in unlockValue and the icon in selectCatIcon;
 * Unlock works from these two, so it must come after. A paid unlock goes to the database row, to
 * the icon's row and to CatSkillSelectWindow::UseCat, since these are separate copies. Update
 * watches UseCat by itself and hides baloon once an unlocked skill hamster has been seen.
 */
#include "cage/CatSkillUnlockWindow.h"

#include "cage/CatManager.h"
#include "cage/CatSelectWindow.h"
#include "cage/CatSkillSelectWindow.h"
#include "engine/Prefs.h"
#include "playerdata/SaveData.h"
#include "shell/LocalizationCustom.h"
#include "shops/BuyDiamondWindow.h"

namespace {
constexpr int32_t kCatSkillUnlockWindowCat = static_cast<int32_t>(ORMAccess::CategoryType::Cat);
}

CatSkillUnlockWindow::CatSkillUnlockWindow() = default;
CatSkillUnlockWindow::CatSkillUnlockWindow(const CatSkillUnlockWindow& other) = default;
CatSkillUnlockWindow::~CatSkillUnlockWindow() = default;

const engine::MessageTable& CatSkillUnlockWindow::Messages() const {
  static const engine::MessageTable table({{"Unlock", &CatSkillUnlockWindow::Unlock}}, engine::Component::Messages());
  return table;
}

bool CatSkillUnlockWindow::SaveSkillCatTap() { return engine::Prefs::GetInt(SaveSkillCatTapKey, 0) == 1; }

void CatSkillUnlockWindow::SetSaveSkillCatTap(bool value) {
  if (value) engine::Prefs::SetInt(SaveSkillCatTapKey, 1);
}

void CatSkillUnlockWindow::OpenUnlockWindow(CatIcon* catIcon) {
  if (catIcon == nullptr || !catIcon->catManager) return;
  // unlockCatIcon is the picture inside the window and gets copies of the data, while
  // selectCatIcon below refers to the list icon that Unlock changes.
  if (CatIcon* shown = unlockCatIcon.get()) {
    shown->mstCat = catIcon->mstCat;
    shown->item = catIcon->item;
    if (CatManager* picture = shown->catManager.get()) {
      picture->iconFlag = true;
      picture->ChangeAtlas(catIcon->catManager->catNo, catIcon->catManager->identityNo);
      picture->scale(catIcon->catManager->Scale);
    }
    if (shown->nameLabel && catIcon->nameLabel) shown->nameLabel->SetText(catIcon->nameLabel->text());
    const auto copyShown = [](const engine::Ref<ui::Sprite>& to, const engine::Ref<ui::Sprite>& from) {
      if (to && from) to->gameObject()->SetActive(from->gameObject()->activeSelf());
    };
    copyShown(shown->babySprite, catIcon->babySprite);
    copyShown(shown->loveSprite, catIcon->loveSprite);
  }
  if (unlockWindow) {
    unlockWindow->SetText(LocalizationCustom::Get("252", LocalizationCustom::LocalizeType::Normal));
    unlockWindow->Open();
  }
  unlockValue = catIcon->mstCat ? catIcon->mstCat->skill_value : 0;
  if (coinValueLabel) coinValueLabel->SetText("x" + std::to_string(unlockValue));
  selectCatIcon = catIcon;
}

void CatSkillUnlockWindow::Unlock() {
  SaveData* save = SaveData::instance.get();
  CatIcon* icon = selectCatIcon.get();
  if (save == nullptr || !save->oRMAccess || icon == nullptr || !icon->item) return;
  // A reference into the save, so the subtraction below changes the saved balance directly. Having
  // exactly the price is enough.
  int32_t& coins = save->data.coinNum;
  if (coins < unlockValue) {
    if (coinShopWindow) coinShopWindow->Open();
    return;
  }
  coins -= unlockValue;
  const Tbl_User_Item& row = *icon->item;
  save->oRMAccess->UnlockSkill(kCatSkillUnlockWindowCat, row.item_id, row.state03);
  icon->item->state07 = 1;
  auto& chosen = CatSkillSelectWindow::UseCat;
  // UseCat is a copy made when the skill window started. Without this the chosen hamster's button
  // would stay dimmed after the purchase.
  if (chosen && chosen->item_id == row.item_id && chosen->state03 == row.state03) chosen->state07 = 1;
  save->LoadUserCat();
  save->Save();
  const int32_t id = icon->mstCat ? icon->mstCat->id : row.item_id;
  // The balance before the purchase is rebuilt from the one after it: 500 coins at a price of 300
  // leave 200, and 200 + 300 reports 500.
  BuyDiamondWindow::SendUserItemsData(
      static_cast<int32_t>(shops::Category::SkillUnlock), 0, 0, id, icon->mstCat ? icon->mstCat->skill_id : 0,
      icon->mstCat ? icon->mstCat->skill_score_id : 0, unlockValue, coins + unlockValue, coins);
  if (unlockWindow) unlockWindow->Close();
}

void CatSkillUnlockWindow::Update() {
  const auto& chosen = CatSkillSelectWindow::UseCat;
  // The flag is tested first so that Prefs is written once and not on each frame. As it is stored,
  // baloon stays hidden in later runs even if UseCat is empty.
  if (chosen && chosen->state07 > 0 && !SaveSkillCatTap()) SetSaveSkillCatTap(true);
  if (baloon) baloon->SetActive(!SaveSkillCatTap());
}
