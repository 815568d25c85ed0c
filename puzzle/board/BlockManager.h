#pragma once
// The puzzle board of one stage: the grid of cells (Block), the kind table, the goal counters,
// the turn counters and flags, and the hook lists through which the stage flow follows the play.
//
// There is no phase variable. Once per frame the board runs its steps in order (swap, judge,
// release, chain end, hint); what each does is decided by counters raised and lowered in matched
// pairs (swapTotal, fallTotal, releaseTotal / releaseFinish, comboCount) and by the judgeFlag
// request, with watchdogs of 20 s (motion that never ends) and 3 s (a release wave that never
// closes). Cells never move in the grid: swaps, refills and slides exchange contents and animate
// the sprites from the old place to the new one.
//
// Coordinates: blocks[y][x], x the column from the left, y the row from the top ("below" is a
// larger y). The layout character of cell (x, y) is at x + blockTotalX * y.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/media/Material.h"
#include "engine/media/ParticleSystem.h"
#include "engine/physics/Camera.h"
#include "puzzle/board/BlockAttribute.h"
#include "puzzle/board/BlockType.h"
#include "puzzle/board/BossGauge.h"
#include "puzzle/board/DamageEffect.h"
#include "puzzle/board/LineReleaseEffect.h"
#include "puzzle/board/NineReleaseEffect.h"
#include "puzzle/board/RainbowBlockEffect.h"
#include "puzzle/board/SwapSearch.h"
#include "puzzle/board/ReleaseEffect.h"
#include "puzzle/board/TimeBombBlockEffect.h"
#include "puzzle/board/TypeChangeEffect.h"
#include "puzzle/board/LockDoor.h"
#include "puzzle/stages/TimeGauge.h"
#include "shell/BreathMoveColor.h"
#include "shell/CallMethod.h"
#include "shell/MessageWindow.h"
#include "ui/Sprite.h"

class BlackHole;
class Block;
class Clover;
class StageModeManager;
struct StageRecord;

class BlockManager : public engine::Component {
 public:
  using Type = BlockType;
  enum class RebornLockType : int32_t { Break = 0, Wait, Half, Normal, Total };
  enum class SeedType : int32_t { Seed = 0, Sprout, Flower, Total };
  enum class RibbonType : int32_t { Life1 = 0, Life2, Total };
  // One mover: its anchor cell; for a line the axis (moveX: along the row) and +1 / -1, for a
  // square the turning sense (moveX: clockwise) and the ring's radius.
  struct LineBlock {
    engine::Ref<Block> block;
    bool moveX = false;
    int32_t move = 0;
  };
  // One door cell and how many closed doors hold it.
  struct DoorBlock {
    engine::Ref<Block> block;
    int32_t refNum = 0;
  };

  // --- class-wide ---
  static constexpr int32_t EventBlockTotal = 9;
  static inline int32_t EventStageWidth = 9;
  static inline int32_t EventStageHeight = 9;
  // Boosters the ready window adds before the stage scene loads; emptied by every creation.
  static inline std::vector<Type> startCreateBlocks;
  static constexpr float swapTime = 0.175f;
  static constexpr float gravity = -3000.0f;
  static constexpr float bossGaugeSpanX = 90.0f;
  static constexpr const char* lockDoorSpriteName = "block_38_2";
  static constexpr const char* lockDoorKeySpriteName = "block_38_3";
  static constexpr const char* scoreLockDoorSpriteName = "block_39_1";
  static constexpr const char* stoneSpriteName = "block_40_1";
  static constexpr const char* stoneBreakSpriteName = "block_40_2";
  // Seconds the settle watchdog and the release watchdog wait.
  static constexpr float kFallWaitLimit = 20.0f;
  static constexpr float kReleaseWaitLimit = 3.0f;

