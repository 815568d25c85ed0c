// The shuffle and the skill hamster of the item footer on a running stage scene: the shuffle's
// gather, recolour and return through its button and yes, and each kind of skill brought by the
// hamster chosen in the cage.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "cage/CatManager.h"
#include "cage/CatSkillSelectWindow.h"
#include "playerdata/ORMAccessMst.h"
#include "puzzle/board/Block.h"
#include "puzzle/board/BlockType.h"
#include "shell/MessageWindow.h"
#include "tests/puzzle/stages/StageSceneFixture.h"

namespace stagetest {
namespace {

// Stage 9 after eight cleared stages: the whole footer shows and no lesson runs.
constexpr int32_t kSkillStage = 9;

// Each test starts on an app with nine identical stages, eight of them cleared. Tests set the
// record or the hamster first and enter the stage afterwards, because the scene picks these up as
// it starts.
class StageSkillTest : public StageSceneTest {
 protected:
  void SetUp() override {
    StartApp(std::vector<StageRow>(
        kSkillStage, StageRow{.colors = 5, .moves = 20, .scoreGoal = 999999, .star1 = 1000000, .star2 = 2000000}));
    // The list holds one entry per cleared stage, so eight entries make stage 9 a first play.
    data().stageStars.assign(kSkillStage - 1, 3);
    data().diamondPoint = 100;
  }
  // The choice is static and is not among the values the base fixture resets, so it would carry
  // over into the next test.
  void TearDown() override { CatSkillSelectWindow::UseCat.reset(); }

