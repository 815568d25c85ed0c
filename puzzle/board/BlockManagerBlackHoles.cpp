// Black holes: placing them, their drift and bounce, the swallow pass after a player's move and
// the swallow itself on the cell.

#include <algorithm>
#include <cmath>

#include "engine/Random.h"
#include "engine/Time.h"
#include "puzzle/board/BlackHole.h"
#include "puzzle/board/Block.h"
#include "puzzle/board/BlockLooks.h"
#include "puzzle/board/BlockManager.h"
#include "toolkit/Debug.h"
#include "tween/Tween.h"

// Makes num copies of the template at random places and adds them to blackHoleList. The template
// is switched on while it is copied and hidden again afterwards. A missing template leaves
// blackHoleNum unchanged, so the other black hole passes return early if no holes were placed
// before.
void BlockManager::SetBlackHole(int32_t num, Type changeType, const std::string& spriteName) {
  if (num <= 0) return;
  BlackHole* base = blackHoleSpriteBase.get();
  if (base == nullptr) {
    Debug::LogWarning("BlockManager: no black hole template; " + std::to_string(num) + " holes are not placed");
    return;
  }
  engine::GameObject* baseObject = base->gameObject();
  baseObject->SetActive(true);
  // The template cell's position serves as one corner and its mirror image through the origin as
  // the opposite one. At (-200, 150), x is drawn between -200 and 200 and y between 150 and -150;
  // without a template cell both are 0.
  const engine::Vector3 bound = blockBase ? blockBase->transform().localPosition() : engine::Vector3{};
  for (int32_t i = 0; i < num; ++i) {
    engine::GameObject* copy = engine::GameObject::Instantiate(*baseObject, baseObject->parent());
    const float x = engine::Random::Range(bound.x, -bound.x);
    const float y = engine::Random::Range(bound.y, -bound.y);
    copy->transform().SetLocalPosition({x, y, baseObject->transform().localPosition().z});
    BlackHole* hole = copy->GetComponent<BlackHole>();
    hole->changeType = changeType;
    looks::SetName(hole->sprite, spriteName);
    blackHoleList.emplace_back(hole);
  }
  baseObject->SetActive(false);
  blackHoleNum += num;
}

void BlockManager::UpdateBlackHole() {
  if (blackHoleNum <= 0) return;
  const float t = engine::Time::time();
  const float s = std::sin(t);
  const float c = std::cos(t);
  const float dt = engine::Time::deltaTime();
  float scaleHalf = 0;
  // Half the template picture's scale is the radius for the wall tests, so a hole turns back when
  // its edge, not its centre, reaches the wall. All holes share this value.
  if (BlackHole* base = blackHoleSpriteBase.get(); base != nullptr && base->sprite) {
    scaleHalf = base->sprite->gameObject()->transform().localScale().x / 2.0f;
  }
  for (const engine::Ref<BlackHole>& ref : blackHoleList) {
    BlackHole* hole = ref.get();
    // A hole at work stays on its cell until the swallow ends.
    if (hole == nullptr || hole->target) continue;
    hole->timerX -= dt;
    hole->timerY -= dt;
    // Each axis has its own timer, so the two speeds change at different moments. The draw is
    // centred on zero: a random value of 0.75 with a move speed of 40 gives +10, and 0.25 gives
    // -10.
    if (hole->timerX <= 0) {
      hole->timerX = engine::Random::value() * BlackHoleMoveTimeAdd + BlackHoleMoveTimeMin;
      hole->move.x = (engine::Random::value() - 0.5f) * BlackHoleMoveSpeed;
    }
    if (hole->timerY <= 0) {
      hole->timerY = engine::Random::value() * BlackHoleMoveTimeAdd + BlackHoleMoveTimeMin;
      hole->move.y = (engine::Random::value() - 0.5f) * BlackHoleMoveSpeed;
    }
    engine::Transform& tr = hole->gameObject()->transform();
    // Sine and cosine of the running time scale the two axes, which bends the path instead of
    // keeping it straight; deltaTime makes the distance independent of the frame rate.
    tr.SetLocalPosition(tr.localPosition() + engine::Vector3{hole->move.x * s, hole->move.y * c, hole->move.z} * dt);
    if (hole->sprite) {
      engine::Transform& pic = hole->sprite->gameObject()->transform();
      engine::Vector3 e = pic.localEulerAngles();
      e.z += BlackHoleRotSpeed;
      pic.SetLocalEulerAngles(e);
    }
    if (CheckCollisionWallX(hole->gameObject(), scaleHalf)) hole->move.x = -hole->move.x;
    if (CheckCollisionWallY(hole->gameObject(), scaleHalf)) hole->move.y = -hole->move.y;
  }
}