  // --- scene parts and settings ---
  engine::Ref<StageModeManager> stageModeManager;
  engine::Ref<engine::GameObject> blockScale;
  engine::Ref<Block> blockBase;
  engine::Ref<engine::Camera> eyeCamera;
  engine::Ref<engine::GameObject> missionWindowWindow;
  engine::Ref<ui::Sprite> hintMark;
  engine::Ref<MessageWindow> stalemateTextWindow;
  int32_t blockTotalX = 9;
  int32_t blockTotalY = 11;
  float blockOffsetX = 10.0f;
  float blockOffsetY = 10.0f;
  float blockCreateHeight = 180.0f;
  int32_t blockColorTotal = 5;
  int32_t blockReleaseCount = 5;
  int32_t addTimeBlockProbability = 0;
  float addTimeBlockBonus = 20.0f;
  engine::Vector3 specialBlockScale2{90, 90, 1};
  bool plateChangeFlag = true;
  float hintTime = 3.0f;
  float judgeSpan = 1.0f;
  // The five-moves-left banner (a scale and an alpha tweener on it) and whether it is showing.
  engine::Ref<engine::GameObject> Moves5Left;
  bool moves5LeftFlag = false;
  engine::Ref<TimeGauge> timeGauge;

  // --- effect templates ---
  engine::Ref<ReleaseEffect> releaseEffect;
  engine::Ref<TypeChangeEffect> typeChangeEffect;
  engine::Ref<LineReleaseEffect> lineXReleaseEffect;
  engine::Ref<LineReleaseEffect> lineYReleaseEffect;
  engine::Ref<NineReleaseEffect> nineReleaseEffect;
  engine::Ref<RainbowBlockEffect> rainbowBlockEffect;
  engine::Ref<TimeBombBlockEffect> timeBombBlockEffect;
  engine::Ref<DamageEffect> damageEffect;
  // The moves-left display, where the second bomb effect shows.
  engine::Ref<engine::GameObject> restTouch;

  // --- obstacles that act once per move, boss gauges, slow motion ---
  int32_t timeBlockBreakFlag = 0;
  engine::Ref<BossGauge> bossGaugeOriginal;
  std::vector<engine::Ref<BossGauge>> bossGauges;
  engine::Ref<engine::GameObject> slowUI;
  engine::Ref<engine::GameObject> slowGauge;
  engine::Vector3 defSlowGaugeScale;
  float slowTime = 0;
  float slowTimer = 0;
  bool showSlowGauge = false;
  engine::Ref<engine::ParticleSystem> slowParticle;
  engine::Ref<ui::Sprite> slowTimeLogo;

  // --- sprite names (the kind table draws on them when it is built) ---
  std::vector<std::string> spriteNamesValue{"block_1_1", "block_2_1", "block_3_1", "block_4_1", "block_5_1"};
  std::vector<std::string> spriteNamesClearBlock{"block_8_1", "block_9_1", "block_10_1"};
  std::vector<std::string> plateSpriteNames{"block_6_1", "block_6_2"};
  std::string onSpriteNameLineXRelease = "block_18_1";
  std::string onSpriteNameLineYRelease = "block_17_1";
  std::string onSpriteNameCrossRelease = "block_14_1";
  std::string onSpriteNamePlusRelease = "block_41_1";
  std::string onSpriteNameBomb = "block_16_1";
  std::string spriteNameAddTime = "block_15_1";
  std::string spriteNameHinderBlock = "block_11_1";
  std::string spriteNameHinderBlock2 = "block_20_1";
  std::string spriteNameLockBlock = "block_12_1";
  std::string spriteNameHideBlock = "block_7_1";
  std::string spriteNameSameColorRelease = "block_19_1";
  std::string spriteNameBox = "block_22_1";
  std::string spriteNameAutoMoveBlock = "block_23_1";
  std::string spriteNameRandomBox = "block_24_1";
  std::string spriteNameSlowBlock = "block_21_1";
  std::string spriteNameSpecialBlockToHinder = "block_25_1";
  std::string spriteNameAutoLongSwapBlock = "block_26_1";
  std::string spriteNameCountDown = "num_";
  std::string spriteNameEatBlock = "block_23_1";
  std::string spriteNameEatCreateBlock = "block_31_1";
  std::string spriteNameRandomRelease = "block_30_1";
  std::string spriteNameSquareLine = "block_32_1";
  std::string spriteNameSquareLineArrow = "direction_2";
  std::string spriteNameBlackHole = "block_33_1";
  std::vector<std::string> spriteNamesRebornLock{"block_34_3", "block_34_3", "block_34_2", "block_34_1"};
  std::vector<std::string> spriteNamesSeed{"block_35_1", "block_35_2", "block_35_3"};
  std::string spriteNamesSeedNo = "35";
  std::string spriteNamesColorSeedNo = "41";
  std::vector<std::string> spriteNamesRibbon{"block_36_1", "block_36_2"};
  std::vector<std::string> spriteNamesLoopPlate{"block_37_1", "block_37_2", "block_37_3", "block_37_4",
                                                "block_37_5", "block_37_6", "block_37_7", "block_37_8"};
  std::vector<std::string> colorEnemySpriteNames{"chara_normal_1", "chara_normal_2", "chara_normal_3", "chara_normal_4",
                                                 "chara_normal_5"};
  std::string colorEnemy2SpriteName = "chara_normal2_1";
  std::vector<std::string> colorEnemyBossSpriteNames{"chara_3", "chara_1", "chara_2", "chara_5", "chara_4"};
  std::vector<std::string> colorRestTouchTimeBombSpriteNames{"block_29_1", "block_29_2", "block_29_3", "block_29_4",
                                                             "block_29_5"};

