#pragma once
// The controller of the map scene "StageSelect000", the hub between the cage and the puzzle.
// When the scene starts it resets the per-play flags, chooses the page group of the current
// world, loads the map picture scene on top, chooses the current stage on the first visit of a
// world and prepares the play lock; each frame it refreshes the play-lock window, honours a
// request from another scene to open the ready window on arrival and records whether a ready
// window is open.
//
// The ready window (StageSelectManagerReady.cpp) shows the stage, its best stars, its treasure or
// hamster and five booster slots: owned boosters are free, others are reserved against the
// diamonds when tapped and bought when play is pressed. The play lock (StageSelectManagerLock.cpp)
// gates the normal world in ranges of stages.
//
// Its statics are how other scenes talk to the map. ReadyActive tells whether a ready window (or
// one of its companions) is open: the map clears it when the scene wakes and recomputes it at the
// end of every frame's step; a stage-icon tap or an event-window button sets it as it opens its
// window, and both refuse to open while it is set.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "map/Heart.h"
#include "map/NoLifeWindow.h"
#include "map/StageIcon.h"
#include "map/StageItem.h"
#include "puzzle/stages/UserStage.h"
#include "puzzle/board/BlockType.h"
#include "services/analytics/AnalyticsButton.h"
#include "shell/Header.h"
#include "shell/MessageWindow.h"
#include "shops/BuyCheckWindow.h"
#include "shops/BuyDiamondButton.h"
#include "shops/BuyDiamondWindow.h"
#include "ui/Label.h"
#include "ui/Sprite.h"


class UnlockManager;

class StageSelectManager : public engine::Component {
 public:
  using ItemType = BuyDiamondButton::ItemType;

  static inline bool ReadyActive = false;
  static inline bool ReadyWindowStartOpen = false;
  static inline bool StageEventFlag = false;
  static inline bool firstFlag = true;
  static inline bool eventFirstFlag = true;
  static inline bool difficultFirstFlag = true;
  static inline BlockType ItemDefaultUseNo = BlockType::Total;

  static constexpr int32_t UNLOCK_CAGE = 2;
  static constexpr int32_t UNLOCK_BOMB_BLOCK = 7;
  static constexpr int32_t UNLOCK_CROSS_BLOCK = 12;
  static constexpr int32_t UNLOCK_RAINBOW_BLOCK = 17;
  static constexpr int32_t UNLOCK_MOVE_PLUS = 99999999;
  static constexpr int32_t UNLOCK_SLOW_BLOCK = 999999;
  static constexpr int32_t difficultUnlockStage = 999998;
  static constexpr int32_t eventUnlockStage = 999997;

  // ---- scene references
  engine::Ref<MessageWindow> readyWindow;
  std::vector<engine::Ref<engine::GameObject>> readyWindowList;
  engine::Ref<NoLifeWindow> noLifeWindow;
  engine::Ref<Heart> heart;
  engine::Ref<engine::GameObject> nextWorldButton;
  engine::Ref<engine::GameObject> prevWorldButton;
  engine::Ref<engine::GameObject> animeFilter;
  engine::Ref<UnlockManager> unlockManager;  // the notice of what a newly opened stage brings
  engine::Ref<ui::Label> stageStarNum;
  engine::Ref<ui::Sprite> rankingStarSprite;
  engine::Ref<engine::GameObject> tapJoyObject;
  engine::Ref<Quill::Android::Analytics::AnalyticsButton> playAnalyticsButton;
  engine::Ref<BuyDiamondButton> lifePointBuyButton;
  engine::Ref<StageIcon> targetStageIcon;  // the current stage's icon (set by the map view)
  engine::Ref<StageIcon> stageIcon;        // the icon of a newly opened stage (set by the map view)

  // ---- ready window
  engine::Ref<StageItem> rainbowBlock, bombBlock, crossBlock, movePlus, slowBlock;
  std::vector<engine::Ref<ui::Sprite>> readyStars;
  engine::Ref<ui::Label> stageNumLabel;
  engine::Ref<ui::Label> itemHelpLabel;
  ItemType currentItemType = ItemType::Max;
  engine::Ref<engine::GameObject> treasureWindow;
  engine::Ref<ui::Sprite> treasureItem;
  engine::Ref<ui::Label> treasureNum;
  engine::Ref<engine::GameObject> treasureCheck;
  engine::Ref<engine::GameObject> descriptionWindow;
  engine::Ref<ui::Label> descriptionLabel;
  engine::Ref<ui::Sprite> catSprite;
  engine::Ref<engine::GameObject> playButton;
  engine::Ref<BuyCheckWindow> buyCheckWindow;
  // The header bar; its diamondDummy holds the diamonds reserved for chosen boosters.
  engine::Ref<Header> header;

