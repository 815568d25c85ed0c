// The kind table and the board cell: colours and kinds, lives and counters, the one-axis and
// reborn locks, plates and loop plates.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/media/AudioSource.h"
#include "shell/MainManager.h"
#include "tests/puzzle/board/BoardFixture.h"

namespace boardtest {
namespace {

class BlockCellTest : public BoardTest {
 protected:
  // Each test starts on a full board of nine columns and eleven rows of normal cells and then
  // turns single cells into what it needs.
  void SetUp() override {
    BuildRows({".........", ".........", ".........", ".........", ".........", ".........", ".........", ".........",
               ".........", ".........", "........."});
  }
  BlockManager& Board() { return harness.board(); }
  // The column comes first, then the row, both counted from 0.
  Block& At(int32_t x, int32_t y) { return harness.cell(x, y); }
};

TEST_F(BlockCellTest, KindTableHasOneRowPerKindAndTheColourRules) {
  const BlockManager& b = Board();
  ASSERT_EQ(b.blockAttributeList.size(), static_cast<size_t>(kBlockTypeCount));
  // The kinds with fewer than four pictures. The loop compares in both directions, so a kind that
  // gains or loses pictures across that limit fails whether or not it is listed here.
  const std::vector<int32_t> fewNames = {1,  2,  3,  13, 14, 15, 16, 18, 19, 20, 21, 22, 23, 25,
                                         26, 27, 35, 36, 40, 41, 42, 43, 44, 47, 48, 49, 50, 52};
  for (int32_t kind = 0; kind < kBlockTypeCount; ++kind) {
    const BlockAttribute& a = b.blockAttributeList[static_cast<size_t>(kind)];
    const bool few = std::find(fewNames.begin(), fewNames.end(), kind) != fewNames.end();
    EXPECT_EQ(a.spriteNames.size() < 4, few) << BlockTypeName(kind);
    // Kinds 29 to 34 bring their own colour; for the others onlyColor has to be -1.
    const bool fixedColour = kind >= 29 && kind <= 34;
    EXPECT_EQ(a.onlyColor != -1, fixedColour) << BlockTypeName(kind);
  }
  // The first kind in kind order that a run of a given length makes.
  auto firstFor = [&](int32_t same, bool horizontal) {
    // The order of the kinds decides between several that fit. A row of five satisfies both
    // SameColorRelease and LineYRelease, and the first wins because it stands earlier in the
    // table. With four only the line is left, and with three nothing fits, which gives -1.
    for (int32_t k = 0; k < kBlockTypeCount; ++k) {
      const BlockAttribute& a = b.blockAttributeList[static_cast<size_t>(k)];
      if ((horizontal ? a.specialCreateSameX : a.specialCreateSameY) <= same) return k;
    }
    return -1;
  };
  EXPECT_EQ(firstFor(5, true), Kind(BlockType::SameColorRelease));
  // The line runs across the run that made it: four in a row give LineYRelease, four in a column
  // give LineXRelease.
  EXPECT_EQ(firstFor(4, true), Kind(BlockType::LineYRelease));
  EXPECT_EQ(firstFor(6, false), Kind(BlockType::SameColorRelease));
  EXPECT_EQ(firstFor(4, false), Kind(BlockType::LineXRelease));
  EXPECT_EQ(firstFor(3, true), -1);
  EXPECT_EQ(b.blockAttributeList[Kind(BlockType::RestTouchTimeBomb5)].onSpriteName, "num_5");
  EXPECT_EQ(b.GetTimeBombSprite(0), "num_0");
}

TEST_F(BlockCellTest, TheTimeBlockChanceIsTakenWhenTheTableIsBuilt) {
  Board().addTimeBlockProbability = 4;
  // The table was filled during SetUp, so a chance set afterwards no longer reaches it. The second
  // board sets the same value before Build and gets it.
  EXPECT_EQ(Board().blockAttributeList[Kind(BlockType::AddTime)].autoCreateProbability, 0);
  BoardHarness::ResetEngine();
  BoardHarness other;
  other.board().addTimeBlockProbability = 4;
  ASSERT_TRUE(other.Build(LayoutOf({"000000000", "000000000", "000000000", "000000000", "000000000", "000000000",
                                    "000000000", "000000000", "000000000", "000000000", "000000000"}),
                          1));
  EXPECT_EQ(other.board().blockAttributeList[Kind(BlockType::AddTime)].autoCreateProbability, 4);
}

TEST_F(BlockCellTest, KindsShowTheirColourOrEntryZeroAndFixedColoursWin) {
  Block& cell = At(2, 2);
  // Colour 3 is a fourth picture, counted from 0. Clear has three, so both the stored colour and
  // the picture fall back to entry 0.
  cell.ChangeBlockColor(3);
  cell.SetType(Kind(BlockType::Clear));  // three pictures: colour 3 is past them
  EXPECT_EQ(cell.blockColor, 0);
  EXPECT_EQ(cell.sprite->spriteName(), "block_8_1");
  cell.SetType(Kind(BlockType::ColorEnemyBoss1));
  EXPECT_EQ(cell.blockColor, 1);
  cell.SetType(Kind(BlockType::Normal));
  cell.ChangeBlockColor(9);  // the tutorials' colour that matches nothing
  // Only the picture falls back to the first entry here. The normal cell still holds colour 9,
  // which the last test of this class sees in the release warning.
  EXPECT_EQ(cell.sprite->spriteName(), "block_1_1");
}

TEST_F(BlockCellTest, ExchangingKindsKeepsLivesAndCounters) {
  Block& cell = At(3, 3);
  cell.SetType(Kind(BlockType::RestTouchTimeBomb7));
  EXPECT_EQ(cell.timeBombCount, 7);
  cell.timeBombCount = 2;
  cell.lifePoint = 1;
  // With these two arguments the running counter survives the change of kind: 2 stays 2 instead of
  // restarting at 3, and the overlay shows the kept number. The plain SetType above started the
  // counter at 7.
  cell.SetType(Kind(BlockType::RestTouchTimeBomb3), true, false);
  EXPECT_EQ(cell.timeBombCount, 2);
  EXPECT_EQ(cell.hideSprite->spriteName(), "num_2");
  cell.timeBombCount = 0;
  cell.SetType(Kind(BlockType::RestTouchTimeBomb3), true, false);
  EXPECT_FALSE(cell.hideSprite->gameObject()->activeSelf());  // no counter: no overlay
  cell.SetType(Kind(BlockType::Enemy2));
  EXPECT_EQ(cell.lifePoint, 2);
  EXPECT_TRUE(cell.life->activeSelf());
  cell.AddLife(-1);
  // The bar shows the remaining share of the kind's full life: one of two lives left scales it to
  // 0.5.
  EXPECT_FLOAT_EQ(cell.lifeValue->transform().localScale().x, 0.5f);
}

TEST_F(BlockCellTest, OneAxisLockTurnsByQuartersAndRestrictsSwaps) {
  Block& cell = At(4, 4);
  // Angle types wrap round after four quarters, so 5 becomes 1, but -1 is kept as it is.
  cell.SetLock2AngleType(5);
  EXPECT_EQ(cell.lock2AngleType(), 1);
  cell.SetLock2AngleType(-1);
  EXPECT_EQ(cell.lock2AngleType(), -1);
  EXPECT_FALSE(cell.lock2IsXFlag());  // -1 is odd
  cell.SetLock2AngleType(1);
  // Even types count as the X state and odd ones do not. Switching it on turns the lock by one
  // quarter only where needed: 1 becomes 2, while 0 already fits and stays.
  cell.SetLock2IsXFlag(true);
  EXPECT_EQ(cell.lock2AngleType(), 2);
  cell.SetLock2AngleType(0);
  cell.SetLock2IsXFlag(true);
  EXPECT_EQ(cell.lock2AngleType(), 0);
  cell.SetLock2Flag(true);
  // In the X state the lock accepts the neighbour in its own column and refuses the one in its
  // row. The refusal must hold whichever of the two cells is passed first.
  EXPECT_TRUE(Block::Lock2SwapSuccessCheck(&cell, &At(4, 5)));
  EXPECT_FALSE(Block::Lock2SwapSuccessCheck(&cell, &At(5, 4)));
  EXPECT_FALSE(Block::Lock2SwapSuccessCheck(&At(5, 4), &cell));
}

TEST_F(BlockCellTest, ARebornLockClosesQuietlyFromOpenAndSoundsWhenItGrowsBack) {
  engine::GameObject* object = engine::GameObject::Create("MainManager");
  auto* manager = object->AddComponent<MainManager>();
  // The sound list is indexed by sound type, so it needs its full length even though this test
  // fills just one entry.
  manager->soundList.resize(static_cast<size_t>(MainManager::SoundType::Max));
  auto* reborn = engine::GameObject::Create("Reborn", object)->AddComponent<engine::AudioSource>();
  manager->soundList[static_cast<size_t>(MainManager::SoundType::RebornLockReborn)] = reborn;
  Block& cell = At(1, 1);
  cell.rebornLockFlag = true;
  cell.SetRebornCount(0);
  cell.SetRebornCount(3);
  // Going from open to 3 closes the lock without a sound. Later, on the way from 0 over 2 to 3,
  // exactly one sound is added.
  EXPECT_TRUE(reborn->history().empty());
  EXPECT_FALSE(cell.swapPossibleCustom);
  EXPECT_EQ(cell.rebornLockSprite->spriteName(), "block_34_1");
  cell.SetRebornCount(0);
  EXPECT_TRUE(cell.swapPossibleCustom);
  cell.SetRebornCount(2);
  cell.SetRebornCount(3);
  EXPECT_EQ(reborn->history().size(), 1u);
  cell.SetType(Kind(BlockType::Hinder));
  cell.SetRebornCount(0);
  cell.SetRebornCount(1);  // cannot grow back over a kind that does not take it
  EXPECT_EQ(cell.RebornCount(), 0);
}

TEST_F(BlockCellTest, PlatesWearAndLoopPlatesFlipWithEveryRelease) {
  Block& plate = At(0, 0);
  plate.SetPlateLife(2);
  // The layout placed no plate here, so the total is set by hand to match. It falls only when the
  // plate's last life goes: two lives need two releases.
  Board().plateTotal = 1;
  plate.AddPlateLife(-1);
  EXPECT_EQ(plate.plateSprite->spriteName(), "block_6_1");
  plate.AddPlateLife(-1);
  EXPECT_EQ(plate.plateLife(), 0);
  EXPECT_EQ(Board().plateTotal, 0);
  EXPECT_FALSE(plate.plateSprite->gameObject()->activeSelf());

  Block& loop = At(1, 0);
  loop.loopPlateFlag = true;
  loop.plateSprite->gameObject()->SetActive(true);  // as a layout's loop plate starts
  loop.SetPlateLife(1);
  Board().loopPlateTotal = 1;
  loop.AddPlateLife(-1);
  EXPECT_EQ(Board().loopPlateTotal, 0);
  EXPECT_TRUE(loop.plateSprite->gameObject()->activeSelf());  // switched off, still shown
  harness.Step(60);                                           // it plays frames 1 to 4 and rests on the "off" picture
  EXPECT_EQ(loop.plateSprite->spriteName(), "block_37_5");
  // A loop plate at 0 does not go below it: the same call with -1 flips it back to 1, and the
  // board's total rises again with it.
  loop.AddPlateLife(-1);
  EXPECT_EQ(loop.plateLife(), 1);
  EXPECT_EQ(Board().loopPlateTotal, 1);
  harness.Step(60);  // frames 5, 6, 7 and back to the "on" picture
  EXPECT_EQ(loop.plateSprite->spriteName(), "block_37_1");
}

TEST_F(BlockCellTest, AColourPastEveryListIsReleasedAndRefilledSafely) {
  Block& cell = At(6, 6);
  cell.ChangeBlockColor(9);
  // Five materials cover the colours 0 to 4, so colour 9 lies past the end of this list as well as
  // of the release counters.
  Board().particleMaterials.resize(5);
  cell.particle->Stop();
  cell.UpdateParticle();  // no material for colour 9: the particle keeps the one it has
  cell.releaseFlag = true;
  Board().BlockReleaseAndCreate(6, 6);
  EXPECT_EQ(log.Count(engine::LogType::Warning, "released colour 9 has no colour counter"), 1);
  // The unknown colour is reported once and skipped; the counters must not grow to make room for
  // it.
  EXPECT_EQ(Board().colorReleaseCounts().size(), 5u);
}

}  // namespace
}  // namespace boardtest
