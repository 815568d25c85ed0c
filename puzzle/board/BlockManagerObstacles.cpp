// The obstacles that act once per player move (time bombs, the move-eater, eat blocks, reborn
// locks), the boss gauges and the slow-motion display.

#include <algorithm>

#include "engine/Random.h"
#include "puzzle/board/Block.h"
#include "puzzle/board/BlockLooks.h"
#include "puzzle/board/BlockManager.h"
#include "puzzle/board/BoardSound.h"
#include "toolkit/Debug.h"
#include "tween/Tween.h"

// Does the per-move work when the player has swapped and changeFlag is clear. The grid pass ticks
// bombs, collects eaters and advances reborn counts; the eaters act after it, so a block eaten in
// this call is not itself collected as an eater. CheckEatBlockBreakFlag runs on every call, with
// or without a player move.
void BlockManager::UpdateObstacles() {
  std::vector<Block*> eaters;
  if (userSwapFlag && !changeFlag) {
    bool exploded = false;
    for (int32_t x = 0; x < blockTotalX; ++x) {
      for (int32_t y = 0; y < blockTotalY; ++y) {
        Block* cell = Cell(x, y);
        if (cell == nullptr) continue;
        const BlockAttribute& a = cell->attribute();
        // A count of 0 means no bomb. Countdowns pause while timeBlockBreakFlag is above 0 and for
        // cells with releasePossibleStop set.
        if (timeBlockBreakFlag <= 0 && !cell->releasePossibleStop && cell->timeBombCount > 0) {
          --cell->timeBombCount;
          if (cell->timeBombCount > 0) {
            looks::SetName(cell->hideSprite, GetTimeBombSprite(cell->timeBombCount));
          } else {
            // At zero a bomb releases its cell, while an enemy sends the same message and starts
            // over from the count in its attribute. Only the bomb sets exploded, so an enemy's
            // turn does not hold back the eat blocks.
            if (a.restTouchTimeBombFlag) {
              SendCallMethodList(restTouchTimeBombCallMethodList, "1");
              if (TimeBombBlockEffect* effect = timeBombBlockEffect.get()) {
                effect->Create(cell, cell);
                effect->CreateRestTouch(cell);
              }
              cell->ReleaseTweenStart(true, false);
              looks::Show(cell->hideSprite, false);
              exploded = true;
            } else if (a.restTouchEnemyFlag) {
              SendCallMethodList(restTouchTimeBombCallMethodList, "1");
              cell->timeBombCount = a.timeBombCount;
              looks::SetName(cell->hideSprite, GetTimeBombSprite(cell->timeBombCount));
            }
            board::Play(BoardSound::TimeBomb, true);
          }
        }
        if (a.eatFlag) eaters.push_back(cell);
        cell->SetRebornCount(cell->rebornCount + 1);
      }
    }
    // CheckEatBlockBreakFlag lowers this 2 to 1 at the end of the same call, so eatBlockBreakFlag
    // is set during the next call's EatBlockCheck and cleared at that call's end.
    if (exploded) timeBlockBreakFlag = 2;
  }
  if (EatBlockCheck(eaters, false)) userSwapFlag = false;
  CheckEatBlockBreakFlag();
}

// True means the turn is used up, even when no eater found anything, and UpdateObstacles then
// clears userSwapFlag. False means the eaters were not allowed to act. At most one block is eaten
// per turn. The list is taken by value because eaters that fail are erased from it.
bool BlockManager::EatBlockCheck(std::vector<Block*> eatBlockList, bool eatCreateFrag) {
  if (eatBlockBreakFlag || eatCreateFrag || !userSwapFlag) return false;
  const size_t tries = eatBlockList.size();
  static constexpr int kDx[] = {0, 0, -1, 1};
  static constexpr int kDy[] = {-1, 1, 0, 0};
  for (size_t t = 0; t < tries && !eatBlockList.empty(); ++t) {
    const auto at = static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(eatBlockList.size())));
    Block* source = eatBlockList[at];
    if (source != nullptr && !source->releasePossibleStop) {
      // Directions are drawn with repetition, so a free neighbour can be missed: with one edible
      // side out of four, ten draws all miss it in about 6 percent of cases. The eater is then
      // dropped and another one tried.
      for (int attempt = 0; attempt < 10; ++attempt) {
        const int direction = engine::Random::Range(0, 4);
        Block* next = Cell(source->indexX + kDx[direction], source->indexY + kDy[direction]);
        if (next == nullptr || next->status() != Block::Status::Wait || !next->attribute().swapPossible ||
            !next->swapPossibleCustom) {
          continue;
        }
        const BlockAttribute& n = next->attribute();
        // Enemies, clear blocks and kinds marked inedible survive even if they can be swapped; the
        // draw counts as one of the ten attempts.
        if (n.enemyFlag || n.clearBlockFlag || n.inedibleFlag) continue;
        next->SetType(Kind(Type::EatBlock));
        ReleaseEffect::Create(next);
        board::Play(BoardSound::MouseCrush, false);
        return true;
      }
    }
    eatBlockList.erase(eatBlockList.begin() + static_cast<std::ptrdiff_t>(at));
  }
  return true;
}

