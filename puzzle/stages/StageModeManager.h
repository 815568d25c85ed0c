#pragma once
// The controller of one puzzle stage, on the board it runs: the statics other scenes set before
// the stage scene loads (test play, user stage, events, the rival's data), the records the map
// fills, the move counter and what board creation writes into it; the stage's start, its
// per-frame order, moves, goal icons and pause (StageModeManagerPlay.cpp); clear and game-over
// detection with the clear bonus (StageModeManagerClear.cpp); the continue offer, the game over
// and leaving (StageModeManagerGameOver.cpp); the result with stars, records and server logs
// (StageModeManagerResult.cpp).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "cage/CatManager.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "playerdata/MasterRows.h"
#include "engine/media/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "shell/BreathMove.h"
#include "shell/CallMethod.h"
#include "shell/MessageWindow.h"
#include "shell/TouchMessage.h"
#include "map/LevelMeter.h"
#include "map/LevelUpManager.h"
#include "playerdata/DiamondShop.h"
#include "puzzle/board/Block.h"
#include "puzzle/stages/GameManager.h"
#include "puzzle/stages/StarManager.h"
#include "puzzle/stages/UnlockManager.h"
#include "shops/BuyCheckWindow.h"
#include "shops/BuyDiamondButton.h"
#include "ui/Label.h"
#include "ui/Panel.h"
#include "ui/Sprite.h"


class StageModeManager : public GameManager {
 public:
  // The treasure reward of the current stage; `category` holds a reward category number.
  struct StageTreasureItem {
    int32_t category = 0;
    int32_t itemId = 0;
    int32_t itemNum = 0;
  };
  // A hamster that may appear on a stage.
  struct SpecialCat {
    int32_t catNo = 0;
    bool continueCatFlag = false;
    int32_t stageNo = 0;
    int32_t percentage = 0;
  };

  static inline bool firstClearFlag = false;
  static inline bool TryFlag = false;
  static inline bool CreateFlag = false;
  static inline std::optional<std::string> Psid;
  static inline std::optional<std::string> ProducerName;
  static inline std::optional<StageTreasureItem> stageTreasureItem;
  static inline bool CurrentStageFreePlay = false;
  static inline bool AccumulationEventFlag = false;
  static inline bool WeeklyEvent = false;
  static inline bool BattleFlag = false;
  static inline bool GuildFlag = false;
  static inline int32_t EnemyScore = 10000;
  static inline int32_t EnemyId = 0;
  static inline std::string EnemyName;
  static inline int32_t EnemyCatNo = 1;
  static inline int32_t EnemyBedNo = 1;


  // ---- named constants
  static constexpr float FlowerMoveTime = 0.75f;
  static constexpr float FlowerScaleTime = 0.35f;
  static constexpr float FlowerScale = 2.0f;
  static constexpr const char* FlowerBoxNonName = "flower_box_1";
  static constexpr const char* FlowerBoxFullName = "flower_box_2";
  static constexpr const char* ColorFlowerBoxFullName = "flower_box_3";
  static constexpr int32_t SpecialCreateNum = 2;
  static constexpr int32_t PlusPoint = 3000;
  static constexpr float RecordTime = 60.0f;
  static constexpr float NewRecordDispDelay = 1.0f;
  static constexpr float RatioFrame = 15.0f;
  static constexpr int32_t SpotId = 1;
  static constexpr int32_t CountTime = 3;

  // ---- state of the play
  int32_t stageNo = 0;
  int32_t restTouchClear = 0;
  float playTime = 0;
  bool timeSwapStart = false;
  bool useLifeFlag = false;
  int32_t scoreStar1 = 0;  // the score goal (0: none)
  int32_t scoreStar2 = 0;  // the record's Star1
  int32_t scoreStar3 = 0;  // the record's Star2
  std::vector<engine::Ref<engine::GameObject>> missionList;
  std::vector<engine::Ref<engine::GameObject>> colorMissionList;
  std::vector<engine::Ref<engine::GameObject>> colorIcons;
  std::vector<engine::Ref<ui::Label>> colorRestLabels;
  std::vector<int32_t> colorRestTotals;
  std::vector<CallMethod> clearCallMethodList;  // sent when the result opens
  int32_t starTotal = 0;
  int32_t prevStarTotal = 0;

