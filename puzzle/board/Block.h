#pragma once
// One cell of the board. A cell keeps its column and row for the whole stage and always holds
// one block: its kind, colour, lives, overlay, plate, reborn lock and one-axis lock, plus the
// motion and release state the board's steps keep on it. Cells are copies of the scene's
// template cell and keep its references to their sprites and particles.
//
// The contents (kind, colour, status, release state, pending change, lives, move counter, sprite
// offset and scale) travel between cells when they swap, fall or slide; everything else stays
// with the place.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/media/ParticleSystem.h"
#include "puzzle/board/BlockAttribute.h"
#include "puzzle/board/BlockType.h"
#include "puzzle/board/Watched.h"
#include "tween/EaseType.h"
#include "tween/Options.h"
#include "ui/Sprite.h"

class BlockManager;
class Clover;


class Block : public engine::Component {
 public:
  using Attribute = BlockAttribute;
  enum class Status : int32_t { Wait = 0, Swap = 1, Fall = 2 };

  static constexpr float waitRotateZ = 15.0f;
  static constexpr float waitScale1 = 0.055f;
  static constexpr float waitScale2 = 0.277f;
  static constexpr float waitScale3 = 0.018f;
  static constexpr int32_t RandomReleaseNum = 7;
  static constexpr float LoopAnimeTime = 0.1f;
  static constexpr float blackHoleScaleTime = 0.5f;
  static constexpr float blackHoleRotValue = 180.0f;
  // Black-hole easing: shrinking, growing back and the hole's flight, spinning.
  static constexpr tween::EaseType sclEaseType = tween::EaseType::easeOutQuad;
  static constexpr tween::EaseType sclEndEaseType = tween::EaseType::easeOutBack;
  static constexpr tween::EaseType rotEaseType = tween::EaseType::linear;
  // Seconds of a refused swap's bounce, there and back.
  static constexpr float kBounceTime = 0.35f;

  // --- what the move search reads, side by side: a write of one hands the board all of them ---
  // Contents: kind, colour and whether the content is releasing.
  Watched<int32_t, Block> type{0};
  Watched<int32_t, Block> blockColor{0};
  Watched<bool, Block> releaseFlag{false};
  // The place's stops of swapping and matching.
  Watched<bool, Block> swapPossibleCustom{true};
  Watched<bool, Block> sameCheckFlagStop{false};

 private:
  // Read through status(), lock2Flag() and lock2AngleType().
  Watched<Status, Block> statusValue{Status::Wait};
  Watched<bool, Block> lock2FlagValue{false};
  Watched<int32_t, Block> lock2AngleTypeValue{0};

 public:
  // --- scene parts (taken over from the template cell) ---
  engine::Ref<BlockManager> blockManager;
  engine::Ref<ui::Sprite> sprite;
  engine::Ref<engine::GameObject> background;
  engine::Ref<ui::Sprite> hideSprite;
  engine::Ref<engine::GameObject> life;
  engine::Ref<engine::GameObject> lifeValue;
  engine::Ref<engine::ParticleSystem> particle;
  engine::Ref<engine::ParticleSystem> bonusParticle;
  engine::Ref<engine::ParticleSystem> bigParticle;
  engine::Ref<ui::Sprite> plateSprite;
  engine::Ref<engine::ParticleSystem> plateExplosion;
  engine::Ref<ui::Sprite> lock2Sprite;
  engine::Ref<ui::Sprite> lineSprite;
  engine::Ref<ui::Sprite> lineXSprite;
  engine::Ref<ui::Sprite> lineYSprite;
  engine::Ref<engine::GameObject> moveObject;
  engine::Ref<ui::Sprite> rebornLockSprite;

  // --- place ---
  int32_t indexX = 0;
  int32_t indexY = 0;
  // Puts the cell on board at column x, row y; from then on each write of a field the move search
  // reads tells the board which cell changed.
  void Place(BlockManager* board, int32_t x, int32_t y);

