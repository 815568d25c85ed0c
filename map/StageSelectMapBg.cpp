/*
 * Picks the atlas and picture of a map page by its number, switches the loop marker on its page,
 * and names the two cloud sprites by the world being played.
 */
#include "map/StageSelectMapBg.h"

#include "map/WorldManager.h"

void StageSelectMapBg::SetSprite() {
  if (mapAtlasList.empty() || !sprite) return;
  const size_t atlas = bgNo >= SpriteChangeNum && mapAtlasList.size() > 1 ? 1 : 0;
  sprite->SetAtlas(mapAtlasList[atlas]);
  sprite->SetSpriteName(bgName + std::to_string(bgNo));
}

void StageSelectMapBg::Update() {
  // Pages 16, 32 and so on show the marker; 0 needs its own test because 0 % 16 is 0 too.
  if (stageOneSprite) stageOneSprite->gameObject()->SetActive(stageNo != 0 && stageNo % 16 == 0);
}

void StageSelectObjects::Start() {
  const char* first = "object_1_3";
  const char* second = "object_2_3";
  if (WorldManager::worldMode == WorldManager::Mode::Difficult) {
    first = "object_1_2";
    second = "object_2_2";
  } else if (WorldManager::worldMode == WorldManager::Mode::Normal) {
    first = "object_1";
    second = "object_2";
  }
  if (cloud1) cloud1->SetSpriteName(first);
  if (cloud2) cloud2->SetSpriteName(second);
}

void StageSelectObjects::Update() { lateInitFinish = true; }
