#pragma once
// The controller of the scene "Cage" (also the dress-up playground while DressUpScene is set):
// the twelve hamster places made from a template and filled from the shown cage, putting hamsters
// in and out, capacities and their offers, the draw order of hamsters and furniture by height, the
// floor limit without a banner advert, the stroke badge, the furniture redrawn after the shop, the
// scene's small windows, the touch gating every cage touch asks first, the calls of a double tap,
// the pick-up callbacks of the movable pieces, and the droppings.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "cage/CatManager.h"
#include "cage/HelpManager.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/media/Animator.h"
#include "engine/media/AnimatorController.h"
#include "engine/media/ParticleSystem.h"
#include "playerdata/SaveRows.h"
#include "shell/MessageWindow.h"
#include "ui/Label.h"
#include "ui/Panel.h"
#include "ui/ScrollView.h"
#include "ui/Sprite.h"

class BedManager;
class BowlManager;
class CatSelectWindow;
class CatStatusWindow;
class DecorationManager;
class DressUpWindow;
class DustManager;
class EmptyCollision;
class FurnitureManager;
class HamsterAnimation;
class NameInputWindow;
class StationaryMove;
class SwingManager;
class TrainingLevelManager;
class UnlockManager;
class WheelManager;

class CageManager : public engine::Component {
 public:
  CageManager();
  // Copies for Instantiate; defined where the referenced types are complete.
  CageManager(const CageManager& other);

  static constexpr int32_t CreateCatMax = 12;
  static constexpr int32_t DifficultStage = 2001;
  static constexpr float WallYUnderCap = -100.0f;
  static constexpr float StrokeNumStartClearlyDispTime = 0.5f;
  static constexpr float StrokeNumDispTime = 2.5f;
  static constexpr float StrokeNumClearlyDispTime = 2.0f;
  static constexpr const char* CatTutorialFlagKey = "CatTutorialFlagKey";
  static constexpr const char* DressUpTutorialFlagKey = "DressTutorialFlagKey";
  static constexpr const char* MixTutorialFlagKey = "MixTutorialFlagKey";
  // The droppings' floor: the middle of the cage between the hub's button columns (the gacha and
  // album buttons on the left, the side buttons on the right), so every dropping can be tapped.
  static constexpr int32_t DustMaxX = 100, DustMaxY = 200, DustLen = 32, DustNumMin = 5, DustNumMax = 8;
  static constexpr float DustTime = 9000.0f;
  static constexpr float FirstWallPaperAlphaSpeed = 1.0f;
  static constexpr int32_t tutorialDefaultDepth = 0;

  // One entry of the draw order: an object's local position and its drawing panel.
  struct CatObject {
    engine::Vector3 pos;
    engine::Ref<ui::Panel> panel;
  };

  // ---- statics (they outlive the scene)
  static inline int32_t catNum = 0;
  static inline bool TiredFirst = true;
  static inline bool DressUpScene = false;
  static inline bool DressUpScenePrev = false;
  static inline bool DressTutorialFinishFlag = false;
  static inline int32_t MixTutorialIndex = 0;
  static inline bool MixTutorialStart = false;

