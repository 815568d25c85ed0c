#pragma once
// One hamster on screen: a picture that plays frame animations, walks about inside walls and
// follows a table of 28 motions, each with its frame timing, duration, follow-up motion and
// per-frame step. The same component serves as a cage hamster, a list icon (frames only), a
// picture moved by other code (moveIconFlag) and a hamster driven by other scenes. It also carries
// what the save record needs: the cage membership and full-love checks and the run's stroke, meal
// and full-love counters.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/media/Animator.h"
#include "engine/media/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Camera.h"
#include "playerdata/SaveData.h"
#include "shops/AchieveManager.h"
#include "playerdata/SaveRows.h"
#include "toolkit/basic/EnumMembers.h"
#include "ui/Panel.h"
#include "ui/Sprite.h"

class BuyDiamondButton;
class CageManager;
class FurnitureManager;
class TrainingLevelManager;
class WheelManager;

class CatManager : public engine::Component {
 public:
  // ---- motions
  enum class MotionType : int32_t {
    Stroke = 0,
    Eat,
    WakeUp,
    StrokeStomach,
    DrinkWater,
    Stroll,
    Angry,
    TouchWalk,
    TouchRun,
    SeeToy,
    ChaseToy,
    Hurdle,
    FatAngry,
    FatNone,
    FatWalk,
    Wheel,
    GiveUp,
    House,
    Slide,
    Swing,
    Medicine,
    Catch,
    None,
    Look,
    Walk,
    Run,
    Sleep,
    Scratch,
    Max = 28,
    RandomType = 29,
  };
  using MoveStep = void (CatManager::*)();

  // One row of the motion table: frame timing, duration, what follows and the per-frame step.
  struct Motion {
    std::string motionName;
    float changeTime = 0;                          // seconds each frame is shown
    float motionTime = 0;                          // seconds before the end of the motion is handled
    bool motionTimeRandom = false;                 // each start lengthens the time by up to RandomMotionTimeRatio
    bool loop = false;                             // frames repeat; otherwise the last frame is held
    MotionType nextMotionType = MotionType::None;  // RandomType: the next motion is chosen
    std::vector<std::string> spriteNameList;       // frame suffixes after "hamster_" + kind
    MoveStep MoveAction = nullptr;                 // per-frame step while the motion runs; may be empty
    engine::Ref<engine::Animator> animator;        // the animated model's animator for the motion
  };

  static constexpr const char* ImageName = "hamster_";
  static constexpr int32_t CatMax = 52;
  static constexpr float RandomMotionTimeRatio = 0.5f;
  static constexpr float WallX = 240, WallY = 400, WallYTopGap = 100, BabyWallYTopGapPlus = 16;
  static constexpr float MaxSpeedX = 25, MaxSpeedY = 25, MinSpeedX = 25, MinSpeedY = 25;
  static constexpr float DistanceRun = 300;
  static constexpr int32_t LookNum = 4;
  static constexpr float DepthMax = 100, CageHeight = 800;
  static constexpr float bedOutDisplacePosX = 100, bedOutDisplacePosY = -30;
  static constexpr float WheelDisPos = -60;
  static constexpr float SlideDisPosX = -235.7f, SlideDisPosY = -62;
  static constexpr float HurdleDisPosX = -155;
  static constexpr float SwingDisPos = -60;
  static constexpr int32_t WalkVelocityMultiple = 1, RunVelocityMultiple = 4;
  static constexpr float CatchLimit = 0.5f;
  static constexpr int32_t FatMaxCount = 5;
  static constexpr float FatWaklSpeed = 50;
  static constexpr float HeartTime = 0.8f, HeartMoveY = 20, HeartAlphaInit = 1.2f, HeartAlphaMinus = 0.5f;
  static constexpr float EatSoundSpan = 0.6f;
  static constexpr float CoinExpOffsetX = 30, CoinExpOffsetY = 60;
  static constexpr float DrinkWaterDisplacePosX = 70, DrinkWaterDisplacePosY = -110;
  static constexpr float WheelOffsetY = 40;
  static constexpr float ToyDisplacePosX = 30, ToyDisplacePosY = 50;
  static constexpr float SlideStartOffsetX = 140, SlideStartOffsetY = -40;
  static constexpr float SlideAngryDisPosY = -40;
  static constexpr float SwingStartOffsetX = 0, SwingStartOffsetY = 0;
  static constexpr int32_t DrinkWaterPercentage = 50, HurdlePercentage = 50, WheelPercentage = 50, ToyPercentage = 50,
                           SlidePercentage = 50, SwingPercentage = 50;
  static constexpr float WheelGiveUpPower = 40;
  static constexpr float FeelingExpAndCoinOffsetX = 30, FeelingExpAndCoinOffsetY = 60, MedicineRotZ = 8;

