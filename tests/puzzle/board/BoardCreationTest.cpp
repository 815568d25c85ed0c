// Board creation: the record and its layout, colour dealing, goal counters, boosters, the
// endless board, refused stages, and the move guarantee.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/Assets.h"
#include "puzzle/stages/StageData.h"
#include "puzzle/stages/StageDataExtra.h"
#include "puzzle/stages/StageModeManager.h"
#include "tests/puzzle/board/BoardFixture.h"

namespace boardtest {
namespace {

// Whether a row or a column holds three equal colours of matchable cells side by side.
bool HasReadyRun(const BlockManager& b) {
  // The loops below ask for cells up to two places past the edge. A null from there counts as no
  // match, which spares them their own range checks.
  auto same = [](const Block* a, const Block* c) {
    return a != nullptr && c != nullptr && a->CanMatch() && c->CanMatch() && a->blockColor == c->blockColor;
  };
  for (int y = 0; y < b.blockTotalY; ++y) {
    for (int x = 0; x < b.blockTotalX; ++x) {
      const Block* c = b.Cell(x, y);
      // Each cell is tried as the left or upper end of a run. Longer runs are found too, because
      // their first three cells already match.
      if (same(c, b.Cell(x + 1, y)) && same(c, b.Cell(x + 2, y))) return true;
      if (same(c, b.Cell(x, y + 1)) && same(c, b.Cell(x, y + 2))) return true;
    }
  }
  return false;
}

// Builds the 99 characters of a 9 by 11 layout: a wall row, nine rows of "0" cells that take dealt
// colours, and a wall row. The character for column x and row y sits at index y * 9 + x.
std::string Open() {
  std::string layout = "ggggggggg";
  for (int row = 0; row < 9; ++row) layout += "000000000";
  return layout + "ggggggggg";
}

// Has no SetUp that builds a board, because building is what these tests examine: each one
// prepares its own settings and static state first.
class BoardCreationTest : public BoardTest {};

TEST_F(BoardCreationTest, ColoursAreDealtWithoutReadyRunsAndWithAStandingMove) {
  const std::string layouts[] = {
      Open(),
      LayoutOf({"ggggggggg", "000000000", "00H000H00", "000000000", "0D00000D0", "000g0g000", "000000000", "600000006",
                "000000000", "000000000", "ggggggggg"}),
  };
  for (const std::string& layout : layouts) {
    for (uint32_t seed = 1; seed <= 12; ++seed) {
      // The engine's state is shared between harnesses, so it is cleared before each of the 24
      // boards made from two layouts and twelve seeds.
      BoardHarness::ResetEngine();
      BoardHarness board;
      ASSERT_TRUE(board.Build(layout, seed));
      EXPECT_FALSE(HasReadyRun(board.board())) << "seed " << seed << "\n" << board.Text();
      // A board may not start with a finished run, yet it must offer at least one swap that makes
      // one.
      EXPECT_TRUE(board.board().SameCheckAll()) << "seed " << seed;
    }
  }
}

TEST_F(BoardCreationTest, LayoutCharactersSetKindsPlatesLocksAndGoalCounters) {
  StageSettings settings;
  settings.clearBlockA = 2;
  ASSERT_TRUE(
      harness.Build("ggggggggg"
                    "a1243!=(x"
                    "y花色種芽り回岩i"
                    "q000n000o"
                    "000000000"
                    "000000000"
                    "000000000"
                    "000000000"
                    "000000000"
                    "000000000"
                    "ggggggggg",
                    3, settings));
  const BlockManager& b = harness.board();
  // Each row takes ten characters, nine cells and a line break, so the first 30 cover the wall row
  // and the two rows of special characters.
  EXPECT_EQ(harness.KindText().substr(0, 30), "#########\nA..HH!...\n.F,,;R.Gi\n");
  EXPECT_EQ(b.clearBlockATotal, 3);  // the record's 2 and one "a" cell
  EXPECT_EQ(b.clearBlockAExist, 1);
  EXPECT_EQ(b.clearBlockExistMax, 1);  // raised from 0 because a clear-block goal is set
  EXPECT_EQ(b.plateTotal, 5);          // "1", "2", "4", "(" and "岩"; "回" is a loop plate
  EXPECT_EQ(b.loopPlateTotal, 1);
  EXPECT_TRUE(b.loopPlateExist);
  EXPECT_EQ(b.flowerCurrent, 1);
  // All four stages of the flower cycle in row 2 count towards the goal, but only the open flower
  // counts as reached.
  EXPECT_EQ(b.flowerNeed, 4);
  EXPECT_EQ(b.ribbonTotal, 1);
  EXPECT_EQ(b.enemyTotal, 4);  // "i", "q", "n", "o"
  // The cells are given as column and row of the layout above: (2,1) is the "2", (6,1) the "=",
  // (8,1) the "x" and (0,2) the "y".
  EXPECT_EQ(harness.cell(2, 1).plateLife(), 2);
  EXPECT_EQ(harness.cell(6, 1).RebornCount(), 3);
  EXPECT_FALSE(harness.cell(6, 1).swapPossibleCustom);
  EXPECT_TRUE(harness.cell(8, 1).lock2Flag());
  EXPECT_TRUE(harness.cell(8, 1).lock2IsXFlag());
  EXPECT_FALSE(harness.cell(0, 2).lock2IsXFlag());
  EXPECT_GT(harness.cell(2, 2).colorFlower, 0);
  EXPECT_EQ(harness.cell(5, 1).timeBombCount, 3);
}

TEST_F(BoardCreationTest, ClearBlockLimitIsRaisedOnlyForAGoal) {
  StageSettings settings;
  // Any clear-block goal above 0 lifts the limit, not just the A goal of the test before. The
  // second board has no goal and keeps 0.
  settings.clearBlockB = 1;
  ASSERT_TRUE(harness.Build(Open(), 1, settings));
  EXPECT_EQ(harness.board().clearBlockExistMax, 1);
  BoardHarness::ResetEngine();
  BoardHarness none;
  ASSERT_TRUE(none.Build(Open(), 1));
  EXPECT_EQ(none.board().clearBlockExistMax, 0);
}

TEST_F(BoardCreationTest, RefusedStagesDoNotStart) {
  struct Case {
    const char* what;
    std::string layout;
    const char* logged;
  };
  // Index 40 is column 4 of row 4, and index 10 is column 1 of row 1. The last case is 99 bytes
  // long again, so it cannot be refused for its length and has to fail on its encoding.
  const Case cases[] = {
      {"a character outside the alphabet", Open().replace(40, 1, "9"), "is not a board character"},
      {"a capital letter", Open().replace(10, 1, "A"), "is not a board character"},
      {"a short layout", Open().substr(0, 98), "layout has 98 characters"},
      {"bytes that are not UTF-8", Open().substr(0, 98) + "\xFF", "not valid UTF-8"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BoardHarness::ResetEngine();
    log.Clear();
    BoardHarness board;
    EXPECT_FALSE(board.Build(c.layout, 1));
    EXPECT_TRUE(board.board().stageError);
    EXPECT_TRUE(board.board().stopFlag);
    // A refused stage leaves no cells behind, so code that runs on such a board has to check
    // stageError before it touches a cell.
    EXPECT_TRUE(board.board().blocks.empty());
    EXPECT_EQ(log.Count(engine::LogType::Error, c.logged), 1);
    board.board().Init();  // the stage scene starts the board again: still nothing, nothing logged
    EXPECT_EQ(log.Count(engine::LogType::Error, c.logged), 1);
  }
  BoardHarness::ResetEngine();
  BoardHarness board;
  StageData::TryStageData = StageData::DefaultRecord();
  // The record is prepared by hand here, because a text in place of a number cannot be expressed
  // through the layout given to Build. The first step then starts the board from it.
  StageData::TryStageData[2] = "lots";
  StageModeManager::TryFlag = true;
  board.Step(1);
  EXPECT_TRUE(board.board().stageError);
  EXPECT_EQ(log.Count(engine::LogType::Error, "field 2 is not a number"), 1);
}

TEST_F(BoardCreationTest, ColourCountsOfZeroAndOneStayInRange) {
  StageSettings none;
  none.colors = 0;
  ASSERT_TRUE(harness.Build(Open(), 1, none));
  // The text may hold only walls, colour 0 and line breaks, so a colour drawn out of range shows
  // up as any other character.
  EXPECT_EQ(harness.Text().find_first_not_of("#0\n"), std::string::npos);
  BlockManager& b = harness.board();
  b.Cell(4, 5)->releaseFlag = true;
  b.BlockReleaseAndCreate(4, 5);  // the new block at the top draws from no colours: colour 0
  // The column falls by one into the gap at row 5. The new block therefore appears in row 1, the
  // highest row below the wall.
  EXPECT_EQ(b.Cell(4, 1)->blockColor, 0);
  EXPECT_EQ(b.colorReleaseCounts()[0], 1);

  BoardHarness::ResetEngine();
  BoardHarness one;
  StageSettings single;
  single.colors = 1;
  ASSERT_TRUE(one.Build(Open(), 1, single));
  EXPECT_EQ(one.Text().find_first_not_of("#0\n"), std::string::npos);
}

TEST_F(BoardCreationTest, EndlessBoardTakesTheEventSizeAndScalesItsContainer) {
  // The third value gives the rows and the fourth the columns, as the checks below show. TryFlag
  // is switched off so that the start does not take a trial record instead.
  StageData::SetEventStageData(5, 60, 10, 12);
  StageData::SetEndlessEventFlag(true);
  StageModeManager::TryFlag = false;
  harness.Step(1);
  BlockManager& b = harness.board();
  ASSERT_FALSE(b.stageError);
  EXPECT_EQ(b.blockTotalX, 12);
  EXPECT_EQ(b.blockTotalY, 10);
  ASSERT_EQ(b.blocks.size(), 10u);
  EXPECT_EQ(b.blocks[0].size(), 12u);
  // The container shrinks so that twelve columns fit into the width of nine: 9 / 12 = 0.75.
  EXPECT_FLOAT_EQ(b.blockScale->transform().localScale().x, 0.75f);
  EXPECT_EQ(b.Cell(11, 9)->indexX, 11);
  // Columns are centred on the container: with twelve of them the middle lies at 5.5, so column 0
  // sits 5.5 cell widths to the left.
  EXPECT_FLOAT_EQ(b.Cell(0, 0)->transform().localPosition().x, -b.blockOffsetX * 5.5f);
}

TEST_F(BoardCreationTest, RepeatedStartsReadTheLayoutAndPlaceBoostersOnce) {
  BlockManager::startCreateBlocks = {BlockType::Bomb, BlockType::AddTime, BlockType::AddTime};
  engine::GameObject* stage = engine::GameObject::Create("StageModeManager");
  auto* controller = stage->AddComponent<StageModeManager>();
  controller->SetEnabled(false);  // only its move counter takes part: the stage's own start stays out
  controller->restTouchInit = true;
  controller->restTouchTotal = 20;
  controller->restTouchValue = 20;
  // The move counter must be connected before Build, because the time boosters raise it while the
  // board is being created.
  harness.board().stageModeManager = controller;
  ASSERT_TRUE(
      harness.Build("ggggggggg"
                    "a00000000" +
                        Open().substr(18),
                    1));
  // Two more starts follow the one made by Build. Reading the layout again would count its "a"
  // cell up to three times, and placing the boosters again would add more bombs and moves.
  harness.board().Init();
  harness.board().Init();
  EXPECT_TRUE(BlockManager::startCreateBlocks.empty());
  EXPECT_EQ(harness.board().clearBlockATotal, 1);
  const std::string kinds = harness.KindText();
  EXPECT_EQ(std::count(kinds.begin(), kinds.end(), 'B'), 1);
  // Each of the two time boosters raises the plus by 3.
  EXPECT_EQ(controller->restTouchPlus, 6);
  EXPECT_EQ(controller->restTouch(), 29);  // 20 + 3, then 23 + 6: each booster adds the running plus
}

TEST_F(BoardCreationTest, TutorialColoursMakeSpecialsAndFeedTheRefillQueue) {
  auto asset = std::make_shared<StageDataExtra>();
  for (int stage = 1; stage <= 6; ++stage) {
    auto record = StageData::DefaultRecord();
    // The layout is the last field of a record. All six records are laid end to end in one list,
    // so the stage number decides which part is read.
    record.back() = "ggggggggg" + std::string(81, '0') + "ggggggggg";
    asset->stage.insert(asset->stage.end(), record.begin(), record.end());
  }
  asset->difficultStage = {"x"};
  engine::Assets::Register(StageDataExtra::kAssetPath, asset);
  StageModeManager::TryFlag = false;
  StageData::stageNumber = 6;
  harness.Step(1);
  BlockManager& b = harness.board();
  // The checks below read the tutorial tables at this index, so a different one would make all of
  // them compare against the wrong stage.
  ASSERT_EQ(b.tutorialIndex, 4);
  // Row 2 of stage 6's first colours: 0 11 10 10 4 7 8 8 0.
  EXPECT_EQ(harness.KindText().substr(20, 9), ".BSS.YXX.");
  // The table's entries set both kind and colour: the 11 in column 1 becomes a "B" of colour 2,
  // the 7 in column 5 a "Y" of colour 0, and the 8 in column 6 an "X" of colour 1.
  EXPECT_EQ(b.Cell(1, 2)->blockColor, 2);
  EXPECT_EQ(b.Cell(5, 2)->blockColor, 0);
  EXPECT_EQ(b.Cell(6, 2)->blockColor, 1);
  // Column 1's queue starts 2, 1: the first two blocks dropped into it take those colours.
  b.Cell(1, 1)->releaseFlag = true;
  // Cell (1,1) is the highest one below the wall, so the block that replaces it is the new one
  // itself and shows the next colour of the queue directly.
  b.BlockReleaseAndCreate(1, 1);
  EXPECT_EQ(b.Cell(1, 1)->blockColor, 2);
  b.Cell(1, 1)->releaseFlag = true;
  b.BlockReleaseAndCreate(1, 1);
  EXPECT_EQ(b.Cell(1, 1)->blockColor, 1);
  EXPECT_EQ(StageData::tutorialStageData[4].NextColor[1], 2);  // the record's queue stays whole
}

TEST_F(BoardCreationTest, MoveGuaranteeKeepsOnlyRecolouringsThatLeaveAStandingSwap) {
  BuildRows({".........", ".........", ".........", ".........", ".........", ".........", ".........", ".........",
             ".........", ".........", "........."});
  BlockManager& b = harness.board();
  ASSERT_FALSE(b.SameCheckAll());  // the background offers no move
  // A candidate that no longer completes anything (its near-run was dealt anew since).
  b.reachBlockList = {b.Cell(0, 0)};
  // The two lists belong together by index: this entry proposes colour 4 for cell (0,0), which no
  // longer leads to a swap. SetReach has to try it, undo it and still find another way.
  b.reachColorList = {4};
  EXPECT_TRUE(b.SetReach());
  EXPECT_TRUE(b.SameCheckAll());
  EXPECT_NE(b.Cell(0, 0)->blockColor, 4);  // the stale recolouring was put back
  EXPECT_FALSE(b.stalemateFlag);
}

TEST_F(BoardCreationTest, ABoardWithoutAStandingSwapIsDealtAnewKeepingItsKinds) {
  BuildRows({".........", ".........", "...H.....", ".........", ".........", "....D....", ".........", ".........",
             ".........", ".........", "........."});
  BlockManager& b = harness.board();
  ASSERT_FALSE(b.SameCheckAll());
  // Only colours may be dealt anew. The lock and the other special cells have to stay where the
  // layout put them, so the kinds are noted before the step.
  const std::string kinds = harness.KindText();
  b.cantSameCheckFlag = true;  // as after any motion: the next frame at rest searches
  harness.Step(1);
  EXPECT_TRUE(b.SameCheckAll());
  EXPECT_EQ(harness.KindText(), kinds);
  EXPECT_FALSE(HasReadyRun(b));
  EXPECT_TRUE(b.hintBlockA == nullptr);  // the reshuffle asks for a new search
  EXPECT_TRUE(b.cantSameCheckFlag);
}

TEST_F(BoardCreationTest, ABoardWithoutAnyPossibleMoveStopsAtAStalemate) {
  ASSERT_TRUE(
      harness.Build("ggggggggg"
                    "ggggggggg"
                    "ggg000ggg"
                    "ggggggggg"
                    "ggggggggg"
                    "ggggggggg"
                    "ggggggggg"
                    "ggggggggg"
                    "ggggggggg"
                    "ggggggggg"
                    "ggggggggg",
                    1));
  // Three playable cells in a single row cannot offer a move: a swap among them makes a run only
  // if all three share a colour, and then the run would already be there. No new deal can change
  // that.
  EXPECT_TRUE(harness.board().stalemateFlag);
  const std::string text = harness.Text();
  harness.Step(120);  // no reshuffle at rest once stalemated
  EXPECT_EQ(harness.Text(), text);
  // A stalemated board refuses swaps as well, even between two neighbouring playable cells.
  EXPECT_FALSE(harness.Swap(3, 2, 4, 2));
}

}  // namespace
}  // namespace boardtest
