/*
 * Draws one map icon for its stage number and passes a tap on to the ready window. Init is rerun
 * when an icon gets a new stage number, so its steps undo much of what the previous stage left.
 * Their order matters: the picture step sets the hamster flags that the lock step uses for
 * tinting, and the lock step sets the unlock state that decides whether stars show. Stars come
 * from the list of the current world, where stage N is at index N - 1.
 */
#include "map/StageIcon.h"

#include <array>

#include "cage/CatAtlasList.h"
#include "map/StageMapManager.h"
#include "map/StageSelectManager.h"
#include "map/WorldManager.h"
#include "online/EventRankingManager.h"
#include "playerdata/SaveData.h"
#include "shell/LocalizationCustom.h"
#include "shell/MainManager.h"
#include "shell/TouchMessage.h"
#include "shops/BuyDiamondWindow.h"
#include "toolkit/objects/OptionalSlots.h"

namespace {

void SetX(ui::Sprite& sprite, float x, const engine::Vector3& reference) {
  sprite.transform().SetLocalPosition({x, reference.y, reference.z});
}

// The normal world's play-lock gates: 35, 60 and every 15th stage after 60.
bool GateStage(int32_t stage) { return stage == 35 || (stage >= 60 && (stage - 60) % 15 == 0); }

// Makes a reward or hamster picture square at its height.
void MakeSquare(ui::Sprite& sprite) { sprite.SetDimensions(sprite.height(), sprite.height()); }

}  // namespace

void StageIcon::Init() {
  InitStageIndex();
  InitLock();
  InitStar();
  InitStageOneIcon();
}

void StageIcon::ResetIcon() { InitStageIndex(); }

void StageIcon::Num4SetActive(bool active) { toolkit::SetShown(num4, active); }

void StageIcon::InitStageIndex() {
  // An icon beyond the world's last stage is hidden. When it is given a lower number later, the
  // next pass shows it again.
  if (stageIndex > WorldManager::GetStageTotal()) {
    gameObject()->SetActive(false);
    return;
  }
  gameObject()->SetActive(true);

  // Digits at the y and z of the units digit.
  if (num1) {
    const engine::Vector3 at = num1->transform().localPosition();
    const std::array<engine::Ref<ui::Sprite>, 4> digits{num1, num2, num3, num4};
    // A missing thousands digit is simply not drawn; the others keep their four-digit places.
    const int32_t shown = stageIndex < 10 ? 1 : stageIndex < 100 ? 2 : stageIndex < 1000 ? 3 : 4;
    // The row is the number of digits less one and the column counts from the units. Digits are 24
    // apart and centred: 137 puts the 7 at 24, the 3 at 0 and the 1 at -24.
    static constexpr float kX[4][4] = {{0}, {12, -12}, {24, 0, -24}, {36, 12, -12, -36}};
    int32_t value = stageIndex;
    for (int32_t i = 0; i < 4; ++i) {
      const engine::Ref<ui::Sprite>& digit = digits[static_cast<size_t>(i)];
      if (!digit) {
        // The value is still divided, so the following sprite gets its own digit and not the
        // missing one's.
        value /= 10;
        continue;
      }
      toolkit::SetShown(digit, i < shown);
      if (i < shown) {
        digit->SetSpriteName("num_" + std::to_string(value % 10));
        SetX(*digit, kX[shown - 1][i], at);
      }
      value /= 10;
    }
  }

  // Cleared first because a reused icon may have shown a hamster for its previous stage.
  catFlag = false;
  openFlag = false;
  SaveData* save = SaveData::instance.get();
  const bool hamsterHalf = MainManager::instance && MainManager::instance->catFlag;
  const WorldManager::Mode world = WorldManager::worldMode;
  // During the event this branch takes over in worlds other than the normal one, and it returns in
  // each case. A stage without a reward, or a reward list that is not there, leaves the picture as
  // it was.
  if (world != WorldManager::Mode::Normal && StageData::OldMapEventFlag()) {
    catNo = 1;
    const auto& reward = EventRankingManager::eventReward;
    if (!reward || !reward->EventRewardBeanList) return;
    for (const auto& entry : *reward->EventRewardBeanList) {
      // The entry's ptNeededEnd is compared with the stage number, and the first match is used.
      if (!entry || entry->ptNeededEnd != stageIndex) continue;
      treasureCategory = static_cast<shops::Category>(entry->presentCatId);
      treasureId = entry->presentId;
      treasureNum = entry->presentVolume;
      treasureFlag = true;
      if (sprite) {
        BuyDiamondWindow::SetSpriteName(*sprite, treasureCategory, treasureId, false);
        MakeSquare(*sprite);
      }
      if (treasureCategory == shops::Category::Cat) {
        if (sprite) {
          engine::Vector3 p = sprite->transform().localPosition();
          sprite->transform().SetLocalPosition({p.x, p.y, 100});
        }
        catFlag = true;
        catNo = entry->presentId;
        descriptionTextId = "396";
        if (save) {
          // Here owning the hamster at all is enough to open it; MarkHamster also looks at
          // state04.
          for (const Tbl_User_Item& cat : save->tbl_user_catList) {
            if (cat.item_id == catNo) openFlag = true;
          }
        }
      }
      return;
    }
    return;
  }

  const bool difficult = world == WorldManager::Mode::Difficult;
  // Difficult stages are listed in the hamster table under their number plus 2000, so stage 7 is
  // looked up as 2007.
  const int32_t stageNo = difficult ? stageIndex + 2000 : stageIndex;
  const Mst_Cat* kind = nullptr;
  if (save && hamsterHalf && (difficult || world == WorldManager::Mode::Normal)) {
    for (const Mst_Cat& cat : save->mst_catList) {
      if (cat.stage_no == stageNo) {
        kind = &cat;
        break;
      }
    }
  }
  // A stage with a hamster shows it in place of the numbered frame or the gate picture.
  if (kind != nullptr) {
    MarkHamster(kind->image_id, kind->description);
    return;
  }
  if (world != WorldManager::Mode::Normal || !sprite) return;
  // The frames are pictures of the common atlas, which the app manager's atlas list holds.
  if (const CatAtlasList* atlases = CatAtlasList::OfMainManager(); atlases != nullptr && atlases->normalSprite) {
    sprite->SetAtlas(atlases->normalSprite->atlas());
  }
  if (GateStage(stageIndex)) {
    sprite->SetSpriteName("frame_6_stage_lock");
    sprite->MakePixelPerfect();
  } else {
    sprite->SetSpriteName("frame_6_" + std::to_string(imageIndex));
    // The size is set outright because a reused icon may still have the size of a gate picture.
    sprite->SetDimensions(110, 120);
  }
}

