/*
 * Runs one cell of the puzzle board: its kind, colour, lives, plate and locks, and the sprites
 * that show them. Place ties the cell to its board and has to come first, because the kind's
 * attributes, the sprite names and the shared counters are reached through that board. What a cell
 * may do follows from its kind's attributes combined with flags of its own. Update and FixedUpdate
 * carry the motion, particle material, plate frames and lock angle forward. SetStatus and
 * AddPlateLife also adjust counters on the board, so writing the fields behind them directly would
 * leave those counters wrong.
 */
#include "puzzle/board/Block.h"

#include <algorithm>
#include <cmath>

#include "engine/Random.h"
#include "engine/Time.h"
#include "puzzle/board/BlockLooks.h"
#include "puzzle/board/BlockManager.h"
#include "puzzle/board/BoardSound.h"
#include "puzzle/board/SwapSearch.h"
#include "toolkit/Debug.h"
#include "tween/Tween.h"

// Looked up by the current kind on each call, so a reference taken before the type changes still
// describes the old kind. Needs a board.
const Block::Attribute& Block::attribute() const { return blockManager->Attribute(type); }

// Kind and cell must both agree. SetRebornCount closes the cell's side of falling and swapping
// while its count is 3.
bool Block::CanFall() const { return attribute().fallFlag && fallFlagCustom; }
bool Block::CanSwap() const { return attribute().swapPossible && swapPossibleCustom; }
// The Stop flags work the other way round from the Custom ones: true forbids.
bool Block::CanRelease() const { return attribute().releasePossible && !releasePossibleStop; }
bool Block::CanSideRelease() const { return attribute().sideReleaseFlag && !sideReleaseFlagStop; }
bool Block::CanMatch() const { return attribute().sameCheckFlag && !sameCheckFlagStop; }
bool Block::HasColorSprites() const { return attribute().spriteNames.size() >= 4; }

// A cell that has no board yet has no neighbours and gets null.
Block* Block::GetBlock(int32_t x, int32_t y) const { return blockManager ? blockManager->Cell(x, y) : nullptr; }

// --- place ---

void Block::Place(BlockManager* board, int32_t x, int32_t y) {
  blockManager = board;
  indexX = x;
  indexY = y;
  // NoteWatchedChange reads the board and both indices, so these are set before the fields are
  // bound to the cell.
  for (auto* field : {&type, &blockColor, &lock2AngleTypeValue}) field->Bind(this);
  for (auto* field : {&releaseFlag, &swapPossibleCustom, &sameCheckFlagStop, &lock2FlagValue}) field->Bind(this);
  statusValue.Bind(this);
  ++WatchedChanges::count;  // a cell new to its place: the kept copies check every cell
}

// Reports this one cell, with its fields as they are now, to the board's kept search. Without a
// board, or once the cell is no longer alive, the global count goes up instead, as in Place.
void Block::NoteWatchedChange() {
  BlockManager* board = blockManager.get();
  if (board != nullptr && IsAlive()) {
    board->keptSearch.NoteChange(indexX, indexY, SwapSearch::FieldsOf(*this));
  } else {
    ++WatchedChanges::count;
  }
}

// --- kind, colour and lives ---

void Block::SetType(int32_t newType, bool spriteChangeFlag, bool initLifeFlag) {
  if (newType < 0 || newType >= kBlockTypeCount) {
    Debug::LogWarning("Block " + std::to_string(indexX) + "," + std::to_string(indexY) + ": no block kind " +
                      std::to_string(newType) + ", the cell stays " + BlockTypeName(type));
    return;
  }
  type = newType;
  const Attribute& a = attribute();
  // The colour survives a change of kind if the new kind has a sprite for it: with 4 names colour
  // 3 stays, while colour 5 becomes 0.
  if (blockColor < 0 || static_cast<size_t>(blockColor) >= a.spriteNames.size()) blockColor = 0;
  // A value of -1 leaves the colour free; any other value overrides the one just settled.
  if (a.onlyColor != -1) blockColor = a.onlyColor;
  // Set ahead of the sprite part, which picks the bomb picture from this count.
  if (initLifeFlag) timeBombCount = a.timeBombCount;
  if (spriteChangeFlag) {
    ChangeBlockColor(blockColor);
    if (a.bonusParticleMaterialList.empty()) {
      looks::Stop(bonusParticle);
    } else {
      // A colour beyond the material list keeps the previous material, and the effect plays all
      // the same.
      if (static_cast<size_t>(blockColor) < a.bonusParticleMaterialList.size()) {
        looks::SetMaterial(bonusParticle, a.bonusParticleMaterialList[static_cast<size_t>(blockColor)]);
      }
      looks::Play(bonusParticle);
    }
    if (a.onSpriteName.empty()) {
      looks::Show(hideSprite, false);
    } else {
      looks::Show(hideSprite, true);
      looks::SetName(hideSprite, a.onSpriteName);
      // For these kinds the picture follows the count left in the cell, and at 0 or below it is
      // hidden.
      if (a.timeBombCount > 0) {
        if (timeBombCount <= 0) {
          looks::Show(hideSprite, false);
        } else {
          looks::SetName(hideSprite, blockManager->GetTimeBombSprite(timeBombCount));
        }
      }
      looks::SetScale(hideSprite, a.onSpriteScale);
    }
    looks::Show(background.get(), a.backgroundUse);
  }
  if (initLifeFlag) lifePoint = a.lifePoint;
  // Runs even when the lives are kept, because the bar's visibility and scale depend on the new
  // kind's full life.
  SetLife(lifePoint);
  SetLineSprite();
}