  // ---- the clear sequence
  bool clearFlowerAnimeFlag = false;
  bool clearFlowerAnimeActive = false;
  std::vector<engine::Ref<Block>> flowerList;
  bool clearAnimeFlag = false;
  bool clearLogoAnimeFlag = false;
  float ClearLogoAnimeTime = 0.8f;
  float clearLogoAnimeTimer = 0;
  bool clearLogoFlag = false;
  bool catEat = false;
  bool catExist = false;
  int32_t plusNum = 0;
  std::vector<engine::Ref<Block>> targetBlock;
  std::vector<engine::Ref<Block>> blockList;
  bool forcing = false;
  int32_t explosionNum = 3;

  // ---- game over, continue and leaving
  int32_t continueCount = 0;
  bool eventContinueFlag = false;
  bool continueAnimationFlag = false;
  bool gameOverAnimationFlag = false;
  bool gameOverStartFalg = false;
  bool gameOverItemGet = false;
  bool gameOver = false;
  bool retryFlag = false;
  bool appButtonFlag = false;

  // ---- the stage's new or special hamster
  std::optional<Mst_Cat> mst_cat;
  std::optional<Mst_Cat> mst_catContinue;
  bool specialCatFlag = false;
  bool continueSpecialCatFlag = false;
  bool continueSpecialCatWindowFlag = false;

  // ---- the result and its rewards
  int32_t scoreOrigin = 0;
  float recordChangeSpeed = 1.0f;
  float dispRecord = 0;
  bool recordAnimeFlag = false;
  float newRecordDispTimer = 0;
  std::optional<Mst_Stage_Coin> stageCoin;
  int32_t coinNum = 0;
  float furnitureBonus = 0;
  bool furnitureFlag = false;
  bool bonusScoreAnime = false;
  bool skillBonusScoreAnime = false;
  bool newCat = false;
  bool endFlag = false;
  bool getItem = false;
  int32_t adDispStage = 0;
  int32_t adNetwork = -1;
  int32_t adCmCoinNum = 0;
  bool adCmGet = false;
  bool battleWin = false;
  std::vector<engine::Ref<engine::GameObject>> resultEndButtonList;
  std::optional<Mst_Skill> mstSkillScore;  // the skill hamster's score skill

  // ---- the star gauge
  float star1Ratio = 0, star2Ratio = 0, star3Ratio = 1.0f;
  int32_t prevScore = 0;
  float dispRatio = 0;
  float ratioSpeed = 0;
  bool star1Tween = false, star2Tween = false, star3Tween = false;

  // ---- scales saved at start
  engine::Vector3 defaultScale, bonusDefaultScale, turnEndSpriteDefaultScale, gameOverSpriteDefaultScale;

  // ---- scene references: play
  engine::Ref<engine::GameObject> talkEvent;
  engine::Ref<engine::GameObject> missionWindow;
  engine::Ref<engine::GameObject> tutorial;
  engine::Ref<ui::Label> stageNumberText;
  std::vector<engine::Ref<TouchMessage>> backButtons;
  engine::Ref<ui::Label> restLifeLabel;
  engine::Ref<engine::GameObject> debug;
  engine::Ref<engine::GameObject> stageShareButton;
  engine::Ref<engine::GameObject> getCoinObject;
  engine::Ref<engine::GameObject> clearBlockA, clearBlockB, clearBlockC, plateIcon, enemyIcon, flowerIcon, ribbonIcon,
      loopPlateIcon, cloverIcon;
  engine::Ref<ui::Label> clearBlockARestLabel, clearBlockBRestLabel, clearBlockCRestLabel, plateRestLabel,
      enemyRestLabel, flowerRestLabel, ribbonRestLabel, loopPlateRestLabel, cloverRestLabel;
  engine::Ref<engine::GameObject> colorIconOriginal;  // children "Sprite" and "Label"
  engine::Ref<engine::GameObject> colorMission;
  engine::Ref<engine::GameObject> restScoreRoot;
  engine::Ref<ui::Label> restScoreLabel;
  engine::Ref<engine::GameObject> restScoreLabelMax;
  engine::Ref<ui::Label> restScoreLabelBig;
  float layoutWidth = 0, layoutLeftPos = 0, layoutTopPosY = 0, layoutDownPosY = 0;

