// Clovers (leaves broken by released neighbours of their colour, by lines and squares passing over
// them and by rainbows of their colour; completion empties the cell) and the flower cycle.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "puzzle/board/BlockLooks.h"
#include "puzzle/board/Clover.h"
#include "tests/puzzle/board/BoardFixture.h"

namespace boardtest {
namespace {

class BoardCloverTest : public BoardTest {
 protected:
  // The clover on (4, 5) with its leaves coloured (colour + 1 each, as the leaves hold them).
  Clover& CloverAt(std::vector<int32_t> leafColors = {}) {
    Clover* clover = harness.cell(4, 5).clover.get();
    EXPECT_NE(clover, nullptr);
    for (size_t i = 0; i < leafColors.size(); ++i) clover->leafList[i].color = leafColors[i];
    return *clover;
  }
  static std::string Leaves(const Clover& clover) {
    std::string text;
    for (const Clover::Leaf& leaf : clover.leafList) text += leaf.broken ? 'x' : 'o';
    return text;
  }
  // Runs the judge that the painted runs are waiting for and steps until that wave has closed.
  void ReleaseTheRuns() {
    harness.board().judgeFlag = true;
    ASSERT_TRUE(StepToJudge());
    for (int i = 0; i < 120 && harness.board().releaseFlag; ++i) harness.Step(1);
  }
};

// A clover on (4, 5) in the middle of the background.
Rows WithClover(const std::string& clover, const std::string& above = ".........",
                const std::string& below = ".........") {
  return {".........", ".........", ".........", ".........", above,      "...." + clover + "....",
          below,       ".........", ".........", ".........", "........."};
}

TEST_F(BoardCloverTest, EachCloverCharacterPlacesThatManyIntactLeaves) {
  const struct {
    const char* character;
    const char* leaves;
  } kCases[] = {{"一", "oxxx"}, {"二", "ooxx"}, {"三", "ooox"}, {"四", "oooo"}};
  for (const auto& c : kCases) {
    BuildRows(WithClover(c.character));
    const BlockManager& b = harness.board();
    Block& cell = harness.cell(4, 5);
    EXPECT_EQ(cell.type, Kind(BlockType::Clover)) << c.character;
    EXPECT_EQ(b.cloverNeed, 1);
    EXPECT_EQ(b.cloverCurrent, 0);
    const Clover& clover = CloverAt();
    EXPECT_EQ(Leaves(clover), c.leaves) << c.character;
    for (const Clover::Leaf& leaf : clover.leafList) {
      EXPECT_EQ(looks::NameOf(leaf.sprite), leaf.broken ? "block_42_6" : "block_42_" + std::to_string(leaf.color));
      EXPECT_GE(leaf.color, 1);
      EXPECT_LE(leaf.color, 5);
    }
    // The clover stands in place of the cell's own picture, beside it on the cell's mover.
    EXPECT_FALSE(looks::Shown(cell.sprite));
    EXPECT_EQ(clover.gameObject()->parent(), cell.sprite->gameObject()->parent());
    EXPECT_EQ(clover.gameObject()->parent(), cell.moveObject.get());
    EXPECT_TRUE(clover.gameObject()->activeInHierarchy());
  }
}

TEST_F(BoardCloverTest, WithoutACloverTemplateTheCellStaysAPlainBlock) {
  engine::GameObject::DestroyImmediate(harness.board()._cloverBase->gameObject());
  BuildRows(WithClover("四"));
  EXPECT_EQ(harness.cell(4, 5).type, Kind(BlockType::Normal));
  EXPECT_EQ(harness.board().cloverNeed, 0);
}

TEST_F(BoardCloverTest, ReleasedNeighboursBreakOneLeafOfTheirColourPerWave) {
  // Runs of colour 3 above and below the clover: two neighbours of colour 3 released at once.
  BuildRows(WithClover("四", "...333...", "...333..."));
  Clover& clover = CloverAt({4, 1, 4, 5});
  ReleaseTheRuns();
  EXPECT_EQ(Leaves(clover), "xooo");  // the first leaf of colour 3 only
  EXPECT_EQ(harness.cell(4, 5).type, Kind(BlockType::Clover));
  EXPECT_FALSE(harness.cell(4, 5).releaseFlag);
}

TEST_F(BoardCloverTest, ANeighbourOfAColourNoIntactLeafHasBreaksNothing) {
  // 二: the leaves of colour 3 are the broken ones, so a released 3 beside it does nothing.
  BuildRows(WithClover("二", "...333..."));
  Clover& clover = CloverAt({1, 2, 4, 4});
  ReleaseTheRuns();
  EXPECT_EQ(Leaves(clover), "ooxx");
}

TEST_F(BoardCloverTest, ALinePassingOverBreaksTheFirstIntactLeafAndGoesOn) {
  BuildRows(WithClover("四"));
  Clover& clover = CloverAt({1, 2, 3, 4});
  clover.leafList[0].broken = true;
  Block& line = harness.cell(0, 5);
  line.SetType(Kind(BlockType::LineXRelease));
  line.ReleaseTweenStart();
  EXPECT_EQ(Leaves(clover), "xxoo");  // leaf 1, whatever its colour
  EXPECT_FALSE(harness.cell(4, 5).releaseFlag);
  EXPECT_TRUE(harness.cell(5, 5).releaseFlag);  // the line goes on beyond the clover
  EXPECT_TRUE(harness.cell(8, 5).releaseFlag);
}

TEST_F(BoardCloverTest, ARainbowBreaksEveryLeafOfItsColourAndTheLastLeafCompletesTheClover) {
  BuildRows(WithClover("三"));
  Clover& clover = CloverAt({4, 2, 4, 4});
  BlockManager& b = harness.board();
  Block& rainbow = harness.cell(0, 10);
  rainbow.SetType(Kind(BlockType::SameColorRelease));
  harness.cell(1, 10).ChangeBlockColor(3);
  rainbow.swapBlock = &harness.cell(1, 10);
  rainbow.ReleaseTweenStart();
  EXPECT_EQ(Leaves(clover), "xoxx");  // both intact leaves of colour 3; leaf 3 was broken already
  EXPECT_EQ(b.cloverCurrent, 0);

  // A second rainbow, of colour 1, takes the last leaf: the clover completes on its next step.
  BuildRows(WithClover("一"));
  Clover& single = CloverAt({2});
  Block& second = harness.cell(0, 10);
  second.SetType(Kind(BlockType::SameColorRelease));
  harness.cell(1, 10).ChangeBlockColor(1);
  second.swapBlock = &harness.cell(1, 10);
  second.ReleaseTweenStart();
  BlockManager& board = harness.board();
  Block& cell = harness.cell(4, 5);
  harness.Step(1);
  EXPECT_TRUE(single.broken);
  EXPECT_EQ(board.cloverCurrent, 1);
  EXPECT_EQ(cell.clover.get(), nullptr);
  EXPECT_TRUE(looks::Shown(cell.sprite));
  for (const Clover::Leaf& leaf : single.leafList) EXPECT_FALSE(looks::Shown(leaf.sprite));
  // The emptied cell is filled like any released one, and a completed clover counts once.
  ASSERT_GE(harness.StepUntilRest(), 0);
  EXPECT_TRUE(cell.attribute().sameCheckFlag) << BlockTypeName(cell.type);
  EXPECT_EQ(board.cloverCurrent, 1);
}

TEST_F(BoardCloverTest, AFlowerCountsBothGoalsAndFallsBackToASeedWhenReleased) {
  BuildRows(WithClover("花", "...333..."));
  BlockManager& b = harness.board();
  EXPECT_EQ(b.flowerCurrent, 1);
  EXPECT_EQ(b.flowerNeed, 1);
  Block& flower = harness.cell(4, 5);
  harness.board().judgeFlag = true;
  ASSERT_TRUE(StepToJudge());
  harness.Step(1);
  // Released by its neighbour: its picture hides while the release effect plays...
  EXPECT_FALSE(looks::Shown(flower.sprite));
  ASSERT_GE(harness.StepUntilRest(), 0);
  EXPECT_EQ(b.flowerCurrent, 0);
  EXPECT_EQ(flower.type, Kind(BlockType::Seed));
  // ...and pops back in as the seed when it ends.
  harness.Step(30);
  EXPECT_TRUE(looks::Shown(flower.sprite));
  EXPECT_EQ(looks::ObjectOf(flower.sprite)->transform().localScale().x, 1.0f);
}

TEST_F(BoardCloverTest, AColourSeedGrowsOnlyBesideItsOwnColour) {
  // A run of colour 3 above the seed: a seed of colour 2 stays, a seed of colour 3 sprouts.
  const struct {
    int32_t colorFlower;
    BlockType after;
  } kCases[] = {{3, BlockType::Seed}, {4, BlockType::Sprout}};
  for (const auto& c : kCases) {
    BuildRows(WithClover("色", "...333..."));
    Block& seed = harness.cell(4, 5);
    seed.colorFlower = c.colorFlower;
    ReleaseTheRuns();
    ASSERT_GE(harness.StepUntilRest(), 0);
    EXPECT_EQ(seed.type, Kind(c.after)) << "colour seed " << c.colorFlower;
  }
}

}  // namespace
}  // namespace boardtest