void BlockManager::CheckEatBlockBreakFlag() {
  if (timeBlockBreakFlag > 0) --timeBlockBreakFlag;
  eatBlockBreakFlag = timeBlockBreakFlag > 0;
}

// Copies the template under the same parent and activates the copy, since InitBossGauge switches
// the template off. The gauge is stored in the attribute of the block's type, so blocks of one
// type share it.
void BlockManager::CreateBossGauge(const std::string& faceSpriteName, Block* block) {
  BossGauge* original = bossGaugeOriginal.get();
  if (original == nullptr || block == nullptr) return;
  engine::GameObject* templ = original->gameObject();
  engine::GameObject* copy = engine::GameObject::Instantiate(*templ, templ->parent());
  copy->SetActive(true);
  copy->transform().SetLocalScale(templ->transform().localScale());
  if (bossGauges.empty()) {
    copy->transform().SetLocalPosition(templ->transform().localPosition());
  } else {
    for (size_t i = 0; i < bossGauges.size(); ++i) {
      if (bossGauges[i])
        bossGauges[i]->gameObject()->transform().SetLocalPosition({static_cast<float>(i) * bossGaugeSpanX, 0, 0});
    }
  }
  BossGauge* gauge = copy->GetComponent<BossGauge>();
  looks::SetName(gauge->face, faceSpriteName);
  bossGauges.emplace_back(gauge);
  if (static_cast<size_t>(block->type) < blockAttributeList.size()) {
    blockAttributeList[static_cast<size_t>(block->type)].bossGauge = gauge;
  }
}

// Creates the type's gauge on first use, with the block's own sprite as the face, and then shows
// the remaining share of life.
void BlockManager::UpdateBossGauge(Block* block) {
  if (static_cast<size_t>(block->type) >= blockAttributeList.size()) return;
  BlockAttribute& a = blockAttributeList[static_cast<size_t>(block->type)];
  if (!a.bossGauge) CreateBossGauge(looks::NameOf(block->sprite), block);
  BossGauge* gauge = a.bossGauge.get();
  // The lifePoint test also keeps the division below from dividing by zero. With 3 of 12 points
  // left the fill is 0.25.
  if (gauge == nullptr || !gauge->gauge || a.lifePoint <= 0) {
    Debug::Log(std::to_string(block->indexX) + "," + std::to_string(block->indexY) + "," + BlockTypeName(block->type));
  } else {
    gauge->gauge->SetFillAmount(static_cast<float>(block->lifePoint) / static_cast<float>(a.lifePoint));
  }
  if (block->lifePoint > 0 || gauge == nullptr) return;
  // Looking the gauge up in the list makes the removal happen once: a later call for the same type
  // no longer finds it and returns.
  const auto held = std::find(bossGauges.begin(), bossGauges.end(), gauge);
  if (held == bossGauges.end()) return;
  tween::Tween::ScaleTo(gauge->gameObject(), engine::Vector3{0.01f, 0.01f, 0.01f}, 2.0f);
  bossGauges.erase(held);
  // After the erase the list index is the new slot. If the first of three gauges goes, the others
  // slide to x 0 and x bossGaugeSpanX while the defeated one shrinks over the same two seconds.
  for (size_t i = 0; i < bossGauges.size(); ++i) {
    if (bossGauges[i]) {
      tween::Tween::MoveTo(bossGauges[i]->gameObject(),
                           tween::Options::Make("position",
                                                engine::Vector3{static_cast<float>(i) * bossGaugeSpanX, 0, 0}, "time",
                                                2.0f, "islocal", true));
    }
  }
}

void BlockManager::InitBossGauge() {
  if (BossGauge* original = bossGaugeOriginal.get()) original->gameObject()->SetActive(false);
}

void BlockManager::InitSlow() {
  if (engine::GameObject* ui = slowUI.get(); ui != nullptr && ui->activeSelf()) ui->SetActive(false);
  // Keeps the gauge's scale as the reference for full size, so this must run before anything
  // rescales it.
  if (engine::GameObject* gauge = slowGauge.get()) defSlowGaugeScale = gauge->transform().localScale();
}