  // ---- scene references: the clear sequence
  engine::Ref<ui::Sprite> flowerBox;
  engine::Ref<engine::GameObject> flowerBoxParticle;
  engine::Ref<engine::GameObject> catObject;
  engine::Ref<engine::GameObject> catClearLogo;
  engine::Ref<CatManager> catIcon;
  engine::Ref<engine::GameObject> clearCatObject;
  std::vector<engine::Ref<CatManager>> clearCatIconList;
  engine::Ref<ui::Label> plusScoreLabel;
  engine::Ref<engine::GameObject> scoreParticle;
  engine::Ref<ui::Sprite> turnEndSprite;
  engine::Ref<engine::GameObject> continueFillter;

  // ---- scene references: continue and game over
  engine::Ref<MessageWindow> continueWindow;
  engine::Ref<ui::Sprite> ticketPlusNumSprite;
  engine::Ref<ui::Label> restContinueLabel;
  engine::Ref<engine::GameObject> diamondValueObject;
  engine::Ref<ui::Label> onceLabel;
  engine::Ref<ui::Label> continueYesLabel;
  engine::Ref<ui::Label> continueNoLabel;
  engine::Ref<BuyDiamondButton> buyContinuButton;
  engine::Ref<engine::GameObject> continueSaleAnime;
  engine::Ref<ui::Sprite> continuePriceSprite;
  engine::Ref<ui::Label> continuePriceLabel;
  engine::Ref<BuyCheckWindow> buyCheckWindow;
  engine::Ref<ui::Sprite> gameOverSprite;
  engine::Ref<engine::GameObject> appButton;
  engine::Ref<engine::GameObject> facebookButton;
  engine::Ref<TouchMessage> createResultWindowBackButton;
  engine::Ref<BuyDiamondButton> lifeBuyButton;
  engine::Ref<MessageWindow> specialCatWindow;

  // ---- scene references: the result
  engine::Ref<UnlockManager> unlockManager;
  engine::Ref<LevelUpManager> levelUpManager;
  engine::Ref<LevelMeter> levelMeter;
  engine::Ref<MessageWindow> lastStageClearWindow;
  engine::Ref<MessageWindow> newRecordWindow;
  engine::Ref<ui::Sprite> newRecordSprite;
  engine::Ref<ui::Label> newRecordLabel;
  engine::Ref<ui::Label> recordLabel;
  engine::Ref<ui::Label> bestRecordLabel;
  engine::Ref<ui::Label> getCoinLabel;
  engine::Ref<ui::Label> bonusScoreLabel;
  engine::Ref<StarManager> starManager;
  engine::Ref<engine::GameObject> starGauge;
  engine::Ref<ui::Sprite> starGaugeSprite;
  engine::Ref<engine::GameObject> star1, star2, star3;
  engine::Ref<engine::GameObject> starParticle1, starParticle2, starParticle3;

  // Moves one extra-moves booster adds.
  static constexpr int32_t RestTouchPlus = 3;

  // The move counter: the record's move limit (0: none), moves left, moves added by boosters,
  // and whether the limit has been read.
  int32_t restTouchTotal = 0;
  int32_t restTouchValue = 0;
  int32_t restTouchPlus = 0;
  bool restTouchInit = false;

  // The label that shows the moves left.
  engine::Ref<ui::Label> restTouchLabel;

  // Set by board creation when a seed that needs a colour is on the board; the flower goal icon
  // then shows the colour flower box.
  bool ColorFlower = false;
  engine::Ref<ui::Sprite> flowerSprite;

  // Moves left; writing also shows the number, or "0" on a stage without a move limit.
  int32_t restTouch() const { return restTouchValue; }
  void SetRestTouch(int32_t value);
  void restTouch(int32_t value) { SetRestTouch(value); }

  // The in-stage item animations that hold the time gauge: the hammer, the shuffle and a skill
  // hamster at work.
  bool hammerAnimeFlag = false;
  bool shuffleAnime = false;
  bool skillStart = false;
  bool TimeGaugeStop() const { return hammerAnimeFlag || shuffleAnime || skillStart; }