namespace {

// Keeps value within plus or minus (wall - scaleHalf) and reports whether it touched a limit. With
// wall 300 and scaleHalf 20 the limits are -280 and 280: 290 becomes 280 and returns true, and
// exactly 280 counts as a touch as well.
bool Clamp(float& value, float scaleHalf, float wall) {
  if (value <= scaleHalf - wall) {
    value = scaleHalf - wall;
    return true;
  }
  if (value >= wall - scaleHalf) {
    value = wall - scaleHalf;
    return true;
  }
  return false;
}

}  // namespace

bool BlockManager::CheckCollisionWallX(engine::GameObject* obj, float scaleHalf) {
  engine::Vector3 p = obj->transform().localPosition();
  const bool hit = Clamp(p.x, scaleHalf, WallX);
  obj->transform().SetLocalPosition(p);
  return hit;
}

bool BlockManager::CheckCollisionWallY(engine::GameObject* obj, float scaleHalf) {
  engine::Vector3 p = obj->transform().localPosition();
  const bool hit = Clamp(p.y, scaleHalf, WallY);
  obj->transform().SetLocalPosition(p);
  return hit;
}

// Runs once per raised blackHoleFlag, which it lowers at once. The running-animation count is
// reset before the holes start, because StartBlackHoleTween raises it for each swallow.
void BlockManager::BlackHoleMove() {
  if (blackHoleNum <= 0 || !blackHoleFlag || changeFlag) return;
  blackHoleFlag = false;
  blackHoleAnimeNum = 0;
  std::vector<Block*> candidates;
  for (int32_t y = 0; y < blockTotalY; ++y) {
    for (int32_t x = 0; x < blockTotalX; ++x) {
      Block* cell = Cell(x, y);
      if (cell == nullptr || cell->blackHoleAnimeFlag || cell->status() != Block::Status::Wait) continue;
      if (!cell->attribute().inBlackHoleFlag || cell->rebornCount == 3 || cell->releasePossibleStop) continue;
      candidates.push_back(cell);
    }
  }
  // Each hole swallows the cell it picked itself; a hole that picks nothing stays idle, so no
  // pick is carried out with another hole's kind.
  for (const engine::Ref<BlackHole>& ref : blackHoleList) {
    BlackHole* hole = ref.get();
    if (hole == nullptr || candidates.empty()) continue;
    // The number of draws is fixed beforehand because a refused cell stays in the list and can be
    // drawn again; without the limit, a list of nothing but Lock cells could keep a hole drawing
    // forever.
    const size_t draws = candidates.size();
    for (size_t d = 0; d < draws; ++d) {
      const auto at = static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(candidates.size())));
      Block* cell = candidates[at];
      // ChangeOtherColorType keeps a Lock a Lock, so a hole that carries another kind would lose
      // its effect on such a cell.
      if (cell->Is(Type::Lock) && hole->changeType != Type::Normal) continue;
      candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(at));
      // While target is set, UpdateBlackHole leaves the hole alone and the drift cannot fight the
      // tween; EndBlackHoleTween clears it. Erasing the cell first means two holes cannot take the
      // same one.
      hole->target = cell;
      cell->StartBlackHoleTween(hole->gameObject(), hole->changeType);
      break;
    }
  }
}

void Block::StartBlackHoleTween(engine::GameObject* hole, BlockType newType) {
  if (blackHoleAnimeFlag || hole == nullptr) return;
  BlockManager& board = *blockManager;
  blackHoleAnimeFlag = true;
  blackHoleObject = hole;
  blackHoleChangeType = Kind(newType);
  // swapCounted keeps a cell that is already part of swapTotal from being counted twice.
  if (!swapCounted) {
    swapCounted = true;
    ++board.swapTotal;
  }
  hole->SetActive(true);
  // The cell's local position is used as the hole's local target, so both must lie in the same
  // parent space. The completion callbacks in this chain are method names in strings and must
  // follow any renaming.
  tween::Tween::MoveTo(hole, tween::Options::Make("position", transform().localPosition(), "time", blackHoleScaleTime,
                                                  "islocal", true, "easetype", Block::sclEndEaseType, "oncomplete",
                                                  "BlackHoleTweenFirst", "oncompletetarget", gameObject()));
  statusValue = Status::Swap;
  ++board.blackHoleAnimeNum;
}