  // --- materials (the scene gives one particle material per colour value a cell can hold) ---
  std::vector<engine::MaterialRef> particleMaterials;
  engine::MaterialRef sameColorReleaseParticeMaterial;
  engine::MaterialRef hinderExplosionMaterial;
  engine::MaterialRef hinder2ExplosionMaterial;
  engine::MaterialRef lockExplosionMaterial;
  engine::MaterialRef boxExplosionMaterial;
  engine::MaterialRef autoMoveBlockExplosionMaterial;
  engine::MaterialRef slowBlockExplosionMaterial;
  engine::MaterialRef autoColorChangeBlockExplosionMaterial;
  engine::MaterialRef autoLongSwapBlockExplosionMaterial;
  engine::MaterialRef randomReleaseBlockExplosionMaterial;
  engine::MaterialRef flowerParticeMaterial;
  engine::MaterialRef stoneExplosionMaterial;
  engine::MaterialRef plateExplosionMaterial;

  // --- the grid and the kind table ---
  std::vector<std::vector<engine::Ref<Block>>> blocks;  // [row][column]
  std::vector<BlockAttribute> blockAttributeList;
  bool firstCreate = true;
  // Set when the stage record could not be read: nothing was built and the board stays halted.
  bool stageError = false;
  std::vector<int32_t> colorList;
  std::vector<engine::Ref<Block>> reachBlockList;
  std::vector<int32_t> reachColorList;
  // Far ends of the near-runs to the left of and above the cell whose colour was dealt last. The
  // colours are dealt from the top left, so no run lies to its right or below yet: those two stay
  // empty.
  engine::Ref<Block> sideReachBlockLeft;
  engine::Ref<Block> sideReachBlockRight;
  engine::Ref<Block> lengthReachBlockUp;
  engine::Ref<Block> lengthReachBlockDown;
  int32_t tutorialIndex = -1;
  std::vector<int32_t> tutorialNextColor;

  // --- goal counters ---
  int32_t plateTotal = 0;
  int32_t clearBlockATotal = 0;
  int32_t clearBlockBTotal = 0;
  int32_t clearBlockCTotal = 0;
  int32_t clearBlockAExist = 0;
  int32_t clearBlockBExist = 0;
  int32_t clearBlockCExist = 0;
  int32_t clearBlockExist = 0;
  int32_t clearBlockExistMax = 0;
  int32_t enemyTotal = 0;
  int32_t flowerCurrent = 0;
  int32_t flowerNeed = 0;
  int32_t ribbonTotal = 0;
  bool loopPlateExist = false;
  int32_t loopPlateTotal = 0;
  int32_t cloverCurrent = 0;
  int32_t cloverNeed = 0;
  int32_t keyCreateNum = 0;

  // --- movers ---
  std::vector<LineBlock> lineBlockList;
  std::vector<LineBlock> squareBlockList;
  engine::Ref<BreathMoveColor> lineMoveColor;

  // --- black holes ---
  static constexpr float BlackHoleMoveTimeMin = 1.0f;
  static constexpr float BlackHoleMoveTimeAdd = 9.0f;
  static constexpr float BlackHoleMoveSpeed = 100.0f;
  static constexpr float BlackHoleRotSpeed = 2.5f;
  static constexpr float WallX = 240.0f;
  static constexpr float WallY = 400.0f;
  engine::Ref<BlackHole> blackHoleSpriteBase;
  std::vector<engine::Ref<BlackHole>> blackHoleList;
  int32_t blackHoleNum = 0;
  int32_t blackHoleAnimeNum = 0;

  // --- clovers (the template is hidden when the kind table is built) ---
  engine::Ref<Clover> _cloverBase;