  // ---- scene settings
  int32_t cageNo = 0;               // hamster rows with this use_flag live in this cage
  engine::Ref<CatManager> catBase;  // the template hamster
  engine::Ref<CatSelectWindow> catSelectWindow;
  engine::Ref<CatStatusWindow> catStatusWindow;
  engine::Ref<engine::Camera> catCamera;
  engine::Ref<BowlManager> bowl;
  engine::Ref<BedManager> bed;
  engine::Ref<FurnitureManager> pool, hurdle, toy, slide;
  std::vector<engine::Ref<FurnitureManager>> ground, backGround, fence;
  engine::Ref<WheelManager> wheel;
  engine::Ref<SwingManager> swing;
  engine::Ref<DecorationManager> decorationManager;
  engine::Ref<EmptyCollision> emptyCollision;
  std::shared_ptr<const engine::AnimatorController> hurdleAnimator;  // the hurdle jump animation
  std::vector<engine::Ref<engine::ParticleSystem>> addParticleList;  // stamina refill by strokes
  engine::Ref<engine::GameObject> furniturShopWindow;                // the furniture shop (spelled so)
  engine::Ref<TrainingLevelManager> trainingLevelManager;
  engine::Ref<MessageWindow> catOverWindow, menuWindow, userTiredWindow, userTiredMaxWindow, dressUpWindow;
  engine::Ref<engine::GameObject> stageSelectButton;
  engine::Ref<engine::GameObject> catOverText;  // the hamster-over window's text object
  engine::Ref<engine::GameObject> catBuyButtonObject, catSelectButtonObject;
  engine::Ref<ui::Label> catSelectButtonLabel;
  engine::Ref<ui::Label> buyLifeLabel, dressUpLabel;
  engine::Ref<engine::GameObject> dressUpLock, dressGachaLock;
  engine::Ref<ui::Sprite> strokeNumSprite;
  engine::Ref<ui::Label> strokeNumLabel;
  engine::Ref<engine::GameObject> rouletteButton;
  engine::Ref<engine::GameObject> bannerAdBalance;  // the banner balance object; none: the step skips
  bool bannerAdBalanceSuccess = false;              // set by the balance once it has moved its objects
  std::vector<engine::Ref<engine::GameObject>> dressUpSceneObjectList, nomalCageObjectList;
  std::vector<engine::Ref<HamsterAnimation>> hamsterAnimationList;
  engine::Ref<UnlockManager> unlockManager;
  engine::Ref<HelpManager> dressHelpManager, catHelpManager;
  engine::Ref<NameInputWindow> nameInputWindow;  // the player's naming
  engine::Ref<DustManager> dustManagerBase;

  // ---- first-play tutorial (scene settings and state)
  enum class FingerIndex : int32_t {
    Default = -1,
    OpenCatSelect = 0,
    SelectCat,
    CloseCatSelect,
    ClickStageButton,
    OpenShopWindow,
    SelectBowlTab,
    ClickUseButton,
    CloseShopWindow,
    ClickBowl,
    StrokeCat,
    ClickDust,
    Max
  };
  bool tutorialFlag = false;          // the pointer runs in this scene
  bool trainingTutorialFlag = false;  // the care half (bowl and droppings) runs
  int32_t fingerIndex = -1;
  engine::Ref<ui::Sprite> finger;
  engine::Ref<engine::GameObject> tutorialMessage;
  engine::Ref<ui::Label> tutorialLabel;
  engine::Ref<engine::GameObject> tutorialFillter;  // the dimming behind the pointer (spelled so)
  engine::Ref<engine::GameObject> trainingLevelWindow;
  engine::Ref<engine::BoxCollider> furnitureShopButtonCollider;
  engine::Ref<ui::ScrollView> catDraggablePanel, shopDraggablePanel, shopTabDraggablePanel;
  engine::Ref<engine::GameObject> nameInputMessageWindowPanel;
  std::vector<engine::Ref<ui::Panel>> tutorialBackPanelList;  // per step, the panel pointed at
  engine::Ref<ui::Panel> tutorialPanel;
  std::vector<engine::Vector3> fingerPos;
  std::vector<float> fingerRot;
  static inline const std::vector<std::string> tutorialMessageKeyList = {"611", "612", "",    "613", "614", "615",
                                                                         "616", "",    "617", "618", "619"};
  engine::Ref<engine::GameObject> firstWallPaper;
  engine::Ref<ui::Panel> firstWallPaperPanel;
  engine::Ref<ui::Sprite> firstSprite;
  bool firstWallPaperAnime = false;
  float firstWallPaperAlpha = 1;

  // ---- breeding tutorial (scene settings)
  struct TutorialState {
    engine::Vector3 fingerPos;
    engine::Vector3 fingerRot;
    engine::Vector3 messagePos;
  };
  engine::Ref<engine::GameObject> mixFinger;
  engine::Ref<engine::GameObject> mixBreathMove;                          // the pointer's moving parent
  engine::Ref<engine::GameObject> mixDefaultFingerTranform;               // its home parent (spelled so)
  engine::Ref<engine::GameObject> buyDiamondWindow;                       // the diamond purchase window's popup
  std::vector<engine::Ref<engine::GameObject>> mixTutorialParentObjList;  // per step, the carrier or none
  std::vector<engine::Ref<engine::BoxCollider>> enableMagniList;          // off while the tutorial runs
  std::vector<engine::Ref<ui::Panel>> mixTutorialBackPanelList;
  engine::Ref<ui::Panel> mixTutorialPanel;
  std::vector<TutorialState> mixTutorialStateList;
  // The banner balance's offset of the objects it moved (zero until a balance moves them); the
  // tutorial pointers add it where they point at moved buttons, once bannerAdBalanceSuccess is set.
  engine::Vector3 bannerDifferencePos;

