// The layout alphabet: what each character of a stage layout puts into its cell on the board's
// first creation. The cell is a Normal block of its dealt colour before its character applies.

#include "engine/Random.h"
#include "puzzle/board/Block.h"
#include "puzzle/board/BlockManager.h"
#include "puzzle/stages/StageModeManager.h"

namespace {
using T = BlockType;
}  // namespace

// Accepts exactly the characters that ApplyLayoutCharacter acts on, so a character added to one
// must be added to the other. The test is pure and touches no board state, so it can run before a
// cell exists.
bool BlockManager::IsLayoutCharacter(char32_t c) {
  // The digits stop at 8 because three runs of three share them: 0 to 2, 3 to 5 and 6 to 8. A 9
  // falls through to the switch and is refused.
  if (c >= U'0' && c <= U'8') return true;
  if (c >= U'a' && c <= U'z') return true;
  switch (c) {
    // clang-format off
    case U' ': case U'!': case U'#': case U'$': case U'%': case U'&': case U'*': case U'=': case U'(': case U'[':
    case U'り': case U'リ': case U'回': case U'堅': case U'鎖': case U'障': case U'岩': case U'石': case U'扉':
    case U'一': case U'二': case U'三': case U'四':
    case U'鍵': case U'種': case U'色': case U'芽': case U'花':
    case U'く': case U'し': case U'す': case U'ク': case U'シ': case U'ス':
    case U'←': case U'↑': case U'→': case U'↓':
    case U'■': case U'□': case U'◆': case U'◇': case U'▲': case U'△': case U'▼': case U'▽':
    case U'①': case U'②': case U'③': case U'④': case U'⑤': case U'⑥': case U'⑦': case U'⑧':
      return true;
    default:
      return false;
      // clang-format on
  }
}