  // ---- result rewards: bonuses, level up, hamsters and treasure (StageModeManagerRewards.cpp)
  engine::Ref<CatManager> specialCatIcon;
  engine::Ref<ui::Label> specialCatTitle;
  engine::Ref<ui::Label> specialCatDes;
  engine::Ref<engine::ParticleSystem> bonusScoreParticle;
  engine::Ref<engine::GameObject> adCmButton;
  engine::Ref<MessageWindow> adCmWindow;
  engine::Ref<ui::Label> adCmTitleLabel;
  engine::Ref<ui::Label> adCmCoinLabel;
  engine::Ref<MessageWindow> itemGetWindow;
  engine::Ref<ui::Sprite> getItemSprite;
  engine::Ref<ui::Label> getItemName;
  engine::Ref<ui::Label> getItemNum;
  engine::Ref<ui::Label> getPowerLabel;
  engine::Ref<MessageWindow> likeWindow;
  engine::Ref<MessageWindow> stagedataWindow;
  engine::Ref<MessageWindow> winWindow;
  engine::Ref<ui::Sprite> winSprite;
  engine::Ref<ui::Sprite> loseSprite;
  engine::Ref<engine::GameObject> winParticleObject;
  engine::Ref<ui::Label> winEnemyNameLabel;
  engine::Ref<ui::Label> winPlayerNameLabel;
  engine::Ref<CatManager> winEnemyCatIcon;
  engine::Ref<CatManager> winPlayerCatIcon;
  engine::Ref<CatManager> playerCatIcon;
  CatManager::MotionType winMotion = CatManager::MotionType::Stroke;
  CatManager::MotionType loseMotion = CatManager::MotionType::GiveUp;
  std::vector<engine::Ref<ui::Label>> shopDiamondList;
  // Set once AllEnd has run for the result on screen: a result ends once.
  bool allEndDone = false;

  // The stage's own hamster: the master row tied to the stage (an old-map event's hamster
  // treasure instead); mst_cat stays as it is when no rule applies.
  static void InitMstCat(std::optional<Mst_Cat>& mst_cat, int32_t stageNumber);
  void InitSpecialCat();
  void CheckFurnitureBonus(int32_t categoryType, float& furnitureBonus);
  bool CheckEventShopFurnitureBonus(int32_t categoryType, int32_t itemNo, float& furnitureBonus);
  void BonusScoreAnimation();
  void SkillBonusScoreAnimation();
  void BonusScoreAnimeFinish();
  void SkillBonusScoreAnimeFinish();
  void StartLevelUpAnime();
  void EndLevelUpAnime();
  void CloseLevelUpAnime();
  void ShowAd();
  // The end of the result: notices, treasure, windows, end buttons, gifts, the share button and
  // the video-coin offer. `dummy`: an interstitial was shown before it.
  void AllEnd(bool dummy);
  void GetCat();
  void GetTreasure();
  void CheckItemGet();
  void GetDiamond();
  void CheckWinWindow();
  void LikePosting(std::string str);
  void OpenItemGetWindow(const std::string& getItemSpriteName, const std::string& getItemItemName,
                         const std::string& getPowerText, int32_t getNum);
  void AdCmGetCoin();
  void AdCmWindowClose();
  // The video-coin window's watch button: the rewarded video, whose reward is AdCmGetCoin.
  void PlayAdCmVideo();
  void UpdateDiamond();
  void UpdateWinWindow();
  // The rival's hamster on a figure (rival battles): its kind (1 when out of range), the scene's
  // scale, the opening motion, facing left.
  void SetEnemyCat(CatManager* icon);