void Block::SetLife(int32_t point) {
  const Attribute& a = attribute();
  looks::Show(life.get(), a.lifePoint >= 2 && !a.bossFlag);
  lifePoint = point;
  // The bar shrinks to the share left: 1 life of 4 gives an x scale of 0.25, where whole-number
  // division would give 0. The check on a.lifePoint keeps zero out of the divisor.
  if (!a.bossFlag && lifeValue && a.lifePoint > 0) {
    lifeValue->transform().SetLocalScale({static_cast<float>(lifePoint) / static_cast<float>(a.lifePoint), 1, 1});
  }
  if (a.bossFlag && blockManager) blockManager->UpdateBossGauge(this);
}

// Starts from Normal, then gives each kind with a non-zero probability value its own roll, in
// order of kind number. A later hit replaces an earlier one, and Normal remains when none hits.
void Block::TypeRandom() {
  SetType(Kind(BlockType::Normal), true, true);
  for (int32_t k = 0; k < kBlockTypeCount; ++k) {
    const int32_t p = blockManager->Attribute(k).autoCreateProbability;
    if (p == 0) continue;
    if (engine::Random::Range(0, p) == 0) SetType(k, true, true);
  }
}

void Block::ChangeBlockColor(int32_t color) {
  blockColor = color;
  const Attribute& a = attribute();
  if (!a.spriteNames.empty()) {
    // A colour outside the list draws the first sprite, while blockColor keeps the value passed
    // in.
    const size_t index = color >= 0 && static_cast<size_t>(color) < a.spriteNames.size() ? static_cast<size_t>(color)
                                                                                         : 0;
    std::string name = a.spriteNames[index];
    if (colorFlower > 0) {
      const std::string& from = blockManager->spriteNamesSeedNo;
      const std::string& to = blockManager->spriteNamesColorSeedNo;
      // An empty search text would match at every position, so it skips the loop. The search
      // resumes behind the inserted text, so a replacement that contains the searched text is not
      // replaced again.
      for (size_t at = from.empty() ? std::string::npos : name.find(from); at != std::string::npos;
           at = name.find(from, at + to.size())) {
        name.replace(at, from.size(), to);
      }
      // With colorFlower 3 the name ends in "_3".
      name += "_" + std::to_string(colorFlower);
    }
    looks::SetName(sprite, name);
    looks::SetColor(sprite, engine::Color::white());
  } else {
    looks::SetColor(sprite, engine::Color::clear());
  }
  looks::SetScale(sprite, a.spriteScale);
}

// --- position and state ---

void Block::SetStatus(Status value) {
  // Entering Swap leaves the sprite's tween alone; any other state cuts it off.
  if (value != Status::Swap) {
    tween::Tween::Stop(looks::ObjectOf(sprite));
    // A counted swap motion whose tween is stopped here ends now, so the board's count balances.
    if (swapCounted && blockManager) {
      // Cleared together with the decrement, so a second change of state cannot count the same
      // swap twice.
      swapCounted = false;
      --blockManager->swapTotal;
      blockManager->judgeFlag = true;
    }
    // A fall begins with a wait of 0.1, unless a wait is already running, which keeps its
    // remaining time.
    if (value == Status::Fall && fallWaitTimer <= 0) fallWaitTimer = 0.1f;
  }
  statusValue = value;
}

void Block::SetBlockPos(const engine::Vector3& value) {
  blockPosValue = value;
  looks::SetLocalPosition(sprite, value);
  // The second sprite follows two units lower in z, so z 0 gives -2.
  looks::SetLocalPosition(hideSprite, {value.x, value.y, value.z - 2});
}

// --- plates ---

