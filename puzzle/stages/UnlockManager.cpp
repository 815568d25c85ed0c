/*
 * Announces newly available things in one shared window, and for boosters also hands them out. The
 * checks look at the world mode and stage number, decide whether a notice is due and pass its
 * texts to OpenUnlockWindow, which fills the widgets and opens the window. The icon travels in one
 * of two ways: as a sprite name, or drawn beforehand by BuyDiamondWindow with an empty name passed
 * on. Since all notices share the icon and the stroke button, each path must set what an earlier
 * one may have changed.
 */
#include "puzzle/stages/UnlockManager.h"

#include <string>

#include "cage/CatSelectWindow.h"
#include "map/StageSelectManager.h"
#include "map/WorldManager.h"
#include "playerdata/SaveData.h"
#include "puzzle/board/BlockType.h"
#include "puzzle/stages/StageModeManager.h"
#include "shell/LocalizationCustom.h"
#include "shell/LocalizedText.h"
#include "shell/MainManager.h"
#include "shell/SceneManager2.h"
#include "shops/BuyDiamondWindow.h"

namespace {

using Localize = LocalizationCustom::LocalizeType;

// One booster notice of a stage that has just opened.
struct BoosterNotice {
  int32_t stage;
  // A pointer to member, so one loop can raise a different counter for each row.
  int32_t SaveData::Data::*grant;
  BlockType defaultBooster;
  const char* sprite;
  const char* title;
  const char* text;
};

constexpr BoosterNotice kBoosterNotices[] = {
    {7, &SaveData::Data::bombPoint, BlockType::Bomb, "block_16_1", "440", "441"},
    {12, &SaveData::Data::crossPoint, BlockType::CrossRelease, "block_14_1", "442", "443"},
    {17, &SaveData::Data::rainbowPoint, BlockType::SameColorRelease, "block_19_1", "438", "439"},
};

}  // namespace

void UnlockManager::OpenUnlockWindow(const std::string& spriteName, const std::string& itemName,
                                     const std::string& powerText, int32_t maxLine) {
  // An empty name keeps the icon as it is; UnlockCat relies on this, having drawn the hamster
  // before the call.
  if (ui::Sprite* icon = unlockItemSprite.get(); icon != nullptr && !spriteName.empty())
    icon->SetSpriteName(spriteName);
  if (ui::Label* title = unlockItemName.get()) title->SetText(itemName);
  if (ui::Label* description = unlockPowerText.get()) {
    description->SetText(powerText);
    description->SetMaxLineCount(maxLine);
    description->SetWidth(kDescriptionWidth);
  }
  MessageWindow* window = unlockWindow.get();
  if (window == nullptr) return;
  // A notice asked for while one shows starts the window again with the new content.
  if (window->openFlag()) {
    // Hides the inner window object if there is one, otherwise the component's own object, and
    // clears the flag so that Open meets a window that reads as closed.
    if (engine::GameObject* shown = window->window ? window->window.get() : window->gameObject())
      shown->SetActive(false);
    window->SetOpenFlag(false);
  }
  window->Open();
}

// Each call on a booster stage adds one more booster, so it must run once per opened stage. Stage
// 17, for example, raises rainbowPoint by one and makes SameColorRelease the default.
void UnlockManager::CheckUnlockItem() {
  const WorldManager::Mode mode = WorldManager::worldMode;
  if (mode != WorldManager::Mode::Normal && mode != WorldManager::Mode::Difficult) return;
  SaveData* save = SaveData::instance.get();
  if (save == nullptr) return;
  const int32_t stage = WorldManager::GetStageNumber();
  if (stage == 2) {
    const MainManager* manager = MainManager::instance.get();
    // Without a MainManager the hamsters count as enabled.
    const bool cats = manager == nullptr || manager->catFlag;
    if (mode != WorldManager::Mode::Normal || !cats || save->data.cageStartFlag) return;
    OpenUnlockWindow("cat_face", LocalizedText("448"), LocalizedText("449"), 1);
    save->Save();
    return;
  }
  for (const BoosterNotice& notice : kBoosterNotices) {
    if (notice.stage != stage) continue;
    ++(save->data.*notice.grant);
    StageSelectManager::ItemDefaultUseNo = notice.defaultBooster;
    OpenUnlockWindow(notice.sprite, LocalizedText(notice.title), LocalizedText(notice.text),
                     LocalizationCustom::Japanese(Localize::Normal) ? 1 : 2);
    // Saved after the counter was raised, so the stored data includes the grant.
    save->Save();
    return;
  }
}

void UnlockManager::ChangeUnlockItemSpriteAtlas(int32_t catNo) {
  ui::Sprite* icon = unlockItemSprite.get();
  if (icon == nullptr) return;
  BuyDiamondWindow::SetSpriteName(*icon, shops::Category::Cat, catNo, false);
  // Only z changes, to -500; x and y keep their place.
  engine::Vector3 p = icon->transform().localPosition();
  p.z = -500;
  icon->transform().SetLocalPosition(p);
}

void UnlockManager::UnlockCat(int32_t catNo) {
  if (engine::GameObject* button = strokeButton.get()) button->SetActive(true);
  ChangeUnlockItemSpriteAtlas(catNo);
  OpenUnlockWindow("", LocalizedText("450"), LocalizedText("451"), 2);
}

void UnlockManager::CheckUnlockCat() {
  if (WorldManager::worldMode != WorldManager::Mode::Normal) return;
  std::optional<Mst_Cat> cat;
  StageModeManager::InitMstCat(cat, WorldManager::GetStageNumber());
  SaveData* save = SaveData::instance.get();
  ORMAccess* access = save != nullptr ? save->SaveDatabase() : nullptr;
  // A stage without a hamster leaves cat empty, and then there is nothing to announce. Otherwise
  // image_id serves both as the item looked up in the database and as the icon number.
  if (!cat || access == nullptr) return;
  if (access->GetDataItemOne(static_cast<int32_t>(ORMAccess::CategoryType::Cat), cat->image_id, 0)) {
    UnlockCat(cat->image_id);
  }
}

void UnlockManager::UnlockAchieve(shops::Category category, int32_t itemId, int32_t /*itemNum*/) {
  std::string sprite;
  if (ui::Sprite* icon = unlockItemSprite.get())
    sprite = BuyDiamondWindow::SetSpriteName(*icon, category, itemId, false);
  // UnlockCat may have left this button on, and a reward notice does not lead to the cage.
  if (engine::GameObject* button = strokeButton.get()) button->SetActive(false);
  OpenUnlockWindow(sprite, LocalizedText("452"), LocalizedText("453"), 1);
}

void UnlockManager::GoCage() {
  // Set before the scene change; the flag is static, so it outlives the scene that is left.
  CatSelectWindow::CatSelectOpenFlag = true;
  SceneManager2::Load("Cage");
}

const engine::MessageTable& UnlockManager::Messages() const {
  static const engine::MessageTable table({{"CheckUnlockItem", &UnlockManager::CheckUnlockItem},
                                           {"CheckUnlockCat", &UnlockManager::CheckUnlockCat},
                                           {"GoCage", &UnlockManager::GoCage},
                                           {"UnlockCat", &UnlockManager::UnlockCat}});
  return table;
}
