#pragma once
// The hamster list window of the cage: every hamster kind, each owned copy as an icon with its
// marks and each kind not yet owned as a locked silhouette. A tap puts a hamster into the shown
// cage or takes it out (in the playground: shows or hides a dressable model), a locked kind tells
// where it is won or offers it for sale; the window also remembers which kinds are new.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "cage/CatManager.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "playerdata/MasterRows.h"
#include "playerdata/SaveRows.h"
#include "shell/MessageWindow.h"
#include "ui/Label.h"
#include "ui/Panel.h"
#include "ui/Sprite.h"

class BuyDiamondButton;
class CageManager;
class CatSelectWindow;
class CatSkillSelectWindow;
class CatSkillUnlockWindow;
class CouplingCheckWindow;

// One entry of the list.
class CatIcon : public engine::Component {
 public:
  CatIcon();
  // Copies for Instantiate; defined where the referenced types are complete.
  CatIcon(const CatIcon& other);

  engine::Ref<CatManager> catManager;  // draws the hamster in icon mode
  std::optional<Tbl_User_Item> item;   // none for a locked kind
  std::optional<Mst_Cat> mstCat;
  int32_t useFlag = -1;
  engine::Ref<ui::Sprite> checkSprite, heartSprite, lockSprite, babySprite, loveSprite, newSprite;
  engine::Ref<ui::Sprite> iconSprite;
  engine::Ref<ui::Label> nameLabel;
  engine::Vector3 defaultHeartScale = engine::Vector3::one();
  engine::Ref<CageManager> cageManager;
  engine::Ref<CatSelectWindow> catSelectWindow;
  engine::Ref<engine::Component> dragContents;
  bool pressed = false;
  // Skill-list icons.
  engine::Ref<CatSkillSelectWindow> catSkillSelectWindow;
  engine::Ref<CatSkillUnlockWindow> catSkillUnlockWindow;
  bool skill = false;  // the skill template: keeps the drag-scroll hook on
  engine::Ref<ui::Label> skillNormalLabel, skillScoreLabel;
  engine::Ref<engine::GameObject> skillRestTimeObject;
  engine::Ref<ui::Label> skillRestTimeLabel;
  engine::Ref<ui::Sprite> skillLockSprite;
  engine::Ref<engine::GameObject> skillLockObject;
  engine::Ref<ui::Sprite> loveMeterSprite;
  engine::Ref<ui::Label> loveMaxLabel;
  engine::Ref<engine::GameObject> baloon;

  void Start() override;
  void Update() override;
  const engine::MessageTable& Messages() const override;

  void SelectCat();
  void SetNewSprite();
  // The finger on the icon: held long enough, the hamster's status window opens.
  void OnPress(bool pressed);
  // A tap in breeding mode: a grown hamster joins the pair or leaves it.
  void ChooseForCoupling();
  // A tap on a skill-list icon: an unlocked skill becomes the skill hamster, a locked one is offered.
  void SelectCatSkill();
  // Each frame on a skill-list icon: lock, hint, skill texts and cool-down.
  void UpdateSkill();
  bool Locked() const { return !item; }
  bool Baby() const;
};

class CatSelectWindow : public engine::Component {
 public:
  CatSelectWindow();
  // Copies for Instantiate; defined where the referenced types are complete.
  CatSelectWindow(const CatSelectWindow& other);

  static constexpr int32_t Row = 3;
  static constexpr float DistanceX = 130, DistanceY = 130;
  static constexpr float ScaleX = 100, ScaleY = 100;
  static constexpr int32_t DesLimit = 3;
  static constexpr int32_t MixOkLevel = 3;
  static constexpr float BabyCatScaleMin = 0.5f;
  static constexpr float BabyCatScaleDistance = 0.1f;
  static constexpr int32_t BabyCatScaleMaxNum = 5;
  static constexpr float SpecialBabyCatScaleMin = 0.8f;
  // Kinds whose babies are at least SpecialBabyCatScaleMin of full size.
  static inline const std::vector<int32_t> smallCatNoList{5, 10, 22, 25, 26, 31, 33, 36, 39, 42, 43, 44, 51, 52};
  // The most babies a player can keep, whatever capacity is bought.
  static constexpr int32_t BabyCatHardLimit = 30;

  // A kind that only breeding gives, with its chance in per mille.
  struct MixCat {
    int32_t catNo = 0;
    int32_t percentage = 0;
  };
  static constexpr float StartX = -130;
  static constexpr const char* SortTypeKey = "SortTypeKey";
  static constexpr const char* CatSelectDesKey = "CatSelectDesKey";
  static constexpr const char* SaveNewHamsterKey = "SaveNewHamsterKey_Fix1";

