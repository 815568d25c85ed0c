// Swapping: touches through the board's camera, accepted and refused swaps, what a swap exchanges,
// the kinds that swap by list, and swap motions that are started twice.

#include <gtest/gtest.h>

#include "engine/Input.h"
#include "engine/media/AudioSource.h"
#include "engine/physics/Camera.h"
#include "shell/MainManager.h"
#include "tests/puzzle/board/BoardFixture.h"

namespace boardtest {
namespace {

// Receives the accepted-swap hook and notes what the two cells held at that moment.
class SwapWatcher : public engine::Component {
 public:
  engine::Ref<Block> a, b;
  int calls = 0;
  int colorA = -1;
  Block::Status statusA = Block::Status::Fall;
  void Swapped() {
    ++calls;
    colorA = a->blockColor;
    statusA = a->status();
  }
  const engine::MessageTable& Messages() const override {
    static const engine::MessageTable table({{"Swapped", &SwapWatcher::Swapped}}, Component::Messages());
    return table;
  }
};

class BoardSwapTest : public BoardTest {
 protected:
  // Row 4: (3, 4) and (4, 4) are colour 3; a 3 at (5, 5) swapped up completes the row.
  const Rows kOneMove = {".........", ".........", ".........", ".........", "...33....", ".....3...",
                         ".........", ".........", ".........", ".........", "........."};