  // ---- dress-up tutorial (scene settings)
  engine::Ref<DressUpWindow> dressWindow;
  int32_t dressUpTabNo = 0;   // the tab the tutorial asks for
  int32_t dressUpItemNo = 0;  // the item position within it
  engine::Ref<engine::GameObject> dressFinger;
  engine::Ref<engine::GameObject> orgFingerParent;
  engine::Ref<engine::GameObject> dressTutorialMessage;
  engine::Ref<ui::Label> dressTutorialLabel;
  engine::Ref<ui::Panel> dressUpTutorialPanel;
  std::vector<engine::Vector3> fingerPosDress;
  std::vector<float> fingerRotDress;
  static inline const std::vector<std::string> dressMessageKeyList = {"659", "660", "",    "661",
                                                                      "662", "663", "664", "665"};

  // ---- state
  std::vector<engine::Ref<CatManager>> catList;
  float catScaleHalf = 0;
  int32_t catOverStageNo = 0;
  std::vector<engine::Ref<MessageWindow>> messageWindowList;
  float strokeNumDispTimer = 0;
  float strokeNumStartClearDsipTimer = 0;
  bool initBannerAdBalance = false;
  std::vector<engine::Ref<StationaryMove>> moveItemList;
  std::vector<engine::Ref<DustManager>> dustList;
  int32_t dustPosX1 = 0, dustPosY1 = 0, dustPosX2 = 0, dustPosY2 = 0;
  std::vector<CatObject> catObjectList;

  void Awake() override;
  void Start() override;
  void Update() override;
  const engine::MessageTable& Messages() const override;

  // ---- hamster places
  // The cached hamster rows of the save data whose use_flag is cageNo, in list order, at most
  // CreateCatMax; empty without save data.
  static std::vector<Tbl_User_Item> GetCageCats(int32_t cageNo);
  static std::vector<Tbl_User_Item> GetCageCatsShuffle(int32_t cageNo);
  std::vector<CatManager*> GetCatManagerList();
  engine::Vector3 GetRandomPosition();
  bool CheckCatCapacity(int32_t num);
  bool ChangeCatAtlas(int32_t catNo, int32_t identityNo, float scale);
  bool ChangeHamsterAnimation(int32_t catNo);
  void OpenCatMaxUp();
  void OpenCatMaxUpPlayground();
  bool CheckBedSleepCat();
  bool CheckHurdleCat();
  bool CheckSwingCat();
  void ChangeHurdleSprite();
  void ChangeSwingSprite();
  void PlayStrokeNum();

  // ---- windows
  void OpenCatSelectWindow();
  void OpenMenuWindow();
  void OpenCatStatusWindow(int32_t catNo, int32_t identityNo, float scale);
  void OpenCatOverWindow(const std::string& text, int32_t stageNo);
  void SetCatOverWindow(bool buttonActive);
  void DispCatOpenDescription(const std::string& text, bool catBuyButtonActive, int32_t stageNo);
  void BabyCatMaxOpenDescription(const std::string& text);
  void TapStageSelect();
  void OpenUserTiredWindow();
  void OpenUserTiredMaxWindow();
  void CheckTrainingLevel();
  void SetDressLock();
  void SetDressUpScene();
  void ChangeVolumehead();
  void ChangeVolumeclothes();
  void ChangeVolumeface();
  void DebugAchieveButton();
  void CreateBackground() {}
  void DebugCatButton() {}