  // ---- scene settings
  engine::Ref<CageManager> cageManager;  // empty outside the cage
  engine::Ref<ui::Panel> panel;
  engine::Ref<ui::Sprite> catSprite;
  engine::Ref<ui::Sprite> heartSprite;
  engine::Ref<ui::Sprite> fukidasiSprite;
  engine::Ref<ui::Sprite> feelingSprite;
  engine::Ref<engine::BoxCollider> boxCollider;
  engine::Ref<engine::Camera> camera;
  engine::Ref<engine::GameObject> catScale;               // the sized object; the hamster's own when empty
  bool iconFlag = false;                                  // a picture in a list: frames only
  bool moveIconFlag = false;                              // placed, sized and animated by other code
  bool posStopFlag = false;                               // position frozen, no activities
  bool animationFlag = false;                             // the animated model runs frames itself
  engine::Ref<engine::GameObject> animationScaleObject;   // animated model: its x-scale sign faces
  engine::Ref<engine::GameObject> animationNormalObject;  // animated model: never mirrored
  float WallYUnderGap = 100;
  bool nonWall = false;

  // ---- love
  int32_t strokeLoveNum = 10000;
  int32_t eatLoveNum = 500;
  int32_t thisStrokeNum = 0;
  int32_t thisEatNum = 0;
  bool loveMax = false;

  // ---- motion state
  MotionType motionType = MotionType::None;
  int32_t spriteIndex = 0;
  float motionTime = 0;
  float motionTimer = 0;
  float motionDeltaTimer = 0;
  float prevMotionTimer = 0;
  float changeTimer = 0;
  engine::Vector3 velocity;
  int32_t catNo = 3;
  int32_t identityNo = 3;
  float Scale = 1;
  bool catchFlag = false;
  bool bedSleepFlag = false;
  bool toyFlag = false;
  bool toySeeFlag = false;
  bool hurdleFlag = false;
  bool drinkWaterFlag = false;
  bool wheelFlag = false;
  bool fatFlag = false;
  int32_t fatCount = 0;
  bool slideFlag = false;
  bool swingFlag = false;
  float catPosZ = 0;
  float catScaleX = 0;
  float catDefaultScaleX = 0;
  engine::Vector3 pos, scl, beforePos;
  bool animeFlag = true;
  float wallX = 0, wallY = 0, wallYTopGap = 0, wallYUnderGap = 0;
  float catScaleHalf = 0;
  float count = 0;  // long-press timer

  // ---- care, wishes and furniture (scene settings and state)
  engine::Ref<TrainingLevelManager> trainingLevelManager;
  engine::Ref<ui::Sprite> exclamationSprite;
  engine::Ref<engine::GameObject> exclamationTweenPosition;
  engine::Ref<BuyDiamondButton> medicineButton;  // opens the medicine's purchase window
  engine::Ref<ui::Sprite> medicineSprite;
  engine::Ref<engine::GameObject> medicineTween;  // carries the medicine's position tween
  engine::Ref<engine::ParticleSystem> medicineParticle;
  engine::Ref<engine::Animator> hurdleAnimator;
  bool heartFlag = false;
  float heartTimer = 0;
  float percentage = 0;
  SaveData::FeelingType feelingType = SaveData::FeelingType::None;
  int32_t slideMotionindex = 0;
  float slideMotionTimer = 0;
  float hurdleAnimInfo = 0;  // normalised time of the hurdle jump

  CatManager();
  // Copies for Instantiate; defined where the cage controller is known.
  CatManager(const CatManager& other);

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  const engine::MessageTable& Messages() const override;

  // Binds the actor to an owned hamster row (kind, copy, size); with change also the kind's
  // atlas. An absent row or a kind without a master row changes nothing.
  void SetCat(const std::optional<Tbl_User_Item>& row, bool change);
  float scale() const { return Scale; }
  void scale(float value);
  engine::GameObject* CatScale();
  std::vector<Motion>& CatMotion() { return catMotion; }
  const std::vector<Motion>& CatMotion() const { return catMotion; }
  void SetDefaultScale();
  void ChangeAtlas(int32_t catNo, int32_t identityNo);
  void ChangeMotion(MotionType type);
  void ChangeMotion();  // the current motion again from its start
  void ChangeMotionRandom();
  void ChangeMotionNext();
  void ChangeInfo(int32_t strokeNum, int32_t eatNum, int32_t needStrokeNum, int32_t needEatNum);
  void SetDirection(float velX);
  void SetDirection(bool right);
  void SetTouchVelocity(const engine::Vector3& target, bool checkLoveMax);
  void InitWall();
  void InitWall(float wallX, float wallY, float wallYTopGap, float wallYUnderGap);
  void CheckCollisionWall();
  bool ChangeCatCage();
  bool ChangeCatCage(const std::optional<Tbl_User_Item>& row);
  static std::string GetImageName(int32_t catNo, int32_t imageNo);
  float GetScaleGap();
  void SetItemPos(const engine::Vector3& move);
  bool CheckDoubleTouchCome() const;
  static bool CheckCollisionRect(const engine::Vector2& pos1, const engine::Vector2& size1, const engine::Vector2& pos2,
                                 const engine::Vector2& size2);
  // Busy motions start no furniture activity and do not answer a call.
  static bool IsBusyMotion(MotionType type);
  // Ends a hold: full opacity, standing (FatNone when fat).
  void InitStationary();
  // The picture faces right (mirrored).
  bool FacingRight() const;
  // The name of the frame shown now, "" without a frame.
  std::string CurrentSpriteName() const;
  // Shows the current motion on the animated model's animators; nothing here.
  virtual void ChangeAnimator() {}

