#pragma once
// The controller of a map picture scene ("StageMap1", "StageMapDifficult1", "StageMapOld"),
// loaded on top of "StageSelect000". It builds the pages of stage icons around the current stage,
// aims the map camera at it, recycles the background pieces as the camera moves (building the
// icon pack of a page reached by scrolling one icon at a time), plays the opening of the next
// stage after a first clear and places the player's hamster on the map.
//
// A page is 800 units high and holds 25 normal or 21 difficult stages; page p lies at y = p × 800
// from 0 at the bottom. The normal map repeats its `mapNum` page designs: page p uses design
// p mod mapNum in loop p div mapNum, and each loop adds 400 to the stage numbers.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/media/ParticleSystem.h"
#include "cage/CatManager.h"
#include "map/MoveMap.h"
#include "map/StageIconManager.h"
#include "map/StageIconPack.h"
#include "map/StageSelectMapBg.h"
#include "shell/TouchMove.h"
#include "ui/Panel.h"
#include "ui/Sprite.h"

class StageSelectManager;

class StageMapManager : public engine::Component {
 public:
  enum class Mode : int32_t { Normal = 0, Difficult = 1 };

  struct StageMap {
    Mode mode = Mode::Normal;
    std::string bgName;
    int32_t mapMax = 4;
    int32_t frameMax = 8;
    int32_t stageMax = 50;
    int32_t imageMax = 50;
    StageMap() = default;
    StageMap(Mode mode_, std::string bgName_, int32_t mapMax_, int32_t frameMax_, int32_t stageMax_, int32_t imageMax_)
        : mode(mode_),
          bgName(std::move(bgName_)),
          mapMax(mapMax_),
          frameMax(frameMax_),
          stageMax(stageMax_),
          imageMax(imageMax_) {}
  };

  static constexpr int32_t NormalStageNum = 25;
  static constexpr int32_t DifficultStageNum = 21;
  static constexpr float CloudOffsetY = -30.0f;
  static constexpr float CopyOffsetY = 560.0f;
  static constexpr float UpperOffsetY = 200.0f;
  static constexpr float PageHeight = 800.0f;

  static inline engine::Ref<StageSelectManager> stageSelectManager;
  static inline bool autoNextStageOpen = false;
  static std::vector<StageMap>& StageMapList();
  static inline int32_t CurrentMode = 0;
  // The row of CurrentMode, or none.
  static const StageMap* CurrentStageMap();
  static void SetNextStageMotion() { autoNextStageOpen = true; }

  // ---- the start-up's numbers (tests read them as tables)
  // The highest page shown for a normal star list of `stagesWithResult` entries and a normal
  // table of `stageTotal` stages.
  static int32_t LimitStageNo(int32_t stagesWithResult, int32_t stageTotal);
  // The first page built around stage `stage` (at most `limitStageNo`).
  static int32_t FirstPage(int32_t stage, int32_t limitStageNo);
  // The camera y aiming at stage `stage` whose icon stands at `iconY` (already scaled): the loop
  // offset in the normal world, the page offset and clamp in the others.
  static float NormalCameraY(float iconY, int32_t stage, int32_t mapNum);
  static float DifficultCameraY(float iconY, int32_t stage, int32_t mapNum);

  // ---- scene settings
  engine::Ref<TouchMove> touchMove;
  engine::Ref<ui::Panel> oldDraggablePanel;
  engine::Ref<engine::GameObject> oldDragUpper;
  engine::Ref<StageIconManager> stageIconManager;
  engine::Ref<engine::ParticleSystem> stageParticle;
  engine::Ref<CatManager> catIcon;
  int32_t mapNo = 0;
  int32_t mapNum = 0;
  engine::Ref<engine::GameObject> bgCamera;
  engine::Ref<engine::GameObject> draggableCamera;
  std::vector<engine::Ref<StageSelectMapBg>> stageSelectMapBgList;
  engine::Ref<StageIconPack> stageIconCreaterBase;
  engine::Ref<ui::Sprite> underSprite;
  engine::Ref<ui::Sprite> cloudSprite;
  engine::Ref<StageIconPack> difficultIconPack;
  std::vector<engine::Ref<engine::GameObject>> fingerList;
  engine::Ref<MoveMap> moveMap;

  // ---- run time
  std::vector<engine::Ref<StageIconPack>> stageIconParentList;  // one built pack per design
  std::vector<engine::Ref<StageIconPack>> stageIconPackAssets;  // the loaded page designs
  std::vector<bool> stageIconCreatedArray;
  int32_t curBgIndex = 0;
  int32_t curBgIndexOld = 0;
  engine::Vector3 pos;
  int32_t limitStageNo = 0;
  std::vector<engine::Ref<StageIcon>> oldStageIconList;
  float catScale = 0;

  void MoveCatIconPoint(float x, float y, float z);
  void PlayStageParticle();
  void StageIconPosSet(int32_t mapIndex, int32_t loopNum);
  void OldInitStageIcon();

  void Awake() override;
  void Start() override;
  void Update() override;
  const engine::MessageTable& Messages() const override;

  static void ResetStatics();

 private:
  bool Normal() const;
  float IconScaleX() const;
  float IconScaleY() const;
  int32_t CameraPage() const;
  StageIconPack* LoadDesign(int32_t design);
  void BuildPage(int32_t page);
  void BuildCreatorPack(int32_t page, bool backwards);
  void MovePiece(StageSelectMapBg& piece, int32_t page);
  void InitIcons();
  void InitCamera();
  // Sizes the drag's background to the map's real extent, from the view over its bottom (the
  // under picture, or stage 1's page) to the view over its top (the cloud over the last open page
  // of the normal world, the last page of the difficult one), so a drag stops where placing the
  // camera on a stage stops.
  void InitDragArea();
  void InitNextStageMotion();
  void InitCatIcon();
  void InitBackground();
  void RecyclePages();
  StageIcon* NextStageIcon() const;

  engine::Ref<engine::GameObject> assetHolder_;  // hidden parent of the loaded page designs
};