  // ---- rival battle (StageModeManagerBattle.cpp); the public tuning values may be set by the scene
  float RateMin = 0.125f;        // the shown share stays within [RateMin, 1 - RateMin]
  float RateWin = 0.7f;          // share from which the player's hamster wins (at or below 1 - it, loses)
  float RateSpeed = 1.0f / 360;  // change of the shown share per frame
  float EnemyScoreTime = 0.7f;   // mean stage seconds between two rival score steps
  float EnemyScoreTimeErratic = 0.5f;
  float EnemyScoreTimeAnswer = 0;  // the current interval
  float prevRestTime = 0;
  float enemyScoreTimer = 0;
  int32_t enemyDispScore = 0;
  float dispRate = 0.5f;
  bool countAnimationFlag = true;
  int32_t countTime = 0;
  CatManager::MotionType startMotion = CatManager::MotionType::None;
  CatManager::MotionType normalMotion = CatManager::MotionType::Scratch;
  int32_t enemyCatScale = 0;  // percent; 0 keeps the figure's default
  std::vector<engine::Ref<engine::GameObject>> battleInvisibleList;
  engine::Ref<engine::GameObject> battleObject;
  engine::Ref<ui::Sprite> enemyGauge;
  engine::Ref<ui::Sprite> playerGauge;
  engine::Ref<ui::Label> enemyScoreLabel;
  engine::Ref<ui::Label> playerScoreLabel;
  engine::Ref<ui::Label> enemyNameLabel;
  engine::Ref<ui::Label> playerNameLabel;
  engine::Ref<CatManager> enemyCatIcon;
  engine::Ref<engine::GameObject> countObject;
  engine::Ref<ui::Label> countLabel;

  void InitBattle();
  void UpdateBattle();
  void CalcEnemyScoreTime();
  void CountDownAnimation();
  void CountDownAnimationEnd();
  // A battle stage with a time limit: the only stage the rival plays on.
  bool TimedBattle() const;

  // ---- the item footer under the board: the item bar, its background, the shuffle button and
  //      the skill hamster (the early lessons hide and narrow them)
  engine::Ref<engine::GameObject> footerItem;
  engine::Ref<ui::Sprite> footerBackground;
  engine::Ref<engine::GameObject> shuffleObject;
  engine::Ref<engine::GameObject> skillCatObject;

  // ---- the shuffle and the skill hamster (StageModeManagerSkill.cpp; footer in StageSceneSkill.cpp)
  static constexpr float ShuffleMoveTime = 0.75f;        // the gather to the board's centre
  static constexpr float ShuffleReturnMoveTime = 0.75f;  // the way back
  static constexpr float ShuffleDelayTime = 0.02f;       // between two cells' starts
  static constexpr float ShuffleReturnDelayTime = 0.02f;
  engine::Ref<engine::GameObject> skillCatScale;
  engine::Ref<CatManager> skillCat;
  engine::Ref<engine::GameObject> offsetObject;  // the hamster's home point
  engine::Ref<ui::Label> skillCheckTitle;
  engine::Ref<ui::Label> skillCheckDes;
  engine::Ref<ui::Label> skillRestTimeLabel;
  engine::Ref<engine::GameObject> skillPriceObject;
  engine::Ref<ui::Label> skillPriceLabel;
  engine::Ref<BuyDiamondButton> buySkillButton;  // its row's price is that of a use while cooling down
  engine::Ref<engine::GameObject> bannerAdBalance;
  std::optional<Mst_Skill> mstSkill;
  bool callOK = true;
  bool skillOK = false;  // the hamster is ready
  bool skillEnd = false;
  std::vector<engine::Ref<Block>> skillTargetBlock;
  bool skillTypeChange = false;
  bool skillTargetRandom = false;
  bool coolTime = false;
  engine::Ref<BuyDiamondButton> buyShuffleButton;
  engine::Ref<ui::Label> restShuffleLabel;
  engine::Ref<engine::GameObject> shufflePriceObject;
  engine::Ref<engine::GameObject> shuffleSaleSprite;

  void InitSkillCat();
  void UpdateSkillCat();
  void CallCat();
  void CheckYes();
  void SetSkillTargetSelect(bool flag);
  void SkillStart();
  // True when the cell is not a skill target.
  bool CheckNotSkillTargetBlock(Block* block);
  void InitShuffle();
  void UpdateShuffle();
  void OnClickShuffleButton();
  void CheckYesShuffle();
  void ShuffleAnimeStart();
  void ShuffleAnimeMoveEnd();
  void ShuffleAnimeReturnMoveEnd();
  void PostingStage();
  // A cool-down in seconds as "hh:mm:ss", empty when none is left.
  static std::string CoolTimeText(float seconds);
  // The chosen skill hamster's row when it is unlocked, else none.
  const Tbl_User_Item* SkillCatRow() const;
  int32_t SkillPrice() const;
  // The skill on the hamster's arrival: the targets changed or released, paid, logged and cooled.
  void ApplySkill();