  // ---- statics
  static inline bool CatSelectOpenFlag = false;
  static inline std::vector<int32_t> newFlagList;

  // ---- scene settings
  engine::Ref<CatIcon> catIconBase;
  engine::Ref<ui::Panel> catDraggablePanel;
  engine::Ref<engine::GameObject> dragFillter;
  engine::Ref<MessageWindow> catSelectWindow;
  engine::Ref<ui::Label> titleLabel, desLabel;
  engine::Ref<engine::GameObject> sortButton, babyButton, babyBackButton, newFilterBuff;
  engine::Ref<engine::GameObject> catBuyButton, catBuyButtonObject;
  std::string catBuyProductId;  // the store product of the store offer ("cat" + kind)
  engine::Ref<ui::Label> valueLabel;
  engine::Ref<BuyDiamondButton> diamondButton;
  engine::Ref<ui::Label> diamondValueLavel;
  engine::Ref<CageManager> cageManager;
  engine::Ref<ui::Label> menuCouplingTitle, menuCouplingDes, menuCouplingUpperLimit, menuAchieveTitle, menuAchieveDes,
      menuCatSelectTitle, menuCatSelectDes, menuCatMaxUpTitle, menuCatMaxUpDes, menuHelpTitle, menuHelpDes;

  // ---- state
  std::vector<engine::Ref<CatIcon>> catIconList;
  ui::ClipRegion defaultClipRange;
  bool normalOpen = true;
  float specialDistance = 150;
  float heartTimer = 0;
  float heartTime = 4;
  float sclAmplitude = 0.1f;
  engine::Vector3 heartScale;
  int32_t openCouplingReserve = 0, openNormalReserve = 0;
  bool catselectOpenInit = true;
  float startY = 0;

  // ---- breeding
  bool couplingFlag = false;                            // breeding mode
  std::array<engine::Ref<CatIcon>, 2> couplingCatList;  // the pair: 0 left, 1 right
  engine::Ref<engine::GameObject> coupleInfo, catLeftObject, catRightObject;
  engine::Ref<CatManager> catLeftIcon, catRightIcon;
  engine::Ref<ui::Label> catLeftName, catRightName;
  engine::Ref<engine::GameObject> couplingButton;
  engine::Ref<ui::Label> couplingLabel;
  engine::Ref<CouplingCheckWindow> couplingCheckWindow;
  engine::Ref<BuyDiamondButton> button;  // the baby capacity offer
  bool born = false;

  void Start() override;
  void Update() override;
  const engine::MessageTable& Messages() const override;

  void Open();
  void TouchSortButton();
  void CloseCouplingAndOpenNormal();
  void OpenNormalReserve();
  void OpenCouplingReserve();
  void OpenCoupling();
  CatIcon* GetCatIcon(int32_t catNo, int32_t identityNo);
  void SetDesLabel();
  void SetCheckMark();
  void CheckNewSprite();
  void ReloadScene();
  void SortIcon(int32_t type);
  void SetCouplingFlag(bool flag);
  // ---- breeding
  void CloseNormalAndOpenCoupling();
  // True when the babies fill the capacity (then its offer or the hard-limit notice opens).
  bool CheckBabyCapacity();
  void AddCouplingCatArray(CatIcon* icon);
  void RemoveCouplingCatArray(CatIcon* icon);
  // Refills the pair from breeding rows; true when a pair is breeding or done.
  bool CheckCoupling();
  void OpenCouplingDes();
  void StartCoupling();
  void FinishCoupling();
  // Ends every breeding wait at once (the paid shortening's success).
  void BuySuccessCoupling();
  // The mixed kind a birth gives, -1 for a parent's kind.
  static int32_t CheckNewCat();
  // The size of a newborn copy of a kind: 1 for its first copy, else a baby size.
  static float BabyScale(int32_t catNo, int32_t identityNo);

  static bool CheckNewHamster();
  static int32_t SortType();
  static void SetSortType(int32_t value);
  static bool CatSelectDesFlag();
  // The stored new-hamster flags ("" without a save record); built from the list on first read.
  std::string GetNewFlagString();
  void SetNewFlag(int32_t index);
  void SaveNewFlag(int32_t index);

  static void ResetStatics();

 private:
  void CreateIcons();
  void CheckAddCatIconList(const std::optional<Tbl_User_Item>& row, int32_t catNo, bool owned);
  void SortPositionIcon(const std::vector<CatIcon*>& order);
  void SetNewFilterBuff();
  void FillMenuLabels();
  void ShowPairSide(int32_t side, CatIcon* icon);
  void UpdateCoupling();
};