  // The choice is made before the load because the controller takes its skill from it on starting.
  // With state07 at 1 the skill is there; at 0 the stage gets none.
  void EnterWithSkillCat(int32_t kind) {
    CatSkillSelectWindow::UseCat = Tbl_User_Item{.category_id = 1, .item_id = kind, .state03 = 1, .state07 = 1};
    EnterStage(kSkillStage);
  }
  // Gives the hamster a skill of its own making.
  void GiveSkill(ORMAccessMst::SkillType type, ORMAccessMst::SkillBlock block, int32_t change, int32_t power) {
    // Call this after EnterWithSkillCat, since entering a stage sets the skill from the master
    // table. The two flags below must follow the new row by hand, or the old skill's targeting and
    // effect would stay.
    stage().mstSkill = Mst_Skill{.id = 1,
                                 .type = static_cast<int32_t>(type),
                                 .change = change,
                                 .block = static_cast<int32_t>(block),
                                 .power = power,
                                 .time = 10};
    stage().skillTargetRandom = type == ORMAccessMst::SkillType::Random;
    stage().skillTypeChange = change == 1;
  }
  // Tallies the cells by type over the whole board, so two tallies are equal when cells have only
  // traded places.
  std::map<int32_t, int> Kinds() {
    std::map<int32_t, int> kinds;
    for (int32_t y = 0; y < board().blockTotalY; ++y) {
      for (int32_t x = 0; x < board().blockTotalX; ++x) ++kinds[board().Cell(x, y)->type];
    }
    return kinds;
  }
  // Both parts are needed: while a skill waits for the player's choice the target list is empty
  // too.
  bool SkillDone() { return stage().skillTargetBlock.empty() && !stage().skillStart; }
};

TEST_F(StageSkillTest, CoolDownsShowAsHoursMinutesAndSeconds) {
  // 5025 seconds are 1 * 3600 + 23 * 60 + 45. Fractions are cut, so 59.5 gives 59, and zero gives
  // an empty text instead of 00:00:00.
  const std::pair<float, const char*> cases[] = {{5025, "01:23:45"}, {7200, "02:00:00"}, {59.5f, "00:00:59"}, {0, ""}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(StageModeManager::CoolTimeText(seconds), text) << seconds;
}

TEST_F(StageSkillTest, WithoutAnUnlockedSkillHamsterTheFooterNarrowsAndTheHamsterCannotBeCalled) {
  CatSkillSelectWindow::UseCat = Tbl_User_Item{.category_id = 1, .item_id = 1, .state03 = 1, .state07 = 0};
  EnterStage(kSkillStage);
  EXPECT_FALSE(stage().skillCatObject->activeSelf());
  EXPECT_EQ(stage().footerBackground->width(), 170);
  EXPECT_FALSE(stage().mstSkill.has_value());
  // Called directly because the hamster's object is hidden; the call itself must refuse when there
  // is no skill.
  stage().CallCat();
  EXPECT_FALSE(stage().skillCheckWindow->openFlag());
}

TEST_F(StageSkillTest, TheChosenHamsterBringsItsSkillsFromTheMasterTable) {
  EnterWithSkillCat(1);
  ASSERT_TRUE(save->skillList.has_value());
  const Mst_Cat* kind = nullptr;
  for (const Mst_Cat& row : save->mst_catList) {
    if (row.id == 1) kind = &row;
  }
  ASSERT_NE(kind, nullptr);
  ASSERT_TRUE(stage().mstSkill.has_value());
  // skill_id counts from 1 and the list from 0, so id 1 reads entry 0.
  EXPECT_EQ(stage().mstSkill->id, (*save->skillList)[static_cast<size_t>(kind->skill_id - 1)].id);
  EXPECT_TRUE(stage().skillOK);
  EXPECT_FALSE(stage().skillCheckTitle->text().empty());
  EXPECT_GT(stage().footerBackground->width(), 170) << "the whole bar, not narrowed";
}

// Every case enters the stage again, so a spent skill or a changed board does not reach the next.
// The path is call, confirm, pick a cell if the skill asks for one, then wait for the hamster.
TEST_F(StageSkillTest, EachSkillChangesOrReleasesItsTargetsWhenTheHamsterArrives) {
  using Type = ORMAccessMst::SkillType;
  using SkillBlock = ORMAccessMst::SkillBlock;
  struct Case {
    Type type;
    SkillBlock block;
    int32_t change, power;
    size_t targets;
    BlockType becomes;  // Normal: the target is released
  };
  // For random skills `power` is the number of targets, with at least one: 3 gives three cells, 0
  // still gives one.
  const Case cases[] = {
      {Type::Random, SkillBlock::LineY, 1, 3, 3, BlockType::LineYRelease},
      {Type::Random, SkillBlock::LineX, 1, 0, 1, BlockType::LineXRelease},
      {Type::Choose, SkillBlock::Bomb, 1, 1, 1, BlockType::Bomb},
      {Type::Choose, SkillBlock::One, 0, 1, 1, BlockType::Normal},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.block));
    EnterWithSkillCat(1);
    GiveSkill(c.type, c.block, c.change, c.power);
    const int32_t scoreBefore = stage().StageScore();
    stage().CallCat();
    ASSERT_TRUE(stage().skillCheckWindow->openFlag());
    EXPECT_TRUE(board().stopFlag);
    stage().CheckYes();
    // A random skill has its targets as soon as yes is pressed; a choosing skill closes the window
    // and waits for a tap on a cell.
    if (c.type == Type::Choose) {
      ASSERT_TRUE(stage().skillTargetSelect);
      EXPECT_FALSE(stage().skillCheckWindow->openFlag());
      TapScreen(CellOnScreen(4, 6));
    }
    ASSERT_EQ(stage().skillTargetBlock.size(), c.targets);
    std::set<int32_t> columns;
    // The cells are copied out because the controller's list is empty once the skill is done, and
    // their new types are checked after that.
    std::vector<Block*> targets;
    for (const auto& cell : stage().skillTargetBlock) {
      columns.insert(cell->indexX);
      targets.push_back(cell.get());
    }
    if (c.block == SkillBlock::LineY) {
      EXPECT_EQ(columns.size(), c.targets);  // one a column
    }
    if (c.type == Type::Choose) {
      EXPECT_EQ(targets.front(), board().Cell(4, 6));
    }
    EXPECT_TRUE(stage().skillStart);
    EXPECT_TRUE(stage().TimeGaugeStop());  // the gauge stands while the hamster is on its way
    ASSERT_TRUE(StepUntil([&] { return SkillDone(); }, 900));
    EXPECT_FALSE(stage().skillOK);
    EXPECT_FALSE(board().stopFlag);
    // A released cell leaves no type to check, so the risen score is the proof, read once the
    // board rests. Changed cells are awaited through the first target and then all checked.
    if (c.becomes == BlockType::Normal) {
      StepUntilRest();
      EXPECT_GT(stage().StageScore(), scoreBefore);
    } else {
      StepUntil([&] { return targets.front()->Is(c.becomes); }, 120);
      for (Block* cell : targets) EXPECT_TRUE(cell->Is(c.becomes));
    }
    EXPECT_EQ(data().diamondPoint, 100);  // no cool-down ran: nothing to pay
  }
}

TEST_F(StageSkillTest, SkillTargetsAreMatchableCellsOnly) {
  EnterWithSkillCat(1);
  Block* cell = board().Cell(2, 2);
  const std::pair<BlockType, bool> cases[] = {{BlockType::Normal, true},
                                              {BlockType::Ribbon1, true},
                                              {BlockType::Ribbon2, true},
                                              {BlockType::Bomb, false},
                                              {BlockType::LineYRelease, false}};
  for (const auto& [kind, target] : cases) {
    cell->SetType(static_cast<int32_t>(kind));
    // The method answers the opposite question, true for a cell that is no target, hence the
    // negation; null counts as no target.
    EXPECT_EQ(stage().CheckNotSkillTargetBlock(cell), !target) << static_cast<int>(kind);
  }
  EXPECT_TRUE(stage().CheckNotSkillTargetBlock(nullptr));
}

TEST_F(StageSkillTest, AShuffleGathersTheColourBlocksDealsThemAnewAndKeepsEveryKindsCount) {
  data().shuffleNum = 1;
  EnterStage(kSkillStage);
  const auto before = Kinds();
  // Counted before the shuffle, because the length of the animation depends on the number of
  // colour cells.
  const size_t colourCells = board().GetColorBlock().size();
  TapButton("ShuffleButton");
  ASSERT_TRUE(stage().shuffleCheckWindow->openFlag());
  EXPECT_TRUE(board().stopFlag);
  Step(30);  // the window's opening
  TapButton("UI Root/ShuffleCheckWindow/Panel/YesButton");
  EXPECT_EQ(data().shuffleNum, 0);
  EXPECT_EQ(data().itemUseTotal, 1);
  ASSERT_TRUE(stage().shuffleAnime);
  EXPECT_TRUE(stage().TimeGaugeStop());
  // The first colour cell's picture flies to the board's centre and back.
  const Block& corner = *board().GetColorBlock().front().get();
  const engine::Vector3 home = corner.sprite->transform().position();
  const engine::Vector3 centre = corner.transform().parent()->position();
  float nearest = engine::Vector3::Distance(home, centre);
  int frames = 0;
  ASSERT_TRUE(StepUntil(
      [&] {
        ++frames;
        nearest = std::min(nearest, engine::Vector3::Distance(corner.sprite->transform().position(), centre));
        return !stage().shuffleAnime;
      },
      900));
  // The picture must come within a tenth of its starting distance; checking only the end would
  // also pass if it had never moved.
  EXPECT_LT(nearest, engine::Vector3::Distance(home, centre) * 0.1f);
  EXPECT_EQ(corner.sprite->transform().position(), home);
  // The gather takes 0.75 s plus 0.02 s a cell, the return as long again.
  const float expected = 2 * (0.75f + 0.02f * static_cast<float>(colourCells - 1));
  EXPECT_NEAR(static_cast<float>(frames) / 60.0f, expected, 0.2f);
  EXPECT_EQ(Kinds(), before);
  EXPECT_FALSE(board().stopFlag);
  EXPECT_EQ(board().Cell(3, 3)->moveObject->transform().localPosition(), (engine::Vector3{0, 0, 0}));
}

TEST_F(StageSkillTest, WithoutShufflesOrTheirPriceTheButtonOpensTheNotEnoughDialog) {
  // All three must be zero: a shuffle in stock would open the confirm window, and diamonds or
  // coins could pay for one.
  data().shuffleNum = 0;
  data().diamondPoint = 0;
  data().coinNum = 0;
  EnterStage(kSkillStage);
  TapButton("ShuffleButton");
  EXPECT_FALSE(stage().shuffleCheckWindow->openFlag());
  // Asserted first because the next line reads through this pointer.
  ASSERT_TRUE(stage().buyCheckWindow->messageWindow);
  EXPECT_TRUE(stage().buyCheckWindow->messageWindow->openFlag());
  EXPECT_TRUE(board().stopFlag);
}

}  // namespace
}  // namespace stagetest