  // --- contents and motion ---
  int32_t changeType = 0;
  int32_t lifePoint = 0;
  int32_t timeBombCount = 0;
  bool swapSuccess = false;
  float swapTimer = 0;
  engine::Ref<Block> swapBlock;
  float posMoveY = 0;
  tween::Options tweenSwapTable;
  tween::Options tweenSwapLineTable;
  int32_t waitAnimationType = -1;
  float waitAnimationTimer = 0;
  float fallWaitTimer = 0;
  std::vector<engine::Vector3> nadareMoveList;
  tween::Options tweenScaletable;
  tween::Options tweenRotatetable;
  bool xReleaseFlag = false;
  int32_t specialCreateSameXType = -1;
  bool bombReleaseFlag = false;
  bool nineBombFlag = false;
  bool catchForgive = true;

  // --- plate and locks (stay with the place) ---
  bool loopPlateFlag = false;
  float loopAnimeTimer = 0;
  int32_t loopAnimeIndex = 0;
  bool loopInit = false;
  bool lineXFlag = false;
  bool lineYFlag = false;
  bool lineDispFlag = false;
  bool blackHoleAnimeFlag = false;
  engine::Ref<engine::GameObject> blackHoleObject;
  engine::Vector3 defaultScaleMoveObject;
  int32_t blackHoleChangeType = 0;
  int32_t rebornCount = 0;
  bool rebornLockFlag = false;
  bool fallFlagCustom = true;
  bool releasePossibleStop = false;
  bool sideReleaseFlagStop = false;
  bool specialTypeChange = false;
  bool lockDoorFlag = false;
  int32_t colorFlower = 0;
  engine::Ref<Clover> clover;

  // --- kind, colour and lives ---
  void SetType(int32_t newType) { SetType(newType, true, true); }
  void SetType(int32_t newType, bool spriteChangeFlag, bool initLifeFlag);
  void SetLife(int32_t point);
  void AddLife(int32_t point) { SetLife(lifePoint + point); }
  void TypeRandom();
  void ChangeBlockColor(int32_t color);
  Block* GetBlock(int32_t x, int32_t y) const;
  bool Is(BlockType kind) const { return type == Kind(kind); }
  // The kind's behaviour record.
  const Attribute& attribute() const;

  // --- effective permissions: the kind's record with the per-cell overrides ---
  bool CanFall() const;
  bool CanSwap() const;
  bool CanRelease() const;
  bool CanSideRelease() const;
  bool CanMatch() const;
  bool HasColorSprites() const;  // at least 4 sprite names: takes a dealt colour

  // --- position and state ---
  Status status() const { return statusValue; }
  void SetStatus(Status value);
  engine::Vector3 blockPos() const { return blockPosValue; }
  void SetBlockPos(const engine::Vector3& value);
  float blockPosX() const { return blockPosValue.x; }
  float blockPosY() const { return blockPosValue.y; }
  float blockPosZ() const { return blockPosValue.z; }
  void SetBlockPosX(float x) { SetBlockPos({x, blockPosValue.y, blockPosValue.z}); }
  void SetBlockPosY(float y) { SetBlockPos({blockPosValue.x, y, blockPosValue.z}); }
  void SetBlockPosZ(float z) { SetBlockPos({blockPosValue.x, blockPosValue.y, z}); }
  int32_t changeTypeTemp() const { return changeTypeTempValue; }
  void SetChangeTypeTemp(int32_t value) { changeTypeTempValue = value; }
  bool particleFlag() const { return particleFlagValue; }
  void SetParticleFlag(bool value) { particleFlagValue = value; }
  bool lineFlag() const { return lineFlagValue; }
  void SetLineFlag(bool value) {
    lineFlagValue = value;
    SetLineSprite();
  }
  // Shows a mover cell's marking and arrows while its content can move, hides them otherwise.
  void SetLineSprite();

  // --- plates ---
  int32_t plateLife() const { return plateLifeValue; }
  void SetPlateLifeValue(int32_t value) { plateLifeValue = value; }
  void SetPlateLife(int32_t point);
  void AddPlateLife(int32_t point);
  void UpdatePlateSprite();