  engine::Vector2 ScreenOf(int32_t x, int32_t y) {
    return harness.board().eyeCamera->WorldToScreenPoint(harness.cell(x, y).transform().position()).xy();
  }
  // The cells' pitch as the screen shows it (pixels).
  float Pitch() { return ScreenOf(1, 0).x - ScreenOf(0, 0).x; }
  void Touch(engine::Vector2 at, engine::TouchPhase phase) {
    engine::Touch touch;
    touch.position = at;
    touch.phase = phase;
    engine::Input::QueueTouches({touch});
    harness.Step(1);
  }
  void Lift() {
    engine::Input::QueueTouches({});
    harness.Step(1);
  }
  engine::AudioSource* AddSoundOf(MainManager::SoundType type) {
    engine::GameObject* object = engine::GameObject::Create("MainManager");
    auto* manager = object->AddComponent<MainManager>();
    manager->soundList.resize(static_cast<size_t>(MainManager::SoundType::Max));
    auto* source = engine::GameObject::Create("Sound", object)->AddComponent<engine::AudioSource>();
    manager->soundList[static_cast<size_t>(type)] = source;
    return source;
  }
};

TEST_F(BoardSwapTest, ARefusedSwapBouncesBackWithoutHooksOrFlags) {
  BuildRows(kOneMove);
  engine::AudioSource* swapSound = AddSoundOf(MainManager::SoundType::BlockSwap);
  engine::GameObject* object = engine::GameObject::Create("Watcher");
  auto* watcher = object->AddComponent<SwapWatcher>();
  harness.board().swapSuccessCallMethodList.emplace_back(object, "Swapped", "");
  const std::string before = harness.Text();
  BlockManager& b = harness.board();
  EXPECT_FALSE(harness.Swap(0, 0, 1, 0));
  EXPECT_EQ(b.swapTotal, 2);
  EXPECT_EQ(harness.cell(0, 0).status(), Block::Status::Swap);
  harness.Step(10);  // half-way the sprite is near the partner
  EXPECT_GT(harness.cell(0, 0).blockPos().x, 0.9f * b.blockOffsetX);
  harness.Step(11);  // 0.35 s after the start the bounce is over
  EXPECT_EQ(b.swapTotal, 0);
  EXPECT_EQ(harness.cell(0, 0).status(), Block::Status::Wait);
  EXPECT_EQ(harness.cell(0, 0).blockPos(), engine::Vector3());
  EXPECT_EQ(harness.Text(), before);
  EXPECT_EQ(watcher->calls, 0);
  EXPECT_FALSE(b.userSwapFlag);
  EXPECT_EQ(swapSound->history().size(), 1u);  // refused swaps sound too
}

TEST_F(BoardSwapTest, AnAcceptedSwapSendsItsHookBeforeTheMotionsStart) {
  BuildRows(kOneMove);
  BlockManager& b = harness.board();
  engine::GameObject* object = engine::GameObject::Create("Watcher");
  auto* watcher = object->AddComponent<SwapWatcher>();
  watcher->a = b.Cell(5, 5);
  b.swapSuccessCallMethodList.emplace_back(object, "Swapped", "");
  ASSERT_TRUE(harness.Swap(5, 5, 5, 4));
  EXPECT_EQ(watcher->calls, 1);
  EXPECT_EQ(watcher->colorA, 1);                     // the contents were already exchanged
  EXPECT_EQ(watcher->statusA, Block::Status::Wait);  // and the motion had not started
  EXPECT_TRUE(b.userSwapFlag);
  EXPECT_TRUE(b.lineFlag);
  EXPECT_TRUE(b.blackHoleFlag);
  EXPECT_EQ(b.catchBlockPrev.get(), b.Cell(5, 5));
  EXPECT_EQ(b.swapBlockPrev.get(), b.Cell(5, 4));
  // The arrived contents start at the place they came from and move home in 0.175 s.
  EXPECT_NEAR(b.Cell(5, 4)->blockPos().y, -b.blockOffsetY, 0.01f);
  harness.Step(10);
  EXPECT_EQ(b.swapTotal, 2);
  harness.Step(1);
  EXPECT_EQ(b.swapTotal, 0);
  EXPECT_TRUE(b.judgeFlag);
}

TEST_F(BoardSwapTest, TappingACellAndThenItsNeighbourSwapsThem) {
  BuildRows(kOneMove);
  BlockManager& b = harness.board();
  Touch(ScreenOf(5, 5), engine::TouchPhase::Began);
  EXPECT_EQ(b.catchBlock.get(), b.Cell(5, 5));
  Lift();
  EXPECT_EQ(b.catchBlock.get(), b.Cell(5, 5));  // lifting keeps the hold
  Touch(ScreenOf(5, 4), engine::TouchPhase::Began);
  EXPECT_EQ(b.catchBlock.get(), nullptr);
  EXPECT_EQ(b.Cell(5, 4)->status(), Block::Status::Swap);
  EXPECT_TRUE(b.Cell(5, 4)->swapSuccess);
}

TEST_F(BoardSwapTest, ADragPicksTheNeighbourInItsMainDirection) {
  BuildRows(kOneMove);
  BlockManager& b = harness.board();
  const engine::Vector2 start = ScreenOf(5, 5);
  Touch(start, engine::TouchPhase::Began);
  // Up and a little to the side: the neighbour above, although the finger is over a diagonal cell.
  Touch(start + engine::Vector2(0.6f, 0.9f) * Pitch(), engine::TouchPhase::Moved);
  EXPECT_EQ(b.swapBlockPrev.get(), b.Cell(5, 4));
  EXPECT_TRUE(b.Cell(5, 4)->swapSuccess);
}

TEST_F(BoardSwapTest, ADragOffTheBoardDropsTheHold) {
  BuildRows(kOneMove);
  BlockManager& b = harness.board();
  const engine::Vector2 start = ScreenOf(0, 3);
  Touch(start, engine::TouchPhase::Began);
  // Left and a little up, so that the cell above is nearer than the held one: a leftward drag.
  Touch(start + engine::Vector2(-1.7f, 0.75f) * Pitch(), engine::TouchPhase::Moved);
  EXPECT_EQ(b.catchBlock.get(), nullptr);
  EXPECT_EQ(b.catchBlockPrev.get(), b.Cell(0, 3));
  EXPECT_EQ(b.swapBlockPrev.get(), nullptr);
  EXPECT_EQ(b.swapTotal, 0);
}

TEST_F(BoardSwapTest, ATouchFarFromEveryCellOrOnAFixedCellTakesNothing) {
  BuildRows({"ggggggggg", ".........", ".........", ".........", ".........", ".........", ".........", ".........",
             ".........", ".........", "........."});
  BlockManager& b = harness.board();
  Touch(ScreenOf(4, 0), engine::TouchPhase::Began);
  EXPECT_EQ(b.catchBlock.get(), nullptr);
  Lift();
  Touch(ScreenOf(4, 10) - engine::Vector2(0, 3 * Pitch()), engine::TouchPhase::Began);
  EXPECT_EQ(b.catchBlock.get(), nullptr);
}

TEST_F(BoardSwapTest, ListedKindsSwapWithoutARunAndListOnlyKindsNeedTheirPartner) {
  BuildRows({".........", ".........", "....鍵扉...", ".........", ".........", ".........", ".........", ".........",
             ".........", ".........", "........."});
  BlockManager& b = harness.board();
  b.Cell(0, 5)->SetType(Kind(BlockType::LineXRelease));
  b.Cell(1, 5)->SetType(Kind(BlockType::LineYRelease));
  EXPECT_TRUE(b.SwapSuccess(b.Cell(0, 5), b.Cell(1, 5)));
  EXPECT_FALSE(b.SwapSuccess(b.Cell(0, 5), b.Cell(0, 6)));  // a line and a plain block: a run is needed
  EXPECT_TRUE(b.SwapSuccess(b.Cell(4, 2), b.Cell(5, 2)));   // key and door
  b.Cell(6, 2)->ChangeBlockColor(3);
  b.Cell(6, 1)->ChangeBlockColor(3);
  b.Cell(6, 3)->ChangeBlockColor(3);
  EXPECT_FALSE(b.SwapSuccess(b.Cell(5, 2), b.Cell(6, 2)));  // the door swaps with its key only
}

TEST_F(BoardSwapTest, CellsThatAreFallingOrHeldBackByAnAxisLockAreNotSwapped) {
  BuildRows({".........", ".........", ".........", ".........", "...33....", ".....x...", ".........", ".........",
             ".........", ".........", "........."});
  BlockManager& b = harness.board();
  b.Cell(5, 5)->ChangeBlockColor(3);
  EXPECT_FALSE(b.SwapSuccess(b.Cell(5, 5), b.Cell(6, 5)));  // sideways: not along its column
  ++b.fallTotal;
  b.Cell(5, 4)->SetStatus(Block::Status::Fall);
  EXPECT_FALSE(harness.Swap(5, 5, 5, 4));
  EXPECT_EQ(b.swapTotal, 0);
  harness.StepUntilRest();
  EXPECT_TRUE(harness.Swap(5, 5, 5, 4));  // along its column, once the partner rests
}

TEST_F(BoardSwapTest, ASwapMotionStartedTwiceEndsOnceAndTheCountBalances) {
  BuildRows(kOneMove);
  BlockManager& b = harness.board();
  Block* a = b.Cell(0, 8);
  Block* c = b.Cell(1, 8);
  Block* d = b.Cell(0, 9);
  a->SwapStart(c, true);
  c->SwapStart(a, true);
  a->SwapStart(d, true);  // the same picture moves again in the same frame, as movers do
  EXPECT_EQ(b.swapTotal, 2);
  harness.Step(12);
  EXPECT_EQ(b.swapTotal, 0);
  EXPECT_EQ(a->status(), Block::Status::Wait);
  harness.StepUntilRest();
  EXPECT_EQ(b.swapTotal, 0);
  EXPECT_EQ(log.Count(engine::LogType::Error, "swapTotal"), 0);
  EXPECT_EQ(log.Count(engine::LogType::Error, "fallWaitTime"), 0);
}

}  // namespace
}  // namespace boardtest
