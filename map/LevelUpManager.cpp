/*
 * Awards a level when the star total reaches the next threshold, and runs the windows that
 * announce it. LevelUp checks the conditions and hands over to Create, which fills in the texts,
 * pays the reward and raises the level; showing the window is left to Open. CheckUnlock then looks
 * for an unlock entry for the level reached and opens a second window for it.
 */
#include "map/LevelUpManager.h"

#include "map/WorldManager.h"
#include "playerdata/SaveData.h"
#include "shell/LocalizationCustom.h"
#include "shell/MainManager.h"

void LevelUpManager::LevelUp() {
  SaveData* save = SaveData::instance.get();
  // Once levelUp is set, further calls stop here, so the same reward isn't paid twice. One call
  // raises the level by one, however many stars there are.
  if (save == nullptr || save->levelMax || !save->nextLevel || levelUp) return;
  if (WorldManager::getStageStarsNumAll() < save->nextLevel->star) return;
  save->LoadLevel();
  levelUp = true;
  Create();
}

void LevelUpManager::Create() {
  // Needs a live save record, which LevelUp has already checked. The texts and the reward are read
  // before the level is raised: at level 4 the label shows 4 → 5.
  SaveData& save = *SaveData::instance;
  SaveData::Data& data = save.data;
  if (levelText) levelText->SetText(std::to_string(data.level) + "\u3000→\u3000" + std::to_string(data.level + 1));
  if (save.nextLevel) {
    const Mst_Level& next = *save.nextLevel;
    if (itemNumText) itemNumText->SetText("x " + std::to_string(next.item_num));
    if (next.item_type == 2) {
      if (itemSprite) itemSprite->SetSpriteName("coin");
      data.coinNum += next.item_num;
    } else if (next.item_type == 1) {
      if (itemSprite) itemSprite->SetSpriteName("diamond");
      data.diamondPoint += next.item_num;
    }
    // Tops lives up to five but never takes any away: 3 becomes 5, while 7 stays 7.
    if (data.chancePoint <= 4) data.chancePoint = 5;
    save.Save();
  } else {
    if (itemNumText) itemNumText->SetText("x 0");
    if (itemSprite) itemSprite->gameObject()->SetActive(false);
  }
  data.level += 1;
  // Loaded again because data.level has just changed.
  save.LoadLevel();
}

void LevelUpManager::Open() {
  if (activeFalsePanel) activeFalsePanel->SetActive(true);
  if (levelUpWindow) levelUpWindow->Open();
  if (MainManager::instance) MainManager::instance->PlaySound(MainManager::SoundType::LevelUp);
}

void LevelUpManager::Close() {
  if (levelUpWindow) levelUpWindow->Close();
}

// Separate from Close, which leaves the panel switched on.
void LevelUpManager::Finish() {
  if (activeFalsePanel) activeFalsePanel->SetActive(false);
}

void LevelUpManager::CheckUnlock() {
  SaveData::Data* data = SaveData::LiveData();
  if (data == nullptr || data->newUser != 1) return;
  if (!MainManager::instance || !MainManager::instance->catFlag) return;
  const LevelUnlock* entry = nullptr;
  for (const LevelUnlock& unlock : levelUnlockList) {
    // The first entry for exactly this level that isn't marked delete_ wins; later ones for the
    // same level are ignored.
    if (!unlock.delete_ && unlock.level == data->level) {
      entry = &unlock;
      break;
    }
  }
  if (entry == nullptr) return;
  using Type = LocalizationCustom::LocalizeType;
  if (levelUpUnlockWindow) levelUpUnlockWindow->SetText(LocalizationCustom::Get(entry->text, Type::Normal));
  // The entry holds a text key, not a sprite name, so the picture comes from the text table. An
  // empty result hides the sprite below.
  const std::string sprite = entry->spriteName.empty() ? "" : LocalizationCustom::Get(entry->spriteName, Type::Normal);
  if (unlockItemSprite) {
    if (sprite.empty()) {
      unlockItemSprite->SetAlpha(0);
    } else {
      unlockItemSprite->SetSpriteName(sprite);
      unlockItemSprite->MakePixelPerfect();
    }
  }
  if (entry->dispObject) entry->dispObject->SetActive(true);
  if (entry->sendObject) {
    entry->sendObject->SendMessage(entry->methodName, entry->stringParam,
                                   engine::SendMessageOptions::DontRequireReceiver);
  }
  if (levelUpUnlockWindow) levelUpUnlockWindow->Open();
  // Drops whatever the level-up window still had listed in closeFinishMethodList now that the
  // unlock window is opened. The early returns above leave that list as it was.
  if (levelUpWindow) levelUpWindow->closeFinishMethodList.clear();
}

const engine::MessageTable& LevelUpManager::Messages() const {
  static const engine::MessageTable table({{"LevelUp", &LevelUpManager::LevelUp},
                                           {"Open", &LevelUpManager::Open},
                                           {"Close", &LevelUpManager::Close},
                                           {"Finish", &LevelUpManager::Finish},
                                           {"CheckUnlock", &LevelUpManager::CheckUnlock}},
                                          Component::Messages());
  return table;
}