  // --- lock doors ---
  engine::Ref<LockDoor> lockDoorBase;
  std::vector<engine::Ref<LockDoor>> lockDoorList;  // the doors still closed
  std::vector<DoorBlock> doorBlockAll;

  // --- the turn ---
  bool stopFlag = false;
  bool swapEndFlag = false;
  bool judgeFlag = false;
  bool changeFlag = false;
  bool userSwapFlag = false;
  bool lineFlag = false;
  bool blackHoleFlag = false;
  int32_t fallTotal = 0;
  float fallWaitTime = 0;
  float releaseWaitTime = 0;
  float judgeTimer = 0;
  float changeTime = 0;
  std::vector<CallMethod> judgeTimingCallMethodList;
  std::vector<CallMethod> comboFinishCallMethodList;
  std::vector<CallMethod> swapSuccessCallMethodList;
  std::vector<CallMethod> restTouchTimeBombCallMethodList;
  engine::Ref<Block> catchBlock;
  engine::Ref<Block> swapBlock;
  engine::Ref<Block> catchBlockPrev;
  engine::Ref<Block> swapBlockPrev;
  engine::Vector3 catchPos;
  float catchCurve = 0;
  int32_t swapTotal = 0;
  // Working values of the swap step.
  int32_t intTemp = 0;
  int32_t statusTemp = 0;  // a Block::Status value
  std::vector<std::function<void()>> blockReleaseFuncs;
  float blockReleaseTime = 0.2f;
  bool releaseFlag = false;
  int32_t releaseFinish = 0;
  int32_t releaseTotal = 0;
  int32_t releaseScore = 0;
  int32_t comboCount = 0;
  std::vector<int32_t> colorReleaseCountsValue;
  bool eatBlockBreakFlag = false;

  // --- hints and reshuffle ---
  bool cantSameCheckFlag = true;
  engine::Ref<Block> hintBlockA;
  engine::Ref<Block> hintBlockB;
  std::vector<engine::Ref<Block>> hintBlockAList;
  std::vector<engine::Ref<Block>> hintBlockBList;
  // The move search's copy of what the swap rules read, taken again after any cell changed.
  mutable SwapSearch::Kept keptSearch;
  float hintTimer = 0;
  engine::Vector3 vecTemp;  // working position of the hint step
  int32_t resetBlockCount = 0;
  bool stalemateFlag = false;

  const std::vector<int32_t>& colorReleaseCounts() const { return colorReleaseCountsValue; }
  const std::vector<std::string>& spriteNames() const { return spriteNamesValue; }
  const std::vector<std::string>& GetSpriteNamesRebornLock() const { return spriteNamesRebornLock; }
  const std::vector<std::string>& LoopPanelSprite() const { return spriteNamesLoopPlate; }
  std::string GetTimeBombSprite(int32_t timeBombCount) const;

  // The kind record of a kind number (the Normal record for a number outside the table).
  const BlockAttribute& Attribute(int32_t type) const;
  // The cell at column x, row y, or null outside the board or before it is built (valid within
  // the frame; keep engine::Ref handles across frames).
  Block* Cell(int32_t x, int32_t y) const;

  // --- creation ---
  void Start() override;
  void Init();
  void CreateBlocks();
  void InitBlockAttribute();

  // --- the frame ---
  void Update() override;
  void UpdateSwap();
  void UpdateJudge();
  void UpdateBlockRelease();
  void UpdateCombo();
  void UpdateHint();
  void InitStop();
  void InitSwap();
  void InitJudge();
  void InitBlockRelease();
  void InitCombo();
  void InitHint();
  void SetChangeFlagTrue();
  // Sends a hook list in order; records added while it is sent wait for the next send.
  static void SendCallMethodList(std::vector<CallMethod>& list);
  static void SendCallMethodList(std::vector<CallMethod>& list, const std::string& stringParam);

  // --- swapping ---
  void Catch();
  void SwapJudge();
  bool SwapSuccess(Block* blockA, Block* blockB);
  void BlockSwap(Block* blockA, Block* blockB, bool spriteChangeFlag = true);
  bool SameCheck(Block* center) const;
  Block* CheckswapPossible(int32_t x, int32_t y) const;
  Block* CheckSameCheckBlock(int32_t x, int32_t y) const;
  void CheckSameCheckAndSwapPossibleBlockAdd(int32_t color, int32_t x, int32_t y);