// Works on top of what the cell already holds: a character that sets no type, such as a digit from
// 0 to 2, leaves the type alone. The board totals are only ever raised here, so applying a layout
// a second time without resetting them would count its goals twice.
void BlockManager::ApplyLayoutCharacter(Block* cell, char32_t c) {
  // plateTotal counts cells with a plate, not lives: '2' gives the cell two lives but adds one to
  // the total, and '0' adds nothing.
  auto plate = [&](int32_t lives) {
    cell->SetPlateLife(lives);
    if (lives > 0) ++plateTotal;
  };
  // The lock starts at count 3, the value at which CheckNotLineMoveType holds a cell in place.
  // UpdateObstacles later passes the count plus one to SetRebornCount after a player move.
  auto rebornLock = [&] {
    cell->rebornLockFlag = true;
    cell->SetRebornCount(3);
  };
  auto door = [&](int32_t needScore, LockDoor::LockType lockType, LockDoor::FieldType fieldType) {
    SetLockDoor(cell, cell->indexX, cell->indexY, needScore, lockType, fieldType);
  };
  // Loop plates have a total of their own and bypass the plate helper, so they do not enter
  // plateTotal.
  auto loopPlate = [&] {
    cell->loopPlateFlag = true;
    cell->SetPlateLife(1);
    loopPlateExist = true;
    ++loopPlateTotal;
  };
  auto seed = [&] {
    cell->SetType(Kind(T::Seed));
    ++flowerNeed;
  };

  // These seven letters map by arithmetic onto consecutive BlockType values: 'q' is 113 and gives
  // 28, 's' gives 30 and 'w' gives 34. Renumbering BlockType in that range changes what existing
  // layouts mean.
  if (c >= U'q' && c <= U'w') {
    cell->SetType(static_cast<int32_t>(c) - 85);
    return;
  }
  switch (c) {
    case U' ': cell->SetType(Kind(T::Empty)); break;
    // clang-format off
    case U'0': case U'1': case U'2': plate(static_cast<int32_t>(c - U'0')); break;
    // The character's offset from the first of its run is the plate life, so '3' is a Hinder
    // without a plate and '5' one with two lives. The runs from '6' and from 'd' work the same way
    // with their own type.
    case U'3': case U'4': case U'5':
      // clang-format on
      cell->SetType(Kind(T::Hinder));
      plate(static_cast<int32_t>(c - U'3'));
      break;
    case U'6':
    case U'7':
    case U'8':
      cell->SetType(Kind(T::Lock));
      plate(static_cast<int32_t>(c - U'6'));
      break;
    // 'a', 'b' and 'c' give the same type and differ in colour index, 0, 1 and 2. Each raises its
    // own Total and Exist counters and also the shared clearBlockExist, so the three must be kept
    // in step.
    case U'a':
      cell->ChangeBlockColor(0);
      cell->SetType(Kind(T::Clear));
      ++clearBlockATotal;
      ++clearBlockAExist;
      ++clearBlockExist;
      break;
    case U'b':
      cell->ChangeBlockColor(1);
      cell->SetType(Kind(T::Clear));
      ++clearBlockBTotal;
      ++clearBlockBExist;
      ++clearBlockExist;
      break;
    case U'c':
      cell->ChangeBlockColor(2);
      cell->SetType(Kind(T::Clear));
      ++clearBlockCTotal;
      ++clearBlockCExist;
      ++clearBlockExist;
      break;
    case U'd':
    case U'e':
    case U'f':
      cell->SetType(Kind(T::Hinder2));
      plate(static_cast<int32_t>(c - U'd'));
      break;
    case U'!': cell->SetType(Kind(T::RestTouchTimeBomb3)); break;
    case U'#': cell->SetType(Kind(T::RestTouchTimeBomb5)); break;
    case U'$': cell->SetType(Kind(T::RestTouchTimeBomb7)); break;
    case U'%': cell->SetType(Kind(T::EatCreateBlock)); break;
    case U'&': cell->SetType(Kind(T::RandomRelease)); break;
    case U'*': cell->SetType(Kind(T::Hide)); break;
    case U'=': rebornLock(); break;
    case U'(':
      rebornLock();
      plate(1);
      break;
    case U'[':
      rebornLock();
      plate(2);
      break;
    case U'g': cell->SetType(Kind(T::Wall)); break;
    case U'h': cell->SetType(Kind(T::SameColorReleaseBox)); break;
    case U'i': cell->SetType(Kind(T::Enemy1)); break;
    case U'j': cell->SetType(Kind(T::RandomBox)); break;
    case U'k': cell->SetType(Kind(T::Slow)); break;
    case U'l': cell->SetType(Kind(T::SpecialBlockToHinder)); break;
    case U'm': cell->SetType(Kind(T::AutoColorChangeBlock)); break;
    case U'n': cell->SetType(Kind(T::Enemy2)); break;
    case U'o': cell->SetType(Kind(T::Enemy1_Boss)); break;
    case U'p': cell->SetType(Kind(T::Enemy2_Boss)); break;
    // Both letters leave the block type as it is and lay the second lock over it; the X flag alone
    // tells them apart.
    case U'x':
      cell->SetLock2Flag(true);
      cell->SetLock2IsXFlag(true);
      break;
    case U'y':
      cell->SetLock2Flag(true);
      cell->SetLock2IsXFlag(false);
      break;
    case U'z': cell->SetType(Kind(T::EatBlock)); break;
    case U'り':
      cell->SetType(Kind(T::Ribbon1));
      ++ribbonTotal;
      break;
    case U'リ':
      cell->SetType(Kind(T::Ribbon2));
      ++ribbonTotal;
      break;
    // The bare loop plate keeps the cell's type, while the next three characters add a Hinder2, a
    // Lock or a Hinder on top of the same plate.
    case U'回': loopPlate(); break;
    case U'堅':
      loopPlate();
      cell->SetType(Kind(T::Hinder2));
      break;
    case U'鎖':
      loopPlate();
      cell->SetType(Kind(T::Lock));
      break;
    case U'障':
      loopPlate();
      cell->SetType(Kind(T::Hinder));
      break;
    case U'岩':
      cell->SetType(Kind(T::Stone));
      plate(1);
      break;
    case U'石': cell->SetType(Kind(T::Stone)); break;
    case U'扉': cell->SetType(Kind(T::LockDoor)); break;
    case U'鍵': cell->SetType(Kind(T::LockDoorKey)); break;
    // The cell is not passed on, so the call carries nothing about where the character stands. ①
    // and ⑥ both pass 1, and ②, ⑦ and ⑧ all pass 2; these differ in the block type and the sprite
    // name.
    case U'①': SetBlackHole(1, T::EatBlock, "block_33_2"); break;
    case U'②': SetBlackHole(2, T::EatBlock, "block_33_2"); break;
    case U'③': SetBlackHole(3, T::Normal, "block_33_1"); break;
    case U'④': SetBlackHole(4, T::Normal, "block_33_1"); break;
    case U'⑤': SetBlackHole(5, T::Normal, "block_33_1"); break;
    case U'⑥': SetBlackHole(1, T::Hinder, "block_33_4"); break;
    case U'⑦': SetBlackHole(2, T::Hinder, "block_33_4"); break;
    case U'⑧': SetBlackHole(2, T::RestTouchTimeBomb5, "block_33_3"); break;
    // The flag picks row or column and the sign picks the direction. A move of 1 carries contents
    // towards index 0, which is left in a row and the top in a column.
    case U'←': AddLineBlock(cell, true, 1); break;
    case U'↑': AddLineBlock(cell, false, 1); break;
    case U'→': AddLineBlock(cell, true, -1); break;
    case U'↓': AddLineBlock(cell, false, -1); break;
    // Here the number is the ring's radius, from 1 to 4, and the filled shapes turn clockwise
    // while the hollow ones turn the other way.
    case U'■': AddSquareBlock(cell, true, 1); break;
    case U'□': AddSquareBlock(cell, false, 1); break;
    case U'◆': AddSquareBlock(cell, true, 2); break;
    case U'◇': AddSquareBlock(cell, false, 2); break;
    case U'▲': AddSquareBlock(cell, true, 3); break;
    case U'△': AddSquareBlock(cell, false, 3); break;
    case U'▼': AddSquareBlock(cell, true, 4); break;
    case U'▽': AddSquareBlock(cell, false, 4); break;
    // Key doors pass a needed score of 0; the two Score doors ask for 3000 and 1500.
    case U'く': door(0, LockDoor::LockType::Key, LockDoor::FieldType::Cross4); break;
    case U'し': door(0, LockDoor::LockType::Key, LockDoor::FieldType::Square2); break;
    case U'す': door(3000, LockDoor::LockType::Score, LockDoor::FieldType::Square2); break;
    case U'ク': door(0, LockDoor::LockType::Key, LockDoor::FieldType::Cross3); break;
    case U'シ': door(0, LockDoor::LockType::Key, LockDoor::FieldType::Square3); break;
    case U'ス': door(1500, LockDoor::LockType::Score, LockDoor::FieldType::Cross4); break;
    case U'一': SetClover(cell, 1); break;
    case U'二': SetClover(cell, 2); break;
    case U'三': SetClover(cell, 3); break;
    case U'四': SetClover(cell, 4); break;
    case U'種': seed(); break;
    case U'色':
      if (StageModeManager* controller = stageModeManager.get()) {
        controller->ColorFlower = true;
        if (ui::Sprite* icon = controller->flowerSprite.get()) icon->SetSpriteName("flower_box_3");
      }
      // Range leaves out its upper bound, so the stored value runs from 1 to blockColorTotal. With
      // five colours it is 1 to 5, one more than the colour index.
      cell->colorFlower = engine::Random::Range(0, blockColorTotal) + 1;
      seed();
      break;
    case U'芽':
      cell->SetType(Kind(T::Sprout));
      ++flowerNeed;
      break;
    // A flower counts as needed and as present at once, whereas seeds and sprouts count only as
    // needed. Two seeds and one flower give flowerNeed 3 and flowerCurrent 1.
    case U'花':
      cell->SetType(Kind(T::Flower));
      ++flowerCurrent;
      ++flowerNeed;
      break;
    default: break;
  }
}