void StageIcon::MarkHamster(int32_t imageId, const std::string& description) {
  catFlag = true;
  catNo = imageId;
  descriptionTextId = description;
  if (SaveData* save = SaveData::instance.get()) {
    for (const Tbl_User_Item& cat : save->tbl_user_catList) {
      // An owned hamster counts as open unless its state04 is between 1 and 99: 0 and 100 open it,
      // 50 does not. One that stays closed is drawn black by InitLock.
      if (cat.item_id == imageId && (cat.state04 <= 0 || cat.state04 > 99)) openFlag = true;
    }
  }
  if (!sprite) return;
  BuyDiamondWindow::SetSpriteName(*sprite, shops::Category::Cat, catNo, false);
  const engine::Vector3 p = sprite->transform().localPosition();
  sprite->transform().SetLocalPosition({p.x, p.y, p.z + 100});
  MakeSquare(*sprite);
}

void StageIcon::InitLock() {
  const std::vector<int32_t>* stars = WorldManager::GetStageStars();
  const size_t count = stars ? stars->size() : 0;
  // Reset first, so black from an earlier locked stage does not stay on an open one.
  if (sprite) sprite->SetColor(engine::Color::white());
  const int32_t previous = stageIndex - 2;
  // A stage opens when the one before it has at least one star. For stage 5 that is index 3, which
  // holds stage 4. Stage 1 is open without any, and a missing or short list counts as no stars.
  unlockFlag_ = stageIndex == 1 ||
                (previous >= 0 && static_cast<size_t>(previous) < count && (*stars)[static_cast<size_t>(previous)] > 0);
  const int32_t own = stageIndex - 1;
  clearFlag = own >= 0 && static_cast<size_t>(own) < count && (*stars)[static_cast<size_t>(own)] > 0;

  TouchMessage* click = GetComponent<TouchMessage>();
  if (unlockFlag_) {
    toolkit::SetShown(lockIcon, false);
    if (click) {
      click->SetEnabled(true);
      click->onClickFlag = true;
      // An empty relay gets an entry first, since the next lines write to index 0. Further entries
      // are left alone.
      if (click->sendObjects.empty()) click->sendObjects.emplace_back();
      click->sendObjects[0].sendObject = gameObject();
      click->sendObjects[0].methodName = "LoadStage";
    }
  } else {
    toolkit::SetShown(lockIcon, true);
    if (sprite) sprite->SetColor(engine::Color::black());
    // This overrides the digits shown by InitStageIndex, which is why the lock step has to come
    // after it.
    for (const auto& digit : {num1, num2, num3, num4}) toolkit::SetShown(digit, false);
    if (click) {
      click->SetEnabled(false);
      click->onClickFlag = false;
    }
  }
  // Comes last so that it overrides the white of an open stage: a hamster not yet open stays a
  // black shape even where the stage can be played. Stage 1 is exempt.
  if (catFlag && !openFlag && stageIndex != 1 && sprite) sprite->SetColor(engine::Color::black());
}