// Shrinks and turns the cell's picture while the hole turns the other way. The hole's own tweens
// carry the chain to its end: moving in, turning and turning back take three times
// blackHoleScaleTime, so 0.2 seconds per step gives about 0.6.
void Block::BlackHoleTweenFirst() {
  engine::GameObject* mover = moveObject.get();
  engine::GameObject* hole = blackHoleObject.get();
  if (mover == nullptr || hole == nullptr) {
    // Without the pictures to animate, the swallow completes at once.
    ChangeOtherColorType();
    EndBlackHoleTween();
    return;
  }
  tween::Tween::ScaleTo(mover, tween::Options::Make("scale", engine::Vector3{}, "time", blackHoleScaleTime, "easetype",
                                                    Block::sclEaseType, "oncomplete", "MoveObjectTweenScaleEnd",
                                                    "oncompletetarget", gameObject()));
  tween::Tween::RotateTo(hole, tween::Options::Make("z", blackHoleRotValue, "time", blackHoleScaleTime, "islocal", true,
                                                    "easetype", Block::rotEaseType, "oncomplete",
                                                    "BlackHoleTweenRotateEnd", "oncompletetarget", gameObject()));
  tween::Tween::RotateTo(mover, tween::Options::Make("z", -blackHoleRotValue, "time", blackHoleScaleTime, "islocal",
                                                     true, "easetype", Block::rotEaseType, "oncomplete",
                                                     "MoveObjectTweenRotateEnd", "oncompletetarget", gameObject()));
}

void Block::MoveObjectTweenScaleEnd() {
  // The change happens when the picture has shrunk to nothing, so the new colour is first seen as
  // it grows back.
  ChangeOtherColorType();
  if (engine::GameObject* mover = moveObject.get()) {
    tween::Tween::ScaleTo(mover, tween::Options::Make("scale", defaultScaleMoveObject, "time", blackHoleScaleTime,
                                                      "easetype", Block::sclEndEaseType));
  }
}

void Block::MoveObjectTweenRotateEnd() {
  if (engine::GameObject* mover = moveObject.get()) {
    tween::Tween::RotateTo(mover, tween::Options::Make("z", 0.0f, "time", blackHoleScaleTime, "islocal", true,
                                                       "easetype", Block::rotEaseType));
  }
}

void Block::BlackHoleTweenRotateEnd() {
  engine::GameObject* hole = blackHoleObject.get();
  if (hole == nullptr) {
    EndBlackHoleTween();
    return;
  }
  tween::Tween::RotateTo(hole, tween::Options::Make("z", 0.0f, "time", blackHoleScaleTime, "islocal", true, "easetype",
                                                    Block::rotEaseType, "oncomplete", "EndBlackHoleTween",
                                                    "oncompletetarget", gameObject()));
}

// The flag makes a second call harmless: the board's count goes down once per swallow. SwapFinish
// comes last, when the flag, the count and the hole's target no longer show this cell as being
// swallowed.
void Block::EndBlackHoleTween() {
  if (!blackHoleAnimeFlag) return;
  blackHoleAnimeFlag = false;
  BlockManager& board = *blockManager;
  --board.blackHoleAnimeNum;
  if (engine::GameObject* hole = blackHoleObject.get()) {
    // The target is cleared if it is still this cell, so a hole already busy with another one
    // keeps it.
    if (auto* component = hole->GetComponent<BlackHole>(); component != nullptr && component->target.get() == this) {
      component->target = nullptr;
    }
  }
  SwapFinish();
}

void Block::ChangeOtherColorType() {
  releaseFlag = false;
  looks::SetRotationZ(sprite, 0);
  // The upper bound is exclusive, so 5 colours give 0 to 4, and the old colour may come up again.
  // The floor of 1 keeps the range from being empty when the board has no colours.
  ChangeBlockColor(engine::Random::Range(0, std::max(1, blockManager->blockColorTotal)));
  SetType(Is(BlockType::Lock) ? Kind(BlockType::Lock) : blackHoleChangeType, true, true);
  changeType = 0;
}
