// Lock doors: creating them from the layout, building and merging their areas, closing and
// opening them, and the key that reaches the bottom.

#include <algorithm>
#include <cstdlib>

#include "puzzle/board/Block.h"
#include "puzzle/board/BlockLooks.h"
#include "puzzle/board/BlockManager.h"
#include "toolkit/Debug.h"

namespace {

// Builds a fresh list, affected cells first and door cells after them, so the merge can compare
// two doors while their own lists change.
std::vector<engine::Ref<Block>> AreaOf(const LockDoor& door) {
  std::vector<engine::Ref<Block>> area = door.effectBlockList;
  area.insert(area.end(), door.doorBlockList.begin(), door.doorBlockList.end());
  return area;
}

}  // namespace

// Clones the template door and fills in its rule. The new door has no cells yet: its area is
// gathered by SetLockDoorFinish, which has to run after the doors are set and the kinds of the
// cells are known.
void BlockManager::SetLockDoor(Block* startBlock, int32_t x, int32_t y, int32_t needScore, LockDoor::LockType lockType,
                               LockDoor::FieldType fieldType) {
  LockDoor* base = lockDoorBase.get();
  if (base == nullptr) {
    Debug::LogWarning("BlockManager: no lock door template; the door at " + std::to_string(x) + "," +
                      std::to_string(y) + " is not built");
    return;
  }
  engine::GameObject* baseObject = base->gameObject();
  baseObject->SetActive(true);
  engine::GameObject* copy = engine::GameObject::Instantiate(*baseObject, baseObject->parent());
  engine::Transform& t = copy->transform();
  // Centres the grid on the parent's origin. With 9 columns, x = 0 lands at -4 * blockOffsetX and
  // x = 4 at 0. The y term is negated because rows count downward.
  t.SetLocalPosition({blockOffsetX * (static_cast<float>(x) - static_cast<float>(blockTotalX - 1) / 2.0f),
                      -blockOffsetY * (static_cast<float>(y) - static_cast<float>(blockTotalY - 1) / 2.0f),
                      baseObject->transform().localPosition().z});
  LockDoor* door = copy->GetComponent<LockDoor>();
  door->x = x;
  door->y = y;
  door->needScore = needScore;
  door->lockType = lockType;
  door->fieldType = fieldType;
  door->startBlock = startBlock;
  copy->SetName(std::string("LockDoor_") + LockDoor::LockTypeName(lockType) + "_" + std::to_string(y) + "_" +
                std::to_string(x) + "_" + std::to_string(needScore));
  lockDoorList.emplace_back(door);
  // The template is active only while it is being copied, so it does not stay on the board as an
  // extra door.
  baseObject->SetActive(false);
}

// Lays the field pattern over the board with its first entry at the door's own cell: for a door at
// (3, 2), field[1][2] is cell (5, 3). Zero entries and places without a cell are skipped.
void BlockManager::CreateLockDoorField(LockDoor* door) {
  const LockDoor::Field& field = LockDoor::FieldOf(door->fieldType);
  for (size_t i = 0; i < field.size(); ++i) {
    for (size_t j = 0; j < field[i].size(); ++j) {
      const int32_t cx = door->x + static_cast<int32_t>(j);
      const int32_t cy = door->y + static_cast<int32_t>(i);
      Block* cell = Cell(cx, cy);
      if (cell == nullptr || field[i][j] == 0) continue;
      if (ui::Sprite* base = door->lockFieldSpriteBase.get()) {
        engine::GameObject* baseObject = base->gameObject();
        baseObject->SetActive(true);
        engine::GameObject* copy = engine::GameObject::Instantiate(*baseObject, baseObject->parent());
        ui::Sprite* marking = copy->GetComponent<ui::Sprite>();
        if (door->lockType == LockDoor::LockType::Score) marking->SetSpriteName(scoreLockDoorSpriteName);
        engine::Transform& t = copy->transform();
        t.SetLocalScale(engine::Vector3::one());
        t.SetLocalPosition({blockOffsetX * static_cast<float>(j), -blockOffsetY * static_cast<float>(i), 0});
        // The name is the board row and column, such as "3_5". RemoveContainsName relies on it to
        // find two markings on the same cell, so the format must stay unique per cell.
        copy->SetName(std::to_string(cy) + "_" + std::to_string(cx));
        door->lockFieldSpriteList.emplace_back(marking);
        baseObject->SetActive(false);
      }
      // Cells of the door kind carry the lock picture and are released on opening. The others in
      // the area only have their movement and matching flags switched.
      if (!cell->Is(Type::LockDoor)) {
        door->effectBlockList.emplace_back(cell);
        continue;
      }
      door->doorBlockList.emplace_back(cell);
      // refNum counts how many doors hold this door cell. Two overlapping doors give 2, and the
      // cell is released only when the count falls to 0.
      auto record = std::find_if(doorBlockAll.begin(), doorBlockAll.end(),
                                 [cell](const DoorBlock& d) { return d.block.get() == cell; });
      if (record != doorBlockAll.end()) {
        ++record->refNum;
      } else {
        doorBlockAll.push_back({cell, 1});
      }
    }
  }
}