void StageIcon::InitStar() {
  const std::vector<int32_t>* stars = WorldManager::GetStageStars();
  const int32_t own = stageIndex - 1;
  starTotal_ = stars && own >= 0 && static_cast<size_t>(own) < stars->size() ? (*stars)[static_cast<size_t>(own)] : 0;
  const std::array<engine::Ref<ui::Sprite>, 3> list{star1, star2, star3};
  for (int32_t k = 1; k <= 3; ++k) {
    const engine::Ref<ui::Sprite>& star = list[static_cast<size_t>(k - 1)];
    if (!star) continue;
    toolkit::SetShown(star, unlockFlag_);
    // Earned stars are filled from the first one on: with a total of 2, the first two get star_1
    // and the third gets star_2.
    if (unlockFlag_) star->SetSpriteName(starTotal_ >= k ? "star_1" : "star_2");
  }
}

// The normal map repeats its layout every 400 stages, and the first two icons of a repeat stand
// elsewhere than stages 1 and 2. Stage 401 goes to StageOnePosition and 402 to StageTwoPosition.
// The exact tests for 1 and 2 must come first, because those numbers also match the remainder
// tests. Other icons keep their place.
void StageIcon::InitStageOneIcon() {
  if (WorldManager::worldMode != WorldManager::Mode::Normal) return;
  engine::Transform& t = transform();
  if (stageIndex == 2) {
    t.SetLocalPosition(StageTwoPositionDefault);
  } else if (stageIndex == 1) {
    t.SetLocalPosition(StageOnePositionDefault);
  } else if (stageIndex % 400 == 2) {
    t.SetLocalPosition(StageTwoPosition);
  } else if (stageIndex % 400 == 1) {
    t.SetLocalPosition(StageOnePosition);
  }
}

void StageIcon::LoadStage() {
  // The flag is static and so shared by all icons: once one tap has set it, a tap on another icon
  // ends here too.
  if (StageSelectManager::ReadyActive) return;
  StageSelectManager::ReadyActive = true;
  if (stageSelectManager) stageSelectManager->OpenReadyWindow(this, nullptr);
}

void StageIcon::SetStageData() {
  WorldManager::SetStageNumber(stageIndex);
  if (stageSelectManager && stageSelectManager->playAnalyticsButton) {
    stageSelectManager->playAnalyticsButton->label = "StageSelect_" + WorldManager::GetStageName() + "_" +
                                                     std::to_string(stageIndex);
  }
  if (stageMapManager) {
    // This is the icon's position within its parent, not in the world.
    const engine::Vector3 p = transform().localPosition();
    stageMapManager->MoveCatIconPoint(p.x, p.y, p.z);
  }
}

std::string StageIcon::GetDescriptionText() {
  // With an id the text is looked up on each call, so it follows a change of language, and the
  // result is kept in descriptionText. Without an id that stored text is returned as it is.
  if (descriptionTextId.empty()) return descriptionText;
  descriptionText = LocalizationCustom::Get(descriptionTextId, LocalizationCustom::LocalizeType::Normal);
  return descriptionText;
}

const engine::MessageTable& StageIcon::Messages() const {
  static const engine::MessageTable table(
      {{"LoadStage", &StageIcon::LoadStage}, {"Init", &StageIcon::Init}, {"ResetIcon", &StageIcon::ResetIcon}},
      Component::Messages());
  return table;
}
