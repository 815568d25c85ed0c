// The stage as the phone's 640 × 1136 screen shows it: the header, the pause button and the item
// footer on the screen, and the full 9 × 11 board between the header and the footer, its cells
// side by side, each block drawn over its floor.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "puzzle/board/BlackHole.h"
#include "tests/puzzle/stages/StageSceneFixture.h"
#include "tests/support/ScreenBoxes.h"
#include "ui/Sprite.h"

namespace stagetest {
namespace {

using testsupport::ScreenBox;

bool StartsWith(const std::string& text, const std::string& lead) { return text.rfind(lead, 0) == 0; }
bool EndsWith(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

class StageLayoutTest : public StageSceneTest {
 protected:
  void SetUp() override {
    engine::Screen::SetSize(640, 1136);
    // Stage 9 of full boards, eight stages cleared: the whole footer shows.
    StartApp(std::vector<StageRow>(9));
    data().stageStars.assign(8, 3);
    EnterStage(9);
    Step(30);
  }
};

TEST_F(StageLayoutTest, TheHudLiesOnTheScreenAndTheWholeBoardBetweenTheHeaderAndTheFooter) {
  const std::vector<ScreenBox> boxes = testsupport::ScreenBoxes();
  float headerBottom = 0, footerTop = 1136;
  int hud = 0;
  for (const ScreenBox& box : boxes) {
    const bool header = StartsWith(box.path, "UI Root/Header/") || box.path == "UI Root/PauseButton";
    const bool footer = StartsWith(box.path, "UI Root/ItemFooter/");
    if (!header && !footer) continue;
    ++hud;
    EXPECT_GE(box.left, -1) << box.path;
    EXPECT_LE(box.right, 641) << box.path;
    EXPECT_GE(box.top, -1) << box.path;
    EXPECT_LE(box.bottom, 1137) << box.path;
    if (header) headerBottom = std::max(headerBottom, box.bottom);
    if (footer) footerTop = std::min(footerTop, box.top);
  }
  EXPECT_GT(hud, 10) << "the header and the footer are shown";
  ASSERT_LT(footerTop, 1136) << "the item footer is shown";

  std::vector<ScreenBox> blocks;
  for (const ScreenBox& box : boxes) {
    if (StartsWith(box.path, "BlockManager/BlockScale/Block") && EndsWith(box.path, "/Move/Sprite"))
      blocks.push_back(box);
  }
  ASSERT_EQ(blocks.size(), 99u);
  float left = 1e9f, right = -1e9f, top = 1e9f, bottom = -1e9f;
  for (size_t i = 0; i < blocks.size(); ++i) {
    const ScreenBox& a = blocks[i];
    left = std::min(left, a.left), right = std::max(right, a.right);
    top = std::min(top, a.top), bottom = std::max(bottom, a.bottom);
    for (size_t j = i + 1; j < blocks.size(); ++j) {
      EXPECT_FALSE(a.Overlaps(blocks[j])) << a.path << " overlaps " << blocks[j].path;
    }
  }
  EXPECT_GE(left, 0);
  EXPECT_LE(right, 640);
  EXPECT_GT(right - left, 540) << "the board spans most of the screen's width";
  EXPECT_GE(top, headerBottom) << "the board's top row lies under the header";
  EXPECT_LE(bottom, footerTop) << "the board's bottom row lies over the footer";
}

TEST_F(StageLayoutTest, EachBlockIsDrawnOverItsFloorAndTheHintMarkOverTheBlocks) {
  std::map<std::string, size_t> floors, blocks;
  for (const ScreenBox& box : testsupport::ScreenBoxes()) {
    if (!StartsWith(box.path, "BlockManager/BlockScale/Block")) continue;
    const std::string cell = box.path.substr(0, box.path.find('/', std::string("BlockManager/BlockScale/").size()));
    if (EndsWith(box.path, "/BackGround/Background")) floors[cell] = box.painted;
    if (EndsWith(box.path, "/Move/Sprite")) blocks[cell] = box.painted;
  }
  ASSERT_EQ(blocks.size(), 99u);
  for (const auto& [cell, painted] : blocks) {
    ASSERT_TRUE(floors.count(cell)) << cell;
    EXPECT_LT(floors[cell], painted) << cell << ": the floor is painted first";
  }
  const ui::Sprite* hint = board().hintMark.get();
  ASSERT_NE(hint, nullptr);
  EXPECT_GT(hint->depth(), board().blockBase->sprite->depth());
  EXPECT_GT(hint->depth(), board().blockBase->lineXSprite->depth());
  EXPECT_GT(board().blockBase->lineXSprite->depth(), board().blockBase->sprite->depth()) << "a block's marks above it";
  EXPECT_GT(board().releaseEffect->sprite->depth(), board().blockBase->lineXSprite->depth())
      << "effects above the marks";
}

// A black hole is a cell wide: its size is its scale (the board reads its half width from it),
// drawn on a picture of one unit.
TEST_F(StageLayoutTest, ABlackHoleIsDrawnOneCellWide) {
  const ui::Sprite* hole = board().blackHoleSpriteBase->sprite.get();
  ASSERT_NE(hole, nullptr);
  const float drawn = static_cast<float>(hole->width()) * hole->transform().localScale().x;
  EXPECT_FLOAT_EQ(drawn, board().blockOffsetX);
}

}  // namespace
}  // namespace stagetest
