// The stage tables shipped with the game: every stage builds, starts without a ready-made run and
// with a move, has goals a player can read, and the tutorial stages give their lesson colours.

#include <gtest/gtest.h>

#include <algorithm>

#include "map/WorldManager.h"
#include "puzzle/stages/DifficultStageData.h"
#include "puzzle/stages/StageData.h"
#include "puzzle/stages/StageRecord.h"
#include "tests/puzzle/board/BoardFixture.h"

namespace boardtest {
namespace {

using Offset = StageData::DataOffset;

class ShippedStagesTest : public testsupport::EngineTest {
 protected:
  // Builds stage n of the current world as the stage scene does.
  static std::unique_ptr<BoardHarness> BuildStage(WorldManager::Mode mode, int32_t n) {
    BoardHarness::ResetEngine();
    WorldManager::worldMode = mode;
    WorldManager::SetStageNumber(n);
    auto board = std::make_unique<BoardHarness>();
    board->Step(1);
    return board;
  }
  static bool ReadyRun(const BlockManager& b) {
    auto same = [](const Block* a, const Block* c) {
      return a != nullptr && c != nullptr && a->CanMatch() && c->CanMatch() && a->blockColor == c->blockColor;
    };
    for (int y = 0; y < b.blockTotalY; ++y) {
      for (int x = 0; x < b.blockTotalX; ++x) {
        const Block* c = b.Cell(x, y);
        if (same(c, b.Cell(x + 1, y)) && same(c, b.Cell(x + 2, y))) return true;
        if (same(c, b.Cell(x, y + 1)) && same(c, b.Cell(x, y + 2))) return true;
      }
    }
    return false;
  }
};

TEST_F(ShippedStagesTest, EveryStageReadsWithSensibleGoals) {
  const std::vector<std::string>* tables[] = {&StageData::data(), &DifficultStageData::data()};
  for (const auto* table : tables) {
    ASSERT_GE(StageData::StageCount(*table), 5);
    EXPECT_EQ(table->size() % 17, 0u);
    for (int32_t i = 0; i < StageData::StageCount(*table); ++i) {
      SCOPED_TRACE("stage " + std::to_string(i + 1));
      std::string error;
      auto record = StageRecord::Read(*table, i, 99, error);
      ASSERT_TRUE(record.has_value()) << error;
      EXPECT_EQ(record->layout.size(), 99u);
      for (char32_t c : record->layout) EXPECT_TRUE(BlockManager::IsLayoutCharacter(c)) << static_cast<uint32_t>(c);
      const int32_t colors = record->Number(Offset::BlockColorTotal);
      EXPECT_GE(colors, 3);
      EXPECT_LE(colors, 5);
      EXPECT_LE(record->Number(Offset::ScoreTotal), record->Number(Offset::Star1));
      EXPECT_LT(record->Number(Offset::Star1), record->Number(Offset::Star2));
      EXPECT_NE(record->Number(Offset::TouchTotal) > 0, record->Number(Offset::TimeTotal) > 0)
          << "a move limit or a time limit, never both";
    }
  }
}

// The shipped stages in blocks of 50 (normal stages first, then difficult ones), so the blocks
// run side by side.
constexpr int32_t kBlockSize = 50;

class ShippedStageBlock : public ShippedStagesTest, public ::testing::WithParamInterface<int32_t> {};

TEST_P(ShippedStageBlock, EveryStageStartsWithoutARunAndWithAMove) {
  const int32_t normal = StageData::stageTotal();
  const int32_t all = normal + DifficultStageData::stageTotal();
  for (int32_t i = GetParam() * kBlockSize; i < std::min(all, (GetParam() + 1) * kBlockSize); ++i) {
    const bool difficult = i >= normal;
    const int32_t n = difficult ? i - normal + 1 : i + 1;
    SCOPED_TRACE((difficult ? "difficult stage " : "normal stage ") + std::to_string(n));
    auto board = BuildStage(difficult ? WorldManager::Mode::Difficult : WorldManager::Mode::Normal, n);
    ASSERT_FALSE(board->board().stageError);
    EXPECT_FALSE(ReadyRun(board->board())) << board->Text();
    EXPECT_TRUE(board->board().SameCheckAll());
    EXPECT_FALSE(board->board().stalemateFlag);
  }
}

constexpr int32_t kBlocks = 15;  // 750 stages: the 475 normal and 265 difficult ones and room to spare
INSTANTIATE_TEST_SUITE_P(Blocks, ShippedStageBlock, ::testing::Range(0, kBlocks));

TEST_F(ShippedStagesTest, TheBlocksCoverEveryStage) {
  EXPECT_LE(StageData::stageTotal() + DifficultStageData::stageTotal(), kBlocks * kBlockSize);
}

TEST_F(ShippedStagesTest, TutorialStagesColourTheirCellsAsTheLessonsNeed) {
  const auto tutorials = StageData::tutorialStageData;  // each build resets the statics
  for (const auto& tutorial : tutorials) {
    if (tutorial.stageNo > StageData::stageTotal()) continue;
    SCOPED_TRACE("stage " + std::to_string(tutorial.stageNo));
    auto board = BuildStage(WorldManager::Mode::Normal, tutorial.stageNo);
    const BlockManager& b = board->board();
    ASSERT_NE(b.tutorialIndex, -1);
    for (int32_t i = 0; i < 99; ++i) {
      const int32_t v = tutorial.FirstColor[static_cast<size_t>(i)];
      const Block& cell = *b.Cell(i % 9, i / 9);
      if (v == 0) {
        EXPECT_TRUE(!cell.HasColorSprites() || cell.blockColor == 0) << "cell " << i;
        continue;
      }
      if (v == 10) {
        EXPECT_TRUE(cell.Is(BlockType::SameColorRelease)) << "cell " << i;
        continue;
      }
      EXPECT_TRUE(cell.HasColorSprites()) << "cell " << i << " must take its lesson colour";
      const BlockType kind = v == 7    ? BlockType::LineYRelease
                             : v == 8  ? BlockType::LineXRelease
                             : v == 11 ? BlockType::Bomb
                                       : BlockType::Normal;
      const int32_t color = v == 7 ? 0 : v == 8 ? 1 : v == 11 ? 2 : v;
      if (v >= b.blockColorTotal && kind == BlockType::Normal) continue;  // a colour beyond the stage's
      // A lock of the layout keeps its lesson colour (stage 37's lesson is about locks).
      EXPECT_TRUE(cell.Is(kind) || (kind == BlockType::Normal && cell.Is(BlockType::Lock))) << "cell " << i;
      EXPECT_EQ(cell.blockColor, color) << "cell " << i;
    }
  }
}

}  // namespace
}  // namespace boardtest