  // --- reborn lock and one-axis lock ---
  int32_t RebornCount() const { return rebornCount; }
  void SetRebornCount(int32_t value);
  bool lock2Flag() const { return lock2FlagValue; }
  void SetLock2Flag(bool value);
  int32_t lock2AngleType() const { return lock2AngleTypeValue; }
  void SetLock2AngleType(int32_t value) { lock2AngleTypeValue = value % 4; }
  bool lock2IsXFlag() const { return (lock2AngleTypeValue & 1) == 0; }
  void SetLock2IsXFlag(bool value);
  bool Lock2SwapSuccessCheck(const Block* other) const;
  static bool Lock2SwapSuccessCheck(const Block* blockA, const Block* blockB);

  // --- swapping ---
  void SwapStart(Block* partner, bool success);
  void SwapStart(Block* partner, bool success, tween::EaseType easeType, bool withLine, bool lastFlag,
                 const engine::Vector3& lastPos, bool nadare, const std::vector<engine::Vector3>& path);
  void SwapFinish();
  // --- black holes: the swallow, one step per tween completion ---
  void StartBlackHoleTween(engine::GameObject* blackHoleObject, BlockType changeType);
  void BlackHoleTweenFirst();
  void MoveObjectTweenScaleEnd();
  void MoveObjectTweenRotateEnd();
  void BlackHoleTweenRotateEnd();
  void EndBlackHoleTween();
  void ChangeOtherColorType();

  // --- lock doors ---
  // A key that has reached the bottom leaves and is owed to the top of the board.
  void CheckKeyBottom();
  // Shows a door picture on the plate sprite; an empty name hides it.
  void SetLockDoorSprite(const std::string& spriteName);

  // --- clovers ---
  // False without a clover; else marks the clover's leaves as Clover::ColorCheck does.
  bool CloverColorCheck(int32_t color, bool allBreak, bool allColor);
  // False without a clover; else breaks its marked leaves.
  bool CloverColorBreak();
  // A special's release passing over block: breaks leaves of its clover (of SwapBlock's colour,
  // or any colour with allColor) unless a closed door freezes the cell. True when it did, and
  // then the cell is not released.
  static bool CheckCloverAndBreak(Block* block, const Block* SwapBlock, bool allBreak, bool allColor);

  // --- specials ---
  // Fires the special of the cell's current kind (line, square, colour, random, plus).
  void SpecialRelease();
  // The bomb-with-bomb blast around block: its Normal cells and block become second blasts.
  void NineBomb(Block* block);
  // A stone that is not release-stopped: it stops a line and breaks when hit.
  static bool CheckStone(const Block* block);

  // --- release ---
  void ReleaseTweenStart() { ReleaseTweenStart(true, false); }
  void ReleaseTweenStart(bool specialReleaseFlag, bool forcing);
  void ReleaseTweenEnd();
  void TypeChangeTweenStart(int32_t newType) { TypeChangeTweenStart(newType, true); }
  void TypeChangeTweenStart(int32_t newType, bool specialReleaseFlag);
  void ClearBlockTweenStart();
  void ResetTweenStart();
  void ResetTweenEnd();

  // --- start-up and per-frame pieces ---
  void InitMove();
  void InitRelease();
  void InitPlate();
  void InitLock2();
  void InitBlackHole();
  void InitRebornCount();
  void UpdateMove();
  void UpdateParticle();
  void UpdateLoopPlateAnimation();
  void UpdateLock2();

  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  const engine::MessageTable& Messages() const override;

 private:
  friend class BlockManager;
  template <class, class>
  friend class Watched;
  // A watched field was written: the board's kept copy takes this cell again.
  void NoteWatchedChange();
  void UpdateWaitAnimation(float dt);
  void UpdateFall();
  void UpdateSwapMotion();
  void ResetSpritePose();

  engine::Vector3 blockPosValue;
  int32_t changeTypeTempValue = 0;
  bool particleFlagValue = true;
  int32_t plateLifeValue = 0;
  bool lineFlagValue = false;
  // Whether this cell's current swap motion is counted in the board's swapTotal, so that every
  // counted motion is ended exactly once however its tween ends.
  bool swapCounted = false;
};