// Works in three passes whose order matters: gather the areas, merge touching doors, then close
// what is left. Closing last means the flags are set from the final, merged areas.
void BlockManager::SetLockDoorFinish() {
  for (const engine::Ref<LockDoor>& door : lockDoorList) {
    if (door) CreateLockDoorField(door.get());
  }
  // Walks from the last door down and merges each into an earlier one. If 2 touches 1 and 1
  // touches 0, door 2 joins 1 first, and 1 then joins 0 with the enlarged area, so a chain ends as
  // one door. Door 0 has nothing earlier to join.
  for (size_t d = lockDoorList.size(); d-- > 1;) {
    LockDoor* door = lockDoorList[d].get();
    if (door == nullptr) continue;
    const std::vector<engine::Ref<Block>> a = AreaOf(*door);
    for (size_t e = d; e-- > 0;) {
      LockDoor* keep = lockDoorList[e].get();
      if (keep == nullptr || !CheckNeighborBlock(a, AreaOf(*keep))) continue;
      // A door cell both doors hold is counted once by the merged door, so opening it frees it.
      for (const engine::Ref<Block>& cell : door->doorBlockList) {
        // This has to be checked before the lists are joined, because afterwards keep would hold
        // the other door's cells too and all of them would look shared.
        const bool shared = std::find(keep->doorBlockList.begin(), keep->doorBlockList.end(), cell) !=
                            keep->doorBlockList.end();
        if (!shared) continue;
        for (DoorBlock& record : doorBlockAll) {
          if (record.block == cell) --record.refNum;
        }
      }
      AddRangeNoContains(keep->effectBlockList, door->effectBlockList);
      AddRangeNoContains(keep->doorBlockList, door->doorBlockList);
      AddRangeNoContains(keep->lockFieldSpriteList, door->lockFieldSpriteList);
      // The markings are moved under the surviving door before the other door's object is
      // destroyed, so they do not disappear with it.
      CheckSpriteListParent(keep->gameObject(), keep->lockFieldSpriteList);
      RemoveContainsName(keep->lockFieldSpriteList);
      // The merged door keeps its own rule and opens by the merged one's as well, so a key door
      // touching a score door cannot leave the stage without a way to open it.
      keep->mergedRules.push_back({door->lockType, door->needScore});
      keep->mergedRules.insert(keep->mergedRules.end(), door->mergedRules.begin(), door->mergedRules.end());
      engine::GameObject::Destroy(door->gameObject());
      // Erasing at d leaves the lower indexes valid for the outer loop. The break is needed
      // because this door no longer exists.
      lockDoorList.erase(lockDoorList.begin() + static_cast<std::ptrdiff_t>(d));
      break;
    }
  }
  for (const engine::Ref<LockDoor>& door : lockDoorList) {
    if (door) ChangeLockDoorFlag(door.get(), true);
  }
}

// Tests every pair of cells, diagonals included: (2, 3) touches (3, 4) but not (4, 3). A cell
// paired with itself does not count as a neighbour.
bool BlockManager::CheckNeighborBlock(const std::vector<engine::Ref<Block>>& blockListA,
                                      const std::vector<engine::Ref<Block>>& blockListB) {
  for (const engine::Ref<Block>& a : blockListA) {
    for (const engine::Ref<Block>& b : blockListB) {
      if (!a || !b) continue;
      const int32_t dx = std::abs(a->indexX - b->indexX);
      const int32_t dy = std::abs(a->indexY - b->indexY);
      if (dx <= 1 && dy <= 1 && (dx != 0 || dy != 0)) return true;
    }
  }
  return false;
}

void BlockManager::CheckSpriteListParent(engine::GameObject* parent, const std::vector<engine::Ref<ui::Sprite>>& list) {
  for (const engine::Ref<ui::Sprite>& sprite : list) {
    if (sprite) sprite->gameObject()->SetParent(parent, true);
  }
}