  // --- runs and release ---
  void Judge();
  void BlockReleaseStartX(int32_t x, int32_t y, int32_t same);
  void BlockReleaseStartY(int32_t x, int32_t y, int32_t same);
  void ReleaseFinish();
  bool CheckSideRelease(Block* sideBlock, Block* myBlock) const;
  void AddReleaseScore(Block* block);

  // --- falling and refill ---
  void BlockReleaseAndCreate(int32_t idxX, int32_t idxY);
  bool Nadare(int32_t x, int32_t y, Block* changeBlock);

  // --- hints, reach and reshuffle ---
  bool SameCheckAll();
  void Reset();
  bool SetReach();
  bool SetReachAbsolute();
  bool SetReachImmediate(int32_t x, int32_t y);
  bool CheckSlantingAndSide(Block* block, int32_t slantX, int32_t slantY, int32_t changeX, int32_t changeY,
                            int32_t swapX, int32_t swapY, int32_t swapX2, int32_t swapY2, bool exception);
  bool CheckNotExplosionColorAll(Block* centerBlock, Block* mainBlock, Block* exceptionBlock);
  bool CheckNotExplosionColor(Block* blockBuff, Block* mainBlock);

  // --- obstacles that act once per move ---
  // The countdown of time bombs and the move-eater, eat sources and reborn counts after a
  // player's move, then the eat spread and the break flags.
  void UpdateObstacles();
  bool EatBlockCheck(std::vector<Block*> eatBlockList, bool eatCreateFrag);
  void CheckEatBlockBreakFlag();
  void CreateBossGauge(const std::string& faceSpriteName, Block* block);
  void InitBossGauge();
  // The gauge of a boss kind after its cell's life changed.
  void UpdateBossGauge(Block* block);
  void InitSlow();
  // Slow-motion requests: this board keeps the game's time scale.
  void SlowStart(float timeScale, float time) { SlowStart(timeScale, time, false); }
  void SlowStart(float /*timeScale*/, float /*time*/, bool /*showSlowGauge*/) {}
  void UpdateSlow() {}

  // --- movers ---
  void AddLineBlock(Block* block, bool moveX, int32_t move);
  void AddSquareBlock(Block* block, bool moveX, int32_t move);
  static bool CheckSquareAndLine(const std::vector<LineBlock>& lineBlockList, const Block* block, bool moveX,
                                 int32_t move, bool square);
  void SetLineSprite();
  void SetLineSpriteX(int32_t y, bool left);
  void SetLineSpriteY(int32_t x, bool up);
  void SetSquareSprite(Block* catchBlock, bool movex, int32_t move);
  void SetLineSpriteLeftRight(bool left, Block* block);
  void SetLineSpriteUpDown(bool up, Block* block);
  void SetSquareLineSprite(Block* block);
  // Moves every mover once when a player's move is due and no combination change is pending.
  void LineMove();
  void LineMove(Block* catchBlock, bool movex, int32_t move);
  void SquareMove(Block* catchBlock, bool movex, int32_t move);
  Block* GetAroundBlock(std::vector<Block*>& blockList, int32_t x, int32_t y) const;
  void MoveStart(const std::vector<Block*>& blockList);
  void LineSwap(Block* catchBlock, Block* swapBlock, bool lastFlag, const engine::Vector3& firstPos);
  bool CheckNotLineMoveType(const Block* block) const;

  // --- black holes ---
  void SetBlackHole(int32_t num, Type changeType, const std::string& spriteName);
  void UpdateBlackHole();
  static bool CheckCollisionWallX(engine::GameObject* obj, float scaleHalf);
  static bool CheckCollisionWallY(engine::GameObject* obj, float scaleHalf);
  // One swallow pass after a player's move, when no combination change is pending.
  void BlackHoleMove();

  // --- clovers and flowers ---
  // Places a clover with cloverNum intact leaves on block; nothing without a clover template.
  void SetClover(Block* block, int32_t cloverNum);
  // The seed, sprout and flower kinds' release hooks: the cell's picture hides while its release
  // effect plays and pops back in when it ends.
  void FlowerReleaseStart(Block* block);
  void FlowerReleaseFinish(Block* block);