  // ---- in-stage items: hammer and rainbow (StageModeManagerItems.cpp)
  static constexpr int32_t ScaleNum = 3;          // swells of the hammer before it strikes
  static constexpr float HammerAnimeTime = 0.5f;  // flight and shrink time of the hammer
  static constexpr float TouchPickDistance = 50;  // screen pixels a touch may lie from a cell
  bool useHammerFlagValue = false;
  bool useRainbowFlagValue = false;
  bool skillTargetSelect = false;
  // Whether arming an item stopped the board (a board already stopped by a window stays so).
  bool hammerStopSet = false;
  bool rainbowStopSet = false;
  int32_t scaleNum = 0;
  engine::Ref<Block> touchBlock;
  engine::Vector3 hammerSpriteDefaultScale, hammerSpriteDefaultPos;
  engine::Ref<BuyDiamondButton> hammerIcon;
  engine::Ref<ui::Panel> hammerPanel;  // the hammer button's own drawing panel
  // A hammer the hammer lesson lends a player who has none: used before the stored ones, never
  // stored itself.
  int32_t lessonHammer = 0;
  engine::Ref<MessageWindow> hammerCheckWindow;
  engine::Ref<ui::Sprite> hammerSprite;
  engine::Ref<BreathMove> hammerBreathMove;
  engine::Ref<engine::BoxCollider> hammerCollider;
  engine::Ref<engine::ParticleSystem> hammerParticle;
  engine::Ref<ui::Label> restHammerText;
  engine::Ref<engine::GameObject> price;
  engine::Ref<engine::GameObject> hammerFillter;
  engine::Ref<engine::GameObject> hammerSaleSprite;
  engine::Ref<BuyDiamondButton> rainbowButton;
  engine::Ref<BreathMove> rainbowSprite;
  engine::Ref<ui::Label> restRainbowText;
  engine::Ref<MessageWindow> skillCheckWindow;
  engine::Ref<MessageWindow> shuffleCheckWindow;
  engine::Ref<DiamondShop> diamondShopWindow;  // the real-money store
  engine::Ref<MessageWindow> coinShopWindow;
  int32_t shopWindowsOpen = 0;  // the store and the coin shop standing; the first pauses play

  bool useHammerFlag() const { return useHammerFlagValue; }
  void SetUseHammerFlag(bool value);
  bool useRainbowFlag() const { return useRainbowFlagValue; }
  void SetUseRainbowFlag(bool value);
  void InitHammer();
  void UpdateHammer();
  void UpdateRainbow();
  void OnClickHammerButton();
  void OnClickRainbowButton();
  void SetHammerMoveAnime(float pos_x, float pos_y, float pos_z);
  void SetHammerBigAnime();
  void SetHammerSmallAnime();
  void HammerAnimeFinishMoveAnime();
  void HammerAnimeFinish();
  void BuySuccessHammer();
  void OpenDiamondShopWindow();
  void OpenCoinShopWindow();
  // A shop window has opened / closed: play waits while any stands (the coin shop's not-enough
  // dialog can open the store over it) and goes on once the last closes, unless the not-enough
  // dialog that opened it still stands; its own close lets play go on then.
  void StopForShop();
  void StopFinishForShop();
  // The cell nearest to a released touch on screen, within TouchPickDistance; null otherwise
  // (also when no touch was released this frame).
  Block* PickReleasedTouch() const;
  // Posts an item use of the hammer or the rainbow (count: the items left after the use).
  void SendItemUseRecord(int32_t category, int32_t count) const;

  // An endless event, a rival battle or a guild stage.
  static bool CheckEvent();
  // CurrentScore of the event window of the kind being played, in the priority weekly, rival
  // battle, guild, normal (StageModeManagerEvents.cpp).
  static int32_t EventCurrentScore();
  static void SetEventCurrentScore(int32_t value);

  static void ResetStatics();