// Hides later markings that repeat an earlier name, so a cell covered by two merged doors shows
// one marking. Hidden sprites stay in the list, and its length does not change.
std::vector<engine::Ref<ui::Sprite>>& BlockManager::RemoveContainsName(std::vector<engine::Ref<ui::Sprite>>& spriteList) {
  for (size_t i = 0; i < spriteList.size(); ++i) {
    ui::Sprite* sprite = spriteList[i].get();
    if (sprite == nullptr) continue;
    const std::string& name = sprite->gameObject()->name();
    for (size_t k = 0; k < i; ++k) {
      if (spriteList[k] && spriteList[k]->gameObject()->name() == name) {
        sprite->gameObject()->SetActive(false);
        break;
      }
    }
  }
  return spriteList;
}

// Writes the flags outright and keeps no count for affected cells. Opening one door therefore also
// frees cells that another door still covers, which is why BreakDoor closes the remaining doors
// again.
void BlockManager::ChangeLockDoorFlag(LockDoor* door, bool lockFlag) {
  for (const engine::Ref<Block>& ref : door->effectBlockList) {
    Block* cell = ref.get();
    if (cell == nullptr) continue;
    cell->catchForgive = cell->swapPossibleCustom = cell->fallFlagCustom = !lockFlag;
    cell->releasePossibleStop = cell->sideReleaseFlagStop = cell->sameCheckFlagStop = lockFlag;
  }
  ChangeLockDoorBlock(door, lockFlag);
}

// Locking only sets the picture and leaves refNum alone, so it can be repeated freely. Unlocking
// takes one reference away and must happen once per opened door.
void BlockManager::ChangeLockDoorBlock(LockDoor* door, bool lockFlag) {
  for (const engine::Ref<Block>& ref : door->doorBlockList) {
    Block* cell = ref.get();
    if (cell == nullptr) continue;
    if (lockFlag) {
      cell->SetLockDoorSprite(lockDoorSpriteName);
      continue;
    }
    for (size_t i = doorBlockAll.size(); i-- > 0;) {
      if (doorBlockAll[i].block.get() != cell) continue;
      if (--doorBlockAll[i].refNum <= 0) {
        doorBlockAll.erase(doorBlockAll.begin() + static_cast<std::ptrdiff_t>(i));
        cell->SetLockDoorSprite("");
        cell->ReleaseTweenStart(false, true);
      }
      break;
    }
  }
}

// One call can open several doors, since each door decides through Opens. The list is walked
// backwards so that erasing an entry does not skip another.
void BlockManager::BreakDoor(Block* keyBlock, int32_t score, LockDoor::LockType lockType) {
  bool opened = false;
  for (size_t i = lockDoorList.size(); i-- > 0;) {
    LockDoor* door = lockDoorList[i].get();
    if (door == nullptr || !door->Opens(keyBlock, score, lockType)) continue;
    ChangeLockDoorFlag(door, false);
    door->gameObject()->SetActive(false);
    lockDoorList.erase(lockDoorList.begin() + static_cast<std::ptrdiff_t>(i));
    opened = true;
  }
  if (!opened) return;
  // Restores the flags on cells that an opened door shared with one still closed.
  for (const engine::Ref<LockDoor>& door : lockDoorList) {
    if (door) ChangeLockDoorFlag(door.get(), true);
  }
}

// The key counts as having reached the bottom when no cell below it can hold a block. In a column
// of 9, a key in row 6 leaves if rows 7 and 8 are both pass-through or absent; in the last row the
// loop does not run at all.
void Block::CheckKeyBottom() {
  if (!Is(BlockType::LockDoorKey)) return;
  BlockManager& board = *blockManager;
  for (int32_t y = indexY + 1; y < board.blockTotalY; ++y) {
    const Block* below = board.Cell(indexX, y);
    if (below != nullptr && !below->attribute().throughFlag) return;
  }
  // Records that a replacement key is owed. BlockReleaseAndCreate turns a later new block into
  // that key.
  ++board.keyCreateNum;
  ReleaseTweenStart(false, true);
}

// Keeps the plate's visibility and lockDoorFlag in step, so the flag should be changed through
// here. An empty name removes the lock.
void Block::SetLockDoorSprite(const std::string& spriteName) {
  if (spriteName.empty()) {
    looks::Show(plateSprite, false);
    lockDoorFlag = false;
    return;
  }
  looks::SetName(plateSprite, spriteName);
  looks::Show(plateSprite, true);
  lockDoorFlag = true;
}