  // --- lock doors ---
  void SetLockDoor(Block* startBlock, int32_t x, int32_t y, int32_t needScore, LockDoor::LockType lockType,
                   LockDoor::FieldType fieldType);
  void SetLockDoorFinish();
  void CreateLockDoorField(LockDoor* lockDoor);
  static bool CheckNeighborBlock(const std::vector<engine::Ref<Block>>& blockListA,
                                 const std::vector<engine::Ref<Block>>& blockListB);
  static void CheckSpriteListParent(engine::GameObject* parent, const std::vector<engine::Ref<ui::Sprite>>& list);
  static std::vector<engine::Ref<ui::Sprite>>& RemoveContainsName(std::vector<engine::Ref<ui::Sprite>>& spriteList);
  void ChangeLockDoorFlag(LockDoor* lockDoor, bool lockFlag);
  void ChangeLockDoorBlock(LockDoor* lockDoor, bool lockFlag);
  // Opens the doors that a key now in keyBlock, or the stage score, opens.
  void BreakDoor(Block* keyBlock, int32_t score, LockDoor::LockType lockType);

  // --- queries and commands of the stage flow (each finishes within the call) ---
  // At rest: nothing releasing, falling or swapping, and with typeChangeCheck no kind change
  // still showing its effect.
  bool CheckFree(bool typeChangeCheck) const;
  // Every Normal cell in board order (rows from the top, columns from the left).
  std::vector<engine::Ref<Block>> GetNormalBlock() const;
  // Up to num random Normal cells, in distinct columns (xCheck) and rows (yCheck); none at all
  // when the board holds no Normal cell.
  std::optional<std::vector<engine::Ref<Block>>> GetNormalBlock(int32_t num, bool xCheck, bool yCheck) const;
  std::vector<engine::Ref<Block>> GetColorBlock() const;
  std::vector<engine::Ref<Block>> GetFlowerBlock() const;
  // Cells holding a special that has not fired (line, square and colour specials).
  std::vector<engine::Ref<Block>> GetNotExplosionSpecialBlock() const;
  // Turns a random Normal cell that is free to release into a random special, without firing it.
  bool SetSpecialBlock();
  // While the result shows, flowers cannot be released and plates stop wearing.
  void ResultAction(bool resultFlag);
  void SetMoves5Left();
  void FinishMoves5Left();
  void AddTimeBlockBonus();
  // Appends each entry of b that is set and not yet in a; returns a.
  template <class T>
  static std::vector<T>& AddRangeNoContains(std::vector<T>& blockListA, const std::vector<T>& blockListB);

  const engine::MessageTable& Messages() const override;

  // Whether a layout character belongs to the board's alphabet.
  static bool IsLayoutCharacter(char32_t character);

  static void ResetStatics();

 private:
  bool ReadStageRecord(StageRecord& record);
  void PlaceCell(int32_t x, int32_t y, const StageRecord* record);
  void DealColor(Block* cell, int32_t x, int32_t y);
  void ApplyLayoutCharacter(Block* cell, char32_t character);
  void PlaceBoosters();
  template <class F>
  bool ForEachStandingSwap(F found);
  std::vector<int32_t> ColorSnapshot() const;
  // Keeps a recolouring only when it leaves a standing swap; otherwise puts the colours back.
  bool KeepIfStanding(const std::vector<int32_t>& before);
  void OpenStalemateWindow();
  template <class Keep>
  std::vector<engine::Ref<Block>> CellsWhere(Keep keep) const;
};

// Both lookups run in every pass over the board, many times a frame: inline.
inline const BlockAttribute& BlockManager::Attribute(int32_t type) const {
  if (type >= 0 && static_cast<size_t>(type) < blockAttributeList.size())
    return blockAttributeList[static_cast<size_t>(type)];
  static const BlockAttribute fallback;
  return blockAttributeList.empty() ? fallback : blockAttributeList.front();
}

inline Block* BlockManager::Cell(int32_t x, int32_t y) const {
  if (x < 0 || y < 0 || y >= static_cast<int32_t>(blocks.size())) return nullptr;
  const auto& row = blocks[static_cast<size_t>(y)];
  if (x >= static_cast<int32_t>(row.size())) return nullptr;
  return row[static_cast<size_t>(x)].get();
}

template <class T>
std::vector<T>& BlockManager::AddRangeNoContains(std::vector<T>& blockListA, const std::vector<T>& blockListB) {
  for (const T& entry : blockListB) {
    if (!entry) continue;
    bool present = false;
    for (const T& held : blockListA) present = present || held == entry;
    if (!present) blockListA.push_back(entry);
  }
  return blockListA;
}