  // ---- furniture
  void InitItem();
  void ChangeFurnitureSprite(int32_t category, int32_t itemId, int32_t oldItemId);
  static void ChangeItemDepth(FurnitureManager* piece);
  void InitFurnitureBannerAdBalance(FurnitureManager* piece);
  void InitCatBannerAdBalance(CatManager* hamster);
  void UpdateCatDepth();

  // ---- touch on the cage
  void DoubleTouch(const engine::Vector3& touchPos);
  bool CheckWindowOpen();
  bool CheckCatsCatch();
  bool CheckItemCatch();
  bool CheckEmptyCollisionCatch();
  void InitStationaryNotCat();
  void CatchBed(const engine::Vector3& move);
  void CatchWheel(const engine::Vector3& move);
  void CatchSwing(const engine::Vector3& move);
  void CatchToy(const engine::Vector3& position);
  void ThrowToy(const engine::Vector3& position);
  void StopToy(const engine::Vector3& position);

  // ---- droppings
  void InitDust();
  DustManager* CheckActiveDust();

  // ---- tutorials
  // At start: a first visit shows the first wallpaper or opens the cage help, or skips both (and
  // the first tutorial) for a player who already looks after hamsters; a player who has read the
  // help starts the pointer.
  void InitTutorial();
  void InitFinger();
  // The end of the cage help pages: the first naming, then the pointer.
  void EndPaper();
  void InitFirstWallPaper();
  void FirstWallPaperAmime();  // (spelled so) a tap on the first wallpaper
  void UpdateFirstWallPaper();
  void SetFinger(int32_t index);
  void SetFinger(const std::string& index);
  void UpdateTutorial();
  // The texts of the steps, read from the text table each time.
  std::vector<std::string> tutorialMessageList() const;
  // Steps reported by the scene.
  void CheckCatDisp();
  void HamsterStrokeTutorial();
  void ClickShopButton();
  void ClickShopUseButton();
  void ClickShopBowlTab(int32_t category);
  void CheckBowlDisp();
  void ClickBowl();
  static bool CatTutorialFlag();
  static void SetCatTutorialFlag(bool value);

  // ---- breeding tutorial: two first copies and level 3 start it; a bred second copy ends it
  void InitMixTutorial();
  void SetMixFinger(int32_t index);
  void SetMixFinger(const std::string& index);
  void UpdateMixTutorial();
  static bool MixTutorialFlag();
  static void SetMixTutorialFlag(bool value);
  // The dress-up tutorial's stored state "DressTutorialFlagKey" (default 0; -1 once finished).
  static int32_t DressUpTutorialFlag();
  // ---- dress-up tutorial: runs once the cage level unlocks dressing, ends with a chosen item
  void InitDressUpTutorial();
  void EndDressTutorial(int32_t no);
  void SetDressFingerTransform(int32_t index);
  void SetDressFingerTransform(const std::string& index);
  void UpdateDressTutorial();
  void DressFingerActiveFalse();
  // Kept for the callers that ask for a dress pointer step; the pointer follows the steps above.
  void SetDressFinger(int32_t /*index*/) {}
  void SetDressFinger(const std::string& /*index*/) {}
  void SetDressUpMessage(int32_t /*index*/) {}
  // The stored dress-up tutorial state "DressTutorialFlagKey": 0 running or waiting, -1 finished.
  static void SetDressUpTutorialFlag(int32_t value);
  bool TutorialFingerShown() const;

  static void ResetStatics();

 private:
  void CreateCat();
  // Puts the dress pointer at entry `index` of its table, under its home parent.
  void PlaceDressFinger(size_t index);
  // While the dress-up tutorial waits for its item: the pointer leads to the playground, the
  // dress-up window, the asked tab and the asked item.
  void UpdateDressGuide();
  bool BowlShown() const;
  // The step after the stroke: the bowl when it is placed, else the shop.
  void CareStep();
  void EndFirstTutorial();
  void SetShopScrolling(bool scrolls);
  void PlaceFingerOverDust();
  void ShowMixStep(int32_t index);
  void InitPlayground();
  void UpdateStrokeNum();
  void UpdateBannerAdBalance();
  void CarryUsers(const engine::Vector3& move, bool CatManager::*flag);
  bool AnyActiveWith(bool CatManager::*flag);
  CatManager* MakePlace(int32_t n);
};