  // ---- play lock
  engine::Ref<engine::GameObject> playLock;
  engine::Ref<MessageWindow> playLockWindow;
  engine::Ref<MessageWindow> playLockTextWindow;
  engine::Ref<engine::GameObject> unlockDiamondObject, unlockStarObject, unlockStrokeObject, unlockFacebookObject;
  engine::Ref<ui::Label> playLockTitleLabel;
  engine::Ref<ui::Label> unlockTimeTitleLabel, unlockTimeLabel;
  engine::Ref<ui::Label> unlockDiamondTitleLabel, unlockDiamondLabel;
  engine::Ref<ui::Label> unlockStarTitleLabel, unlockStarLabel;
  engine::Ref<ui::Label> unlockStrokeTitleLabel, unlockStrokeLabel;
  engine::Ref<ui::Label> buyLockStagePriceLabel;
  engine::Ref<engine::GameObject> unlockDiamondSaleAnime;
  engine::Ref<engine::GameObject> buyLockStageButton;  // the store unlock's touch collider
  engine::Ref<engine::GameObject> playButtonCollider;
  engine::Ref<BuyDiamondWindow> diamondItemInfoWindow;
  engine::Ref<engine::GameObject> diamondShopWindow;
  bool unlockTimeFlag = true;
  bool unlockFacebookFlag = false;
  int32_t stageMin = 0, stageMax = 0, totalStarNum = 0, needStarNum = 0, unlockStrokeTarget = 0;
  bool playLockTimerflg = false;
  std::vector<int32_t> unlockstrokeNum;

  // The strokes the next stroke unlock needs after `unlockStroke` of them.
  static int32_t StrokeTarget(int32_t unlockStroke);
  // A booster is locked in the normal world while the next stage to play lies below its lock stage.
  static bool LockedByStage(int32_t lockStage);

  StageSelectManager();

  // ---- world buttons and scene bindings
  void SetNextWorld();
  void SetPrevWorld();
  void SetDifficultWorld();
  void SetSundayWorld();
  void SetMondayWorld();
  void SetTuesdayWorld();
  void SetWednesdayWorld();
  void SetThursdayWorld();
  void SetFridayWorld();
  void SetEvent1World();
  void SetEventMap();
  void SetNormalMap();
  void SetCameraTargetIcon(const std::string& index);
  void PlayEndlessEvent();
  void OpenLifePointBuyWindow();
  void ClosePlayerStage();
  void SetScoreSuccess(const std::string& result);
  void InitLife() {}

  // ---- ready window
  void OpenReadyWindow(StageIcon* icon, UserStage* userStage);
  void UseItem(const std::string& itemName);
  void Play();
  void PlayStage();
  void SetNextStageReadyWindow();
  bool MovePlusCheck(const StageItem& stageItem) const;
  void checkItemLock(StageItem& stageItem, int32_t unlockStageNum, int32_t itemNum, BlockType itemNo);

  // ---- play lock
  void InitPlayLock();
  void UpdatePlayLock();
  void StageUnlockStarButton();
  void StageUnlockStrokeButton();
  void StageUnlockTimeButton();
  void StageUnlockDiamondButton();
  void StageUnlockFacebookButton() {}

  void Awake() override;
  void Start() override;
  void Update() override;
  const engine::MessageTable& Messages() const override;

  static void ResetStatics();

 private:
  struct Booster {
    engine::Ref<StageItem> StageSelectManager::*slot;
    BlockType type;
    int32_t lockStage;
  };
  static const std::array<Booster, 5>& Boosters();
  const Booster* FindBooster(BlockType type) const;
  bool BoosterLocked(const Booster& booster) const;
  static int32_t Owned(BlockType type);
  // The diamonds reserved for chosen boosters (none without a header bar).
  int32_t Reserved() const { return header ? header->diamondDummy : 0; }
  void ShowNotEnough(shops::CurrencyType currency);
  void OpenLifeWindowWhenShown();
  void SwitchWorld(bool clearColliders);
  void InitStageIcon();
  void InitStageMap(int32_t group);
  void StartDragCamera();
  // The input filter stands while the map view plays the next stage's opening.
  void InitNextStageMotion();
  // The star total of the current world.
  void InitStageStarNum();
  void ApplyPlayLock(int32_t stage, bool userStage);
  void FillPlayLockWindow();
};
