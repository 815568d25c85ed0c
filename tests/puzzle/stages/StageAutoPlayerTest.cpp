// The automatic player's choice on a board that grows flowers: of two swaps alike in every other
// way, it takes the one whose run grows a seed or a sprout beside it and keeps off a grown flower;
// on a board with a key door it swaps the key into the door first.

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "puzzle/board/Block.h"
#include "puzzle/board/BlockManager.h"
#include "puzzle/board/BlockType.h"
#include "puzzle/board/LockDoor.h"
#include "puzzle/stages/StageAutoPlayer.h"
#include "tests/puzzle/stages/StageSceneFixture.h"

namespace stagetest {
namespace {

class StageAutoPlayerTest : public StageSceneTest {
 protected:
  // Stages 20, 21 and 22 hold one seed, sprout or flower at column 1, row 4 (above the left
  // run painted below); stage 23 a key door of three at column 5, row 2, its door cell at
  // column 6 and the key on top of it.
  void SetUp() override {
    std::vector<StageRow> stages(23, StageRow{.moves = 20});
    const auto layout = [](std::initializer_list<std::pair<int32_t, const char*>> cells) {
      std::string text;
      for (int32_t i = 0; i < 99; ++i) {
        const char* ch = "0";
        for (const auto& [at, c] : cells) ch = at == i ? c : ch;
        text += ch;
      }
      return text;
    };
    stages[19].layout = layout({{4 * 9 + 1, "種"}});
    stages[20].layout = layout({{4 * 9 + 1, "芽"}});
    stages[21].layout = layout({{4 * 9 + 1, "花"}});
    stages[22].layout = layout({{2 * 9 + 5, "シ"}, {2 * 9 + 6, "扉"}, {1 * 9 + 6, "鍵"}});
    StartApp(stages);
  }
  // A board of colour (x + 2y) mod 3, which holds no run and no swap into one, with two swaps
  // of the same height painted on row 5: colour 3 at the left (columns 0 to 2, the flower cell
  // above its middle) and colour 4 at the right (columns 6 to 8).
  void PaintTwoSwaps() {
    for (int32_t y = 0; y < board().blockTotalY; ++y) {
      for (int32_t x = 0; x < board().blockTotalX; ++x) {
        if (board().Cell(x, y)->Is(BlockType::Normal)) board().Cell(x, y)->ChangeBlockColor((x + 2 * y) % 3);
      }
    }
    for (const auto& [x, y, color] : {std::tuple{0, 5, 3}, std::tuple{1, 5, 3}, std::tuple{2, 6, 3},
                                      std::tuple{7, 5, 4}, std::tuple{8, 5, 4}, std::tuple{6, 6, 4}}) {
      board().Cell(x, y)->ChangeBlockColor(color);
    }
  }
};

TEST_F(StageAutoPlayerTest, SwapsBesideSeedsAndSproutsAndKeepsOffGrownFlowers) {
  const struct {
    int32_t stage;
    const char* cell;
    bool left;  // whether the run beside the flower cell is the one chosen
  } kCases[] = {{20, "seed", true}, {21, "sprout", true}, {22, "flower", false}};
  for (const auto& c : kCases) {
    EnterStage(c.stage);
    ASSERT_GT(board().flowerNeed, 0) << c.cell;
    PaintTwoSwaps();
    // Every seed of the player's own draws picks the same swap: the flower cell breaks the tie.
    for (uint32_t seed = 1; seed <= 4; ++seed) {
      StageAutoPlayer chooser(seed);
      StageAutoPlayer::Move move;
      ASSERT_TRUE(chooser.ChooseMove(board(), move)) << c.cell;
      EXPECT_EQ(move.x1, c.left ? 2 : 6) << c.cell << " seed " << seed;
      EXPECT_EQ(move.y1, 5);
      EXPECT_EQ(move.y2, 6);
    }
  }
}

}  // namespace
}  // namespace stagetest

namespace stagetest {
namespace {

TEST_F(StageAutoPlayerTest, SwapsAKeyIntoItsDoorBeforeAnyRun) {
  EnterStage(23);
  ASSERT_EQ(board().lockDoorList.size(), 1u);
  PaintTwoSwaps();
  StageAutoPlayer chooser;
  StageAutoPlayer::Move move;
  ASSERT_TRUE(chooser.ChooseMove(board(), move));
  EXPECT_EQ((std::tuple{move.x1, move.y1, move.x2, move.y2}), (std::tuple{6, 1, 6, 2}));
}

}  // namespace
}  // namespace stagetest
