// What the stage flow asks of the board and the commands it gives it.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/Random.h"
#include "puzzle/board/TypeChangeEffect.h"
#include "puzzle/stages/StageModeManager.h"
#include "puzzle/stages/TimeGauge.h"
#include "tests/puzzle/board/BoardFixture.h"
#include "ui/PropertyTweens.h"

namespace boardtest {
namespace {

// Nine columns by eleven rows, 99 cells in all, each a normal block; the expected sizes below are
// worked out from these numbers.
const Rows kPlainBoard = {".........", ".........", ".........", ".........", ".........", ".........",
                          ".........", ".........", ".........", ".........", "........."};
// Normal cells only in column 4; walls elsewhere.
const Rows kOneColumn = {"gggg.gggg", "gggg.gggg", "gggg.gggg", "gggg.gggg", "gggg.gggg", "gggg.gggg",
                         "gggg.gggg", "gggg.gggg", "gggg.gggg", "gggg.gggg", "gggg.gggg"};

using BoardQueriesTest = BoardTest;

// The next number the shared random source would give.
int32_t NextDraw() { return engine::Random::Range(0, 1 << 30); }

// An empty result takes two forms: the plain call returns an empty list, while the counted call
// returns no value at all. SetSpecialBlock() reports false and must leave the random sequence
// untouched, because an extra draw would alter whatever is drawn after it.
TEST_F(BoardQueriesTest, ABoardWithoutNormalCellsSelectsNothingAndDrawsNothing) {
  BuildRows({"ggggggggg", "ggggggggg", "ggggggggg", "ggggggggg", "ggggggggg", "ggggggggg", "ggggggggg", "ggggggggg",
             "ggggggggg", "ggggggggg", "ggggggHgg"});
  BlockManager& b = harness.board();
  EXPECT_TRUE(b.GetNormalBlock().empty());
  EXPECT_FALSE(b.GetNormalBlock(3, true, false).has_value());
  // Seeding twice with the same number makes the first draw predictable. If SetSpecialBlock() drew
  // even once, the later NextDraw() would give the second number of the sequence instead of the
  // first.
  engine::Random::InitState(77);
  const int32_t expected = NextDraw();
  engine::Random::InitState(77);
  EXPECT_FALSE(b.SetSpecialBlock());
  EXPECT_EQ(NextDraw(), expected);  // no number drawn
}

// The count is an upper limit: with distinct rows, one column of eleven cells gives 11 when 20 are
// asked for. With both checks on, k picks use up k columns and k rows, so a cell is still free
// until all nine columns are used, and 12 asked gives 9 in whatever order the cells are drawn.
TEST_F(BoardQueriesTest, CountedPicksKeepTheirColumnsAndRowsApart) {
  struct Case {
    const char* what;
    Rows rows;
    int32_t num;
    bool xCheck, yCheck;
    size_t picked;
  };
  const Case cases[] = {
      {"zero asked is an empty list", kPlainBoard, 0, false, false, 0},
      {"one column with distinct columns gives one", kOneColumn, 3, true, false, 1},
      {"one column with distinct rows gives all asked", kOneColumn, 3, false, true, 3},
      {"more asked than rows", kOneColumn, 20, false, true, 11},
      {"distinct columns and rows on a full board", kPlainBoard, 12, true, true, 9},
  };
  for (const Case& c : cases) {
    BuildRows(c.rows);
    const auto picked = harness.board().GetNormalBlock(c.num, c.xCheck, c.yCheck);
    // Asking for zero must still give a value, an empty list, which differs from the missing value
    // returned when the board has no normal cells.
    ASSERT_TRUE(picked.has_value()) << c.what;
    EXPECT_EQ(picked->size(), c.picked) << c.what;
    std::set<Block*> distinct;
    std::set<int32_t> columns, rows;
    for (const auto& cell : *picked) {
      distinct.insert(cell.get());
      columns.insert(cell->indexX);
      rows.insert(cell->indexY);
      EXPECT_TRUE(cell->Is(BlockType::Normal)) << c.what;
    }
    // A set drops repeats, so equal sizes prove that no cell was picked twice; the column and row
    // sets below work the same way.
    EXPECT_EQ(distinct.size(), picked->size()) << c.what;
    if (c.xCheck) {
      EXPECT_EQ(columns.size(), picked->size()) << c.what;
    }
    if (c.yCheck) {
      EXPECT_EQ(rows.size(), picked->size()) << c.what;
    }
  }
}

// Lists are ordered row by row and from left to right within a row. The specials are set out of
// that order, (2, 3) before (7, 0), so a list that merely followed their creation would fail.
TEST_F(BoardQueriesTest, SelectionsByKindComeInBoardOrder) {
  BuildRows({"花........", ".........", "......花..", ".........", ".........", ".........", ".........", ".........",
             ".........", ".........", "gggggggg_"});
  BlockManager& b = harness.board();
  b.Cell(2, 3)->SetType(Kind(BlockType::LineYRelease));
  b.Cell(1, 1)->SetType(Kind(BlockType::AutoReleaseSameColorRelease));  // not listed as unfired
  b.Cell(5, 7)->SetType(Kind(BlockType::CrossRelease));
  b.Cell(7, 0)->SetType(Kind(BlockType::Bomb));
  auto where = [](const std::vector<engine::Ref<Block>>& cells) {
    std::vector<std::pair<int32_t, int32_t>> at;
    for (const auto& cell : cells) at.emplace_back(cell->indexX, cell->indexY);
    return at;
  };
  using At = std::vector<std::pair<int32_t, int32_t>>;
  EXPECT_EQ(where(b.GetFlowerBlock()), (At{{0, 0}, {6, 2}}));
  EXPECT_EQ(where(b.GetNotExplosionSpecialBlock()), (At{{7, 0}, {2, 3}, {5, 7}}));
  // The bottom row takes away 9 cells (eight walls and the hole), the flowers 2 and all four
  // specials 4, leaving 84.
  EXPECT_EQ(b.GetNormalBlock().size(), 99u - 9 - 2 - 4);
  // Only one special is taken off here, since the line, cross and bomb specials still count as
  // coloured: 99 - 9 - 2 - 1 = 87.
  EXPECT_EQ(b.GetColorBlock().size(), 99u - 9 - 2 - 1);  // walls, the hole, flowers, the colour special
}

// CheckFree(false) ignores the effect on show and CheckFree(true) waits for it as well, so the
// board becomes free in two stages: first the cell change ends, then the effect.
TEST_F(BoardQueriesTest, APlacedSpecialKeepsTheBoardBusyUntilItsChangeHasShown) {
  BuildRows(kPlainBoard);
  BlockManager& b = harness.board();
  ASSERT_TRUE(b.CheckFree(true));
  ASSERT_TRUE(b.SetSpecialBlock());
  EXPECT_FALSE(b.CheckFree(false));  // the change runs through the release machinery
  EXPECT_TRUE(TypeChangeEffect::CheckActive());
  int frames = 0;
  // The limit of 120 frames ends the loop if the board never becomes free; the assertion after it
  // then fails.
  while (!b.CheckFree(false) && frames < 120) {
    harness.Step(1);
    ++frames;
  }
  ASSERT_LT(frames, 60);
  EXPECT_FALSE(b.CheckFree(true));  // the effect shows for a second
  while (!b.CheckFree(true) && frames < 120) {
    harness.Step(1);
    ++frames;
  }
  // The frame count runs on from the first loop, so it measures from the placing of the special:
  // one second is 60 frames, with up to two more allowed.
  EXPECT_GE(frames, 60);
  EXPECT_LE(frames, 62);
  EXPECT_EQ(b.GetNotExplosionSpecialBlock().size(), 1u);
}

TEST_F(BoardQueriesTest, ATypeChangeShowsTheNewKindsSpriteInTheCellsColour) {
  BuildRows(kPlainBoard);
  BlockManager& b = harness.board();
  Block* cell = b.Cell(4, 4);
  cell->ChangeBlockColor(2);
  cell->TypeChangeTweenStart(Kind(BlockType::Bomb), false);
  // Instances stay in effectList when they are not in use, so the ones on show are told apart by
  // their active state.
  auto active = [] {
    std::vector<TypeChangeEffect*> shown;
    for (const auto& effect : TypeChangeEffect::effectList) {
      if (effect && effect->gameObject()->activeSelf()) shown.push_back(effect.get());
    }
    return shown;
  };
  ASSERT_EQ(active().size(), 1u);
  // The sprite is chosen by the colour of the cell, here 2, from the names listed for the new
  // kind.
  EXPECT_EQ(active().front()->sprite->spriteName(), b.Attribute(Kind(BlockType::Bomb)).spriteNames[2]);
  // A change into a kind with no picture shows nothing.
  harness.Step(70);
  b.Cell(1, 1)->TypeChangeTweenStart(Kind(BlockType::Empty), false);
  EXPECT_FALSE(TypeChangeEffect::CheckActive());
  // Two at once take two instances, reused from the prepared pool.
  const size_t pool = TypeChangeEffect::effectList.size();
  b.Cell(6, 6)->TypeChangeTweenStart(Kind(BlockType::LineXRelease), false);
  b.Cell(7, 7)->TypeChangeTweenStart(Kind(BlockType::LineYRelease), false);
  EXPECT_EQ(active().size(), 2u);
  // Two effects at the same moment need two instances, and an unchanged size shows that neither
  // had to be created.
  EXPECT_EQ(TypeChangeEffect::effectList.size(), pool);
}

// The swap brings the third 3 to (3, 8), directly below the flower at (3, 7). With the result
// frozen the flower is still there once the board rests; otherwise the run next to it removes it.
TEST_F(BoardQueriesTest, TheResultFreezesFlowersAndPlates) {
  const Rows rows = {".........", ".........",  ".........", ".........", ".........", ".........",
                     ".........", "...花.....", "..3.33...", ".........", "........."};
  for (bool frozen : {true, false}) {
    BuildRows(rows);
    BlockManager& b = harness.board();
    b.ResultAction(frozen);
    // The plate flag is the opposite of the argument: freezing switches plate changes off, and
    // passing false switches them on again.
    EXPECT_EQ(b.plateChangeFlag, !frozen);
    ASSERT_TRUE(harness.Swap(2, 8, 3, 8));
    ASSERT_GE(harness.StepUntilRest(), 0);
    EXPECT_EQ(harness.cell(3, 7).Is(BlockType::Flower), frozen) << "flower next to the run, frozen " << frozen;
  }
}

TEST_F(BoardQueriesTest, TheFiveMovesBannerShowsOnceUntilDismissed) {
  BuildRows(kPlainBoard);
  BlockManager& b = harness.board();
  engine::GameObject* banner = engine::GameObject::Create("Moves5Left");
  auto* scale = banner->AddComponent<ui::ScaleTween>();
  scale->duration = 0.5f;
  banner->AddComponent<ui::AlphaTween>()->duration = 0.5f;
  banner->SetActive(false);
  b.Moves5Left = banner;
  b.SetMoves5Left();
  EXPECT_TRUE(banner->activeSelf());
  // Forty frames outlast the half second of the tween, which is 30 frames, so its factor has
  // reached 1. A replay would set it back to 0, and that is how the next call is shown to do
  // nothing.
  harness.Step(40);
  EXPECT_FLOAT_EQ(scale->tweenFactor(), 1.0f);
  b.SetMoves5Left();  // already shown: not replayed
  EXPECT_FLOAT_EQ(scale->tweenFactor(), 1.0f);
  // Hiding the banner is what allows it to play again; the following call starts the tween from 0.
  b.FinishMoves5Left();
  EXPECT_FALSE(banner->activeSelf());
  b.SetMoves5Left();
  EXPECT_TRUE(banner->activeSelf());
  EXPECT_FLOAT_EQ(scale->tweenFactor(), 0.0f);
}

// The AddTime block moves up from (3, 10) into row 9, where its colour 3 joins the blocks at x =
// 2, 4 and 5. The bonus is 20, so 30 becomes 50, and a gauge with addTimeFlag off stays at 30.
TEST_F(BoardQueriesTest, AClearedAddTimeBlockAddsItsBonusOnlyToAGaugeThatTakesIt) {
  for (bool takes : {false, true}) {
    BuildRows({".........", ".........", ".........", ".........", ".........", ".........", ".........", ".........",
               ".........", "..3.33...", "........."});
    BlockManager& b = harness.board();
    auto* gauge = engine::GameObject::Create("TimeGauge")->AddComponent<TimeGauge>();
    gauge->addTimeFlag = takes;
    gauge->restTime = 30;
    b.timeGauge = gauge;
    b.Cell(3, 10)->SetType(Kind(BlockType::AddTime));
    b.Cell(3, 10)->ChangeBlockColor(3);
    ASSERT_TRUE(harness.Swap(3, 10, 3, 9));
    ASSERT_GE(harness.StepUntilRest(), 0);
    EXPECT_FLOAT_EQ(gauge->restTime, takes ? 50.0f : 30.0f) << takes;
  }
}

// The first list is extended in place and returned by reference. Repeats are checked against the
// growing list, so the second &b is skipped as well as the &a that was there from the start.
TEST(BoardListMergeTest, AddsEachNewEntryOnceAndSkipsEmptyOnes) {
  int a = 1, b = 2, c = 3;
  std::vector<int*> listA{&a};
  const std::vector<int*> listB{&b, nullptr, &a, &b, &c};
  std::vector<int*>& result = BlockManager::AddRangeNoContains(listA, listB);
  EXPECT_EQ(&result, &listA);
  EXPECT_EQ(listA, (std::vector<int*>{&a, &b, &c}));
}

}  // namespace
}  // namespace boardtest

namespace boardtest {
namespace {

TEST_F(BoardQueriesTest, NoReshuffleWhileTheResultShows) {
  BuildRows(kPlainBoard);
  BlockManager& b = harness.board();
  engine::GameObject* stage = engine::GameObject::Create("StageModeManager");
  stage->SetActive(false);  // only its result flag is read
  auto* controller = stage->AddComponent<StageModeManager>();
  b.stageModeManager = controller;
  const std::string before = harness.Text();
  controller->resultFlag = true;
  b.Reset();
  EXPECT_EQ(harness.Text(), before);
  // The second call runs on the same board with only the flag changed, which shows that the flag,
  // and not some other condition, held the first reshuffle back.
  controller->resultFlag = false;
  b.Reset();
  EXPECT_NE(harness.Text(), before);
}

}  // namespace
}  // namespace boardtest
