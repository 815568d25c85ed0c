#pragma once
// One stage button on the map: the stage number in digit sprites, the frame picture (or the
// hamster or event reward the stage gives), a lock while the stage is closed and up to three
// stars once it is open. A tap on an open icon opens the ready window of its stage.

#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "shops/ShopEnums.h"
#include "ui/Sprite.h"

class StageSelectManager;
class StageMapManager;

class StageIcon : public engine::Component {
 public:
  engine::Ref<StageSelectManager> stageSelectManager;
  engine::Ref<StageMapManager> stageMapManager;
  engine::Ref<engine::GameObject> dragCamera;  // the map's draggable camera (drags on the icon scroll the map)
  int32_t stageIndex = 0;
  int32_t imageIndex = 1;
  engine::Ref<ui::Sprite> num1, num2, num3, num4;
  engine::Ref<ui::Sprite> sprite;
  bool catFlag = false;
  bool openFlag = false;
  bool treasureFlag = false;
  std::string descriptionText;
  std::string descriptionTextId;
  int32_t catNo = 1;
  shops::Category treasureCategory = shops::Category::None;
  int32_t treasureId = 0;
  int32_t treasureNum = 0;
  engine::Ref<ui::Sprite> lockIcon;
  engine::Ref<ui::Sprite> star1, star2, star3;

  static constexpr engine::Vector3 StageOnePositionDefault{-49, -401, 0};
  static constexpr engine::Vector3 StageTwoPositionDefault{88, -357, 0};
  static constexpr engine::Vector3 StageOnePosition{227, -519, 0};
  static constexpr engine::Vector3 StageTwoPosition{116, -414, 0};

  bool unlockFlag() const { return unlockFlag_; }
  bool clearFlag = false;
  int32_t starTotal() const { return starTotal_; }

  // Number and picture, lock, stars and first-stage position.
  void Init();
  // Number and picture only.
  void ResetIcon();
  // The tap: opens the ready window of this stage unless one is open or opening.
  void LoadStage();
  // Makes the stage current, names the play button's analytics label and walks the map hamster
  // to the icon (called by the ready window as it opens for this icon).
  void SetStageData();
  std::string GetDescriptionText();
  void Num4SetActive(bool active);

  const engine::MessageTable& Messages() const override;

 private:
  void InitStageIndex();
  void InitLock();
  void InitStar();
  void InitStageOneIcon();
  void MarkHamster(int32_t imageId, const std::string& description);

  bool unlockFlag_ = false;
  int32_t starTotal_ = 0;
};