  // ---- touch and care
  void TouchEventDown();
  void TouchEventMove();
  void TouchEventStationary();
  void TouchEventUp();
  void SetStroke();
  void CancelStationary();
  void SetStationary();
  bool CheckCatchAll();
  bool CheckCatSelectWindowOpen();
  void HeartTweenStart();
  void HeartTweenEnd();
  void CheckLove();
  static float CheckLoveFillAmount(int32_t strokeNum, int32_t eatNum, int32_t catNo, int32_t identityNo,
                                   int32_t needStroke, int32_t needEat);
  void CheckAchieve(const std::optional<AchieveManager::Achieve>& entry);
  bool CheckEat();
  bool CheckFat();

  // ---- wishes, illness and medicine
  void UpdateFeeling();
  SaveData::FeelingType GetFeelingType();
  void CheckFeelingExp(SaveData::FeelingType type);
  bool CheckDisease();
  bool CheckHaveItem(SaveData::FeelingType wish, FurnitureManager* piece, int32_t category);
  void UseMedicine();
  void SetMedicineAnime();
  void EndMedicineAnime();
  // Shop hints left in this run.
  static inline int32_t CheckHaveItemCount = 2;
  static inline const engine::Vector3 StartMedicinePos{100, 100, 0};
  static inline const engine::Vector3 EndMedicinePos{70, 70, 0};

  // ---- furniture activities
  bool CheckDrinkWater();
  bool CheckHurdle();
  bool CheckWheel();
  bool CheckDangleToy();
  bool CheckSlide();
  bool CheckSwing();
  void SetWheel(WheelManager* wheel, bool gameFlag);
  void SetGiveUp(WheelManager* wheel);
  void SetToy(const engine::Vector3& position);
  void SetTouchVelocityToy(const engine::Vector3& position);
  void SetExclamationLabel(bool disp);
  void PlayHurdleAnimation();
  void InitHurdle();
  void InitSlide();
  int32_t CheckDrinkWaterCat();
  bool CheckHurdleCat();
  bool CheckWheelCat();
  bool CheckSwingCat();
  bool CheckSlideCat();
  bool CheckToyCat();
  CatManager* CheckSeeToyCat();

 protected:
  // ---- per-frame steps installed by the motions
  void UpdateMotionTime();
  void UpdateWalkRun();
  void UpdateLook();
  void UpdateMotion();
  void SetRandomVelocity(int32_t multiple);
  void UpdateEat();
  void UpdateDrinkWater();
  void EnterFatWalk();
  void UpdateHouse();
  void UpdateHeart();
  void UpdateHurdle();
  void UpdateSlide();
  void UpdateCarry();

 private:
  void BuildMotionTable();
  void SetMoveAction();
  void UpdateMove();
  void RedrawFrame();
  void SetCatAlpha(float alpha);
  void ToggleFacing();
  static MotionType RandomFreeMotion();
  // The shared gate of every furniture activity: a free motion, a cage, the piece shown and not
  // dragged, the touch rectangles overlapping and the 50 % draw.
  bool ActivityGate(FurnitureManager* piece, int32_t percentage);
  bool TryActivities();
  void LeaveBed();
  void GiveCareReward();
  void Angry();
  std::vector<CatManager*> ActiveCats();
  engine::Vector2 TouchSize() const;

  std::vector<Motion> catMotion;
  bool started_ = false;

 public:
  // Strokes and meals summed over the owned hamster rows and the number of hamsters at full
  // love; recomputed when the save record loads the hamster rows.
  static inline int32_t StrokeNum = 0;
  static inline int32_t EatNum = 0;
  static inline int32_t LoveMaxNum = 0;

  // True when the hamster rows of the save record place copy identityNo of kind catNo in cage
  // cageNo (use_flag = cageNo).
  static bool CheckCageCat(int32_t cageNo, int32_t catNo, int32_t identityNo);
  // Full love: enough meals and enough strokes (the kind and copy are not looked at).
  static bool CheckLoveMax(int32_t strokeNum, int32_t eatNum, int32_t catNo, int32_t identityNo,
                           int32_t loveNeedStrokeNum, int32_t loveNeedEatNum);

  // Clears the counters (registered as a world reset).
  static void ResetStatics();
};

HAMSTER_ENUM(CatManager::MotionType, Stroke, Eat, WakeUp, StrokeStomach, DrinkWater, Stroll, Angry, TouchWalk, TouchRun,
             SeeToy, ChaseToy, Hurdle, FatAngry, FatNone, FatWalk, Wheel, GiveUp, House, Slide, Swing, Medicine, Catch,
             None, Look, Walk, Run, Sleep, Scratch, Max, RandomType)