void Block::UpdatePlateSprite() {
  if (!blockManager->plateChangeFlag || !plateSprite) return;
  if (plateLifeValue > 0) {
    if (loopPlateFlag) {
      // The first frame is set only once. Afterwards UpdateLoopPlateAnimation chooses the picture,
      // and setting it here again would make the plate jump back in mid-turn.
      if (!loopInit && !blockManager->spriteNamesLoopPlate.empty()) {
        loopInit = true;
        looks::SetName(plateSprite, blockManager->spriteNamesLoopPlate.front());
      }
    } else if (!blockManager->plateSpriteNames.empty()) {
      const auto& names = blockManager->plateSpriteNames;
      // Life 1 takes the first name and lives beyond the list take the last: life 5 with 3 names
      // gives index 2.
      looks::SetName(plateSprite, names[std::min(static_cast<size_t>(plateLifeValue), names.size()) - 1]);
    }
  } else if (!loopPlateFlag) {
    looks::SetColor(plateSprite, {1, 1, 1, 0});
  }
}

// Sets the life outright, storing a negative one as 0, and leaves the board's plate totals as they
// are; AddPlateLife is the one that counts.
void Block::SetPlateLife(int32_t point) {
  if (!blockManager->plateChangeFlag || !plateSprite) return;
  const int32_t old = plateLifeValue;
  plateLifeValue = point;
  if (old > 0) {
    if (point > 0) {
      UpdatePlateSprite();
      return;
    }
    if (!loopPlateFlag) looks::Show(plateSprite, false);
  }
  if (plateLifeValue < 0) plateLifeValue = 0;
  UpdatePlateSprite();
}

// With point -1 a plate of life 2 drops to 1 and is redrawn, while one of life 1 breaks, lowers
// its total on the board and plays the explosion.
void Block::AddPlateLife(int32_t point) {
  if (!blockManager->plateChangeFlag || !plateSprite) return;
  BlockManager& board = *blockManager;
  if (plateLifeValue >= 1) {
    plateLifeValue += point;
    if (plateLifeValue > 0) {
      UpdatePlateSprite();
      return;
    }
    if (loopPlateFlag) {
      --board.loopPlateTotal;
    } else {
      --board.plateTotal;
      looks::Show(plateSprite, false);
    }
    looks::SetMaterial(plateExplosion, board.plateExplosionMaterial);
    looks::Play(plateExplosion);
  } else {
    // The sign is turned for a loop plate without life, so the same -1 that took it from 1 to 0
    // brings it back to 1. An ordinary plate goes to -1 and is set back to 0 below.
    plateLifeValue += loopPlateFlag ? -point : point;
    if (plateLifeValue >= 1) {
      looks::Show(plateSprite, true);
      if (loopPlateFlag) ++board.loopPlateTotal;
    }
  }
  if (plateLifeValue < 0) plateLifeValue = 0;
  UpdatePlateSprite();
}

void Block::UpdateLoopPlateAnimation() {
  if (!loopPlateFlag || !plateSprite) return;
  const auto& frames = blockManager->spriteNamesLoopPlate;
  if (frames.empty()) return;
  // The animation rests on frame 0 while the plate has life and on the middle frame otherwise.
  // With 8 frames, losing the life plays on to frame 4, and regaining it runs through 5, 6 and 7
  // back to 0.
  const size_t rest = plateLifeValue >= 1 ? 0 : frames.size() / 2;
  if (looks::NameOf(plateSprite) == frames[rest]) return;
  loopAnimeTimer += engine::Time::deltaTime();
  if (loopAnimeTimer < LoopAnimeTime) return;
  // Surplus time is dropped, so one call moves on by one frame at most.
  loopAnimeTimer = 0;
  ++loopAnimeIndex;
  if (loopAnimeIndex >= static_cast<int32_t>(frames.size())) loopAnimeIndex -= static_cast<int32_t>(frames.size());
  if (loopAnimeIndex < 0) loopAnimeIndex = 0;
  looks::SetName(plateSprite, frames[static_cast<size_t>(loopAnimeIndex)]);
}

// --- reborn lock and one-axis lock ---

void Block::SetRebornCount(int32_t value) {
  if (!rebornLockFlag || !rebornLockSprite) return;
  const int32_t old = rebornCount;
  // Only kinds with inRebornLockFlag let the count rise; lowering it works for any kind.
  if (value > old && !attribute().inRebornLockFlag) return;
  rebornCount = std::clamp(value, 0, 3);
  const auto& names = blockManager->spriteNamesRebornLock;
  if (static_cast<size_t>(rebornCount) < names.size())
    looks::SetName(rebornLockSprite, names[static_cast<size_t>(rebornCount)]);
  // At 3 the cell is locked in place, and any lower count frees it again. The sound belongs to the
  // step from 2 to 3, so a jump from 0 to 3 is silent.
  if (rebornCount == 3) {
    fallFlagCustom = false;
    swapPossibleCustom = false;
    if (old == 2) board::Play(BoardSound::RebornLockReborn, true);
  } else {
    fallFlagCustom = true;
    swapPossibleCustom = true;
  }
}

void Block::SetLock2Flag(bool value) {
  lock2FlagValue = value;
  looks::Show(lock2Sprite, value);
}