  // ---- wake-up, start and the frame (StageModeManagerPlay.cpp)
  void Awake() override;
  void Start() override;
  void Update() override;
  void InitAnalytics();
  void InitRestTouch();
  void InitBackButton();
  void InitStageNumber();
  void InitMission();
  void InitAd();
  void InitEventStage();
  void InitDebug();
  void InitSocial();
  void InitLife() {}
  void InitCoin();
  void UpdateTimer();
  void UpdateMission();
  void UpdateLife();
  void UpdateRestTouch();
  void UpdateClearFlower();
  void UpdateMissionLayout(std::vector<engine::Ref<engine::GameObject>>& list);
  // The per-move step (the board's swap-success list).
  void RestTouchDecrement();
  // Moves taken by a bomb or a move-eating enemy (the board's time-bomb list sends "1").
  void RestTouchDamage(std::string damage);
  void UseLife();
  void OpenMenuWindow();
  // The continue window's message: "397" on a timed stage, else "398".
  std::string Message1() const;

  // ---- clear and game-over detection, the clear bonus (StageModeManagerClear.cpp)
  bool CheckClear();
  bool CheckClearTouchAndScore() const;
  bool CheckGameOverTouchAndTime() const;
  void CheckGameOverCommon();
  void CheckGameOver() { CheckGameOverCommon(); }
  void Stalemate();
  void SetTimeUp(std::string methodName);
  void HideTimeUp();
  void PlusScoreAnimation();
  void CheckFlowerBlock();
  void FlowerAnimation();
  void FlowerMoveEnd();
  void FlowerScaleEnd();
  void CatOrNormalAnime();
  void CatAnimation();
  void SetCatClearLogo();
  void CatClearLogoTweenEnd();
  void SetClearLogo();
  void ClearLogoTweenEnd();
  void SetExplosionAnime();
  void CheckSpecialBlock();
  bool CheckCatEatEnd();
  void ClearForcing();
  void GameOverForcing();
  void UpdateClear();

  // ---- continue, game over and leaving (StageModeManagerGameOver.cpp)
  void ContinueAnimation();
  void UpdateContinue();
  void Continue();
  void OpenGameOver();
  void GameOverAnimation();
  void OpenGameOverWindow();
  void Retry();
  void RetrySameStage();
  void StageBack();
  void StopFinishWindowClose();
  void StopFinishCheckWindow();
  void BuySccessContinueTicket();
  void BuySuccessLifePoint();
  void SendTestFailedAction() {}

  // ---- the result (StageModeManagerResult.cpp)
  void OpenClear();
  int32_t SetRecord();
  static void ClearPlusChancePoint();
  static int32_t GetPrevStarTotal(int32_t stageNumber, int32_t stageStarsCount);
  static void SaveStarData(int32_t stageNumber, int32_t starTotal);
  static bool CheckFirstClear(int32_t stageStarsCount);
  std::vector<std::string> SetColorData() const;
  std::vector<int32_t> GetComparedList() const;
  static bool CheckConditionAll(const Mst_Cat& mst_cat, const std::vector<int32_t>& comparedList);
  static bool CheckCondition(int32_t patterns, int32_t patterns_value, const std::vector<int32_t>& comparedList);
  void InitRecord();
  void SetRecordChangeSpeed();
  void OpenResult() { SetResultEndButton(false); }
  void SetResultEndButton(bool dispFlag);
  void LastStageCheck();
  void CheckEventNewRecord();
  void InitResult();
  void InitStarGauge();
  void UpdateStarGauge();
  void UpdateRecord();
  void SetStarTween(engine::GameObject* target, float shownRatio, float ratioStar, bool& flag);
  // Stars of a result score against the record's thresholds (1 to 3).
  int32_t StarsOf(int32_t score) const;
  // The furniture and skill bonus points of the result (0 without a bonus).
  int32_t GetFurnitureBonusPoint() const;
  int32_t GetSkillBonusPoint() const;
  // Posts the stage result record (clear or game-over values).
  void SendResultRecord(bool clear, int32_t resultScore);
  // Whether this play's results are kept: the normal table, an old-map event or the difficult world.
  static bool RecordedWorld();

  const engine::MessageTable& Messages() const override;
};
