// Black holes: how many a layout places, the swallow pass and what it may swallow, the drift's
// bounce.

#include <gtest/gtest.h>

#include "puzzle/board/BlackHole.h"
#include "tests/puzzle/board/BoardFixture.h"

namespace boardtest {
namespace {

// Rows for the layouts below: normal cells that a hole may swallow, and wall cells that it may
// not. Filling a board with walls leaves only a few known candidates.
const char* const kFree = ".........";
const char* const kWalls = "ggggggggg";

// Shares the one routine that drives a pass, so that each test only has to lay out the board and
// look at what was taken.
class BoardBlackHoleTest : public BoardTest {
 protected:
  // Runs one swallow pass and steps until every swallow has ended; returns the cells swallowed.
  std::vector<Block*> Swallow() {
    BlockManager& b = harness.board();
    b.blackHoleFlag = true;
    // The flag asks for a pass and this call carries it out. The swallowed cells must be collected
    // right after it, while their animation flags are still set.
    b.BlackHoleMove();
    std::vector<Block*> swallowed;
    for (int32_t y = 0; y < b.blockTotalY; ++y) {
      for (int32_t x = 0; x < b.blockTotalX; ++x) {
        if (b.Cell(x, y)->blackHoleAnimeFlag) swallowed.push_back(b.Cell(x, y));
      }
    }
    EXPECT_EQ(b.blackHoleAnimeNum, static_cast<int32_t>(swallowed.size()));
    // A running swallow also counts as a running swap. Both counters have to return to 0, or the
    // board would go on looking busy.
    EXPECT_EQ(b.swapTotal, static_cast<int32_t>(swallowed.size()));
    // The limit of 300 steps turns a swallow that does not end into a failed check instead of an
    // endless loop.
    for (int i = 0; i < 300 && b.blackHoleAnimeNum > 0; ++i) harness.Step(1);
    EXPECT_EQ(b.blackHoleAnimeNum, 0);
    EXPECT_EQ(b.swapTotal, 0);
    return swallowed;
  }
};

TEST_F(BoardBlackHoleTest, EachHoleSwallowsOneRestingCellIntoItsKind) {
  BuildRows({"①........", kFree, "...⑦.....", kFree, "......⑧..", kFree, kFree, kFree, kFree, kFree, kFree});
  BlockManager& b = harness.board();
  // The first mark stands for one plain hole and the other two for two holes each, 1 + 2 + 2 = 5.
  // This gives the one EatBlock, two Hinder and two bomb cells counted below.
  ASSERT_EQ(b.blackHoleNum, 5);
  ASSERT_EQ(b.blackHoleList.size(), 5u);
  const std::vector<Block*> swallowed = Swallow();
  ASSERT_EQ(swallowed.size(), 5u);
  int eaters = 0, hinders = 0, bombs = 0;
  for (Block* cell : swallowed) {
    eaters += cell->Is(BlockType::EatBlock) ? 1 : 0;
    hinders += cell->Is(BlockType::Hinder) ? 1 : 0;
    bombs += cell->Is(BlockType::RestTouchTimeBomb5) ? 1 : 0;
    EXPECT_EQ(cell->status(), Block::Status::Wait);
  }
  EXPECT_EQ(eaters, 1);
  EXPECT_EQ(hinders, 2);
  EXPECT_EQ(bombs, 2);
}

TEST_F(BoardBlackHoleTest, LocksAreTakenOnlyByPlainHolesAndStayLocks) {
  // The only candidates are two locks and the holes' own Normal cell at (0,0).
  const Rows rows = {kWalls, kWalls, kWalls, "gggLgLggg", kWalls, kWalls, kWalls, kWalls, kWalls, kWalls, "gggg%gggg"};
  Rows hinderHoles = rows;
  hinderHoles[0] = "⑦gggggggg";
  BuildRows(hinderHoles);
  const std::vector<Block*> hindered = Swallow();
  // Two Hinder holes compete for one cell: they refuse both locks, so only the cell at (0,0) is
  // left and the second hole goes empty.
  ASSERT_EQ(hindered.size(), 1u);
  EXPECT_TRUE(hindered[0]->Is(BlockType::Hinder));
  EXPECT_EQ(hindered[0]->indexX, 0);
  Rows plainHoles = rows;
  plainHoles[0] = "⑤gggggggg";  // five holes, three cells: the later holes pick nothing
  BuildRows(plainHoles);
  EXPECT_EQ(Swallow().size(), 3u);
  // Plain holes do take the locks, which is how the count reaches three, but the swallowed locks
  // keep their kind.
  EXPECT_TRUE(harness.cell(3, 3).Is(BlockType::Lock));
  EXPECT_TRUE(harness.cell(5, 3).Is(BlockType::Lock));
}

TEST_F(BoardBlackHoleTest, CellsBehindADoorOrAClosedRebornLockAreNeverSwallowed) {
  // Free Normal cells: (0,0) and (0,1); the door holds (1..2, 0..1), (3,1) is reborn-locked.
  BuildRows({"③し.gggggg", "...=ggggg", kWalls, kWalls, kWalls, kWalls, kWalls, kWalls, kWalls, kWalls, "ggggg%ggg"});
  const std::vector<Block*> swallowed = Swallow();
  // Three holes find only two cells they may take, both in column 0, so the third one picks
  // nothing.
  ASSERT_EQ(swallowed.size(), 2u);
  for (Block* cell : swallowed) EXPECT_EQ(cell->indexX, 0);
}

TEST_F(BoardBlackHoleTest, APendingCombinationChangeDelaysThePass) {
  BuildRows({"③........", kFree, kFree, kFree, kFree, kFree, kFree, kFree, kFree, kFree, kFree});
  BlockManager& b = harness.board();
  b.blackHoleFlag = true;
  b.changeFlag = true;
  b.BlackHoleMove();
  EXPECT_EQ(b.blackHoleAnimeNum, 0);
  // The request stays set, so the pass is put off and not lost.
  EXPECT_TRUE(b.blackHoleFlag);
  b.changeFlag = false;
  EXPECT_EQ(Swallow().size(), 3u);
}

TEST_F(BoardBlackHoleTest, AHoleBouncesOffTheWalls) {
  engine::GameObject* object = engine::GameObject::Create("Hole");
  object->transform().SetLocalPosition({239, 0, 0});
  EXPECT_TRUE(BlockManager::CheckCollisionWallX(object, 10));
  // The second argument is the distance to keep from the wall: at 239 a margin of 10 reaches past
  // 240, so the hole is put back to 230. In the same way -391 reaches past -400 and becomes -390.
  EXPECT_FLOAT_EQ(object->transform().localPosition().x, 230);
  EXPECT_FALSE(BlockManager::CheckCollisionWallY(object, 10));
  object->transform().SetLocalPosition({0, -391, 0});
  EXPECT_TRUE(BlockManager::CheckCollisionWallY(object, 10));
  EXPECT_FLOAT_EQ(object->transform().localPosition().y, -390);
}

}  // namespace
}  // namespace boardtest