void Block::SetLock2IsXFlag(bool value) {
  // A change of axis is one quarter turn onward, with type 3 wrapping to 0. UpdateLock2 then turns
  // the sprite there step by step.
  if (value != lock2IsXFlag()) SetLock2AngleType((lock2AngleTypeValue + 1) % 4);
}

// An unlocked cell accepts any partner, even null. With the x flag the partner must share indexX:
// a cell at (3,4) accepts (3,5) and refuses (4,4). Distance is not checked here.
bool Block::Lock2SwapSuccessCheck(const Block* other) const {
  if (!lock2FlagValue) return true;
  if (other == nullptr) return false;
  return lock2IsXFlag() ? other->indexX == indexX : other->indexY == indexY;
}

// Either cell's lock can forbid the swap, so both are asked; neither pointer may be null.
bool Block::Lock2SwapSuccessCheck(const Block* blockA, const Block* blockB) {
  return blockA->Lock2SwapSuccessCheck(blockB) && blockB->Lock2SwapSuccessCheck(blockA);
}

void Block::UpdateLock2() {
  if (!lock2FlagValue || !lock2Sprite) return;
  engine::Transform& t = looks::ObjectOf(lock2Sprite)->transform();
  const engine::Vector3 angles = t.localEulerAngles();
  const float target = static_cast<float>(lock2AngleTypeValue) * 90.0f;
  float z = angles.z;
  // Keeps the wrap from type 3 to 0 turning onward: 270 with target 0 becomes -90 and moves to
  // -72, where it would otherwise turn back to 216.
  if (std::fabs(target - z) > 180.0f) z -= 360.0f;
  t.SetLocalEulerAngles({angles.x, angles.y, z + (target - z) * 0.2f});
}

void Block::UpdateParticle() {
  // A playing effect is left alone, so its material does not change halfway through.
  if (!particle || !looks::IsStopped(particle)) return;
  const Attribute& a = attribute();
  const engine::MaterialRef* wanted = nullptr;
  // The kind's own material comes before the colour's. With neither, wanted stays null and the
  // particle keeps what it has.
  if (a.explosionMaterial != nullptr) {
    wanted = &a.explosionMaterial;
  } else if (blockColor >= 0 && static_cast<size_t>(blockColor) < blockManager->particleMaterials.size()) {
    wanted = &blockManager->particleMaterials[static_cast<size_t>(blockColor)];
  }
  // An idle cell keeps its material: only a change of kind or colour assigns a new one.
  if (wanted != nullptr && particle->material != *wanted) looks::SetMaterial(particle, *wanted);
}

// --- start-up ---

void Block::InitPlate() {
  // Loop plates and cells with lockDoorFlag keep their plate sprite visible even without life.
  if (plateSprite && plateLifeValue <= 0 && !loopPlateFlag && !lockDoorFlag) looks::Show(plateSprite, false);
}

void Block::InitLock2() { looks::Show(lock2Sprite, lock2FlagValue); }

void Block::InitBlackHole() {
  if (moveObject) defaultScaleMoveObject = moveObject->transform().localScale();
}

void Block::InitRebornCount() {
  if (rebornLockFlag && rebornLockSprite) looks::Show(rebornLockSprite, true);
}

void Block::Start() {
  InitMove();
  InitRelease();
  InitPlate();
  InitLock2();
  InitBlackHole();
  InitRebornCount();
}

void Block::Update() {
  // The particle and plate steps use the board without checking it, so a cell that has not been
  // placed must stop here.
  if (!blockManager) return;
  UpdateMove();
  UpdateParticle();
  UpdateLoopPlateAnimation();
}

// Each call covers a fifth of the remaining angle, so running at the fixed step keeps the turning
// speed independent of the frame rate.
void Block::FixedUpdate() { UpdateLock2(); }

// The table is built on the first call and shared by the cells. Messages are matched by these
// texts, so the compiler does not notice when a sender's name and an entry differ.
const engine::MessageTable& Block::Messages() const {
  static const engine::MessageTable table({{"SwapFinish", &Block::SwapFinish},
                                           {"ReleaseTweenEnd", &Block::ReleaseTweenEnd},
                                           {"ResetTweenEnd", &Block::ResetTweenEnd},
                                           {"BlackHoleTweenFirst", &Block::BlackHoleTweenFirst},
                                           {"MoveObjectTweenScaleEnd", &Block::MoveObjectTweenScaleEnd},
                                           {"MoveObjectTweenRotateEnd", &Block::MoveObjectTweenRotateEnd},
                                           {"BlackHoleTweenRotateEnd", &Block::BlackHoleTweenRotateEnd},
                                           {"EndBlackHoleTween", &Block::EndBlackHoleTween}},
                                          engine::Component::Messages());
  return table;
}
