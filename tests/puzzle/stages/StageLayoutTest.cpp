// The stage as the phone's 640 × 1136 screen shows it: the header, the pause button and the item
// footer on the screen, and the full 9 × 11 board between the header and the footer, its cells
// side by side, each block drawn over its floor.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "cage/CatSkillSelectWindow.h"
#include "puzzle/board/BlackHole.h"
#include "puzzle/stages/Effect.h"
#include "puzzle/stages/Tutorial.h"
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

// The star gauge is a straight bar: each marker stands on it where the fill reaches the marker's
// threshold (stage 9's goal 0, then 1,000 and 3,000 points: 0, a third and the full bar).
TEST_F(StageLayoutTest, TheStarGaugesMarkersStandOnItsBarAtTheirThresholds) {
  std::map<std::string, ScreenBox> gauge;
  for (const ScreenBox& box : testsupport::ScreenBoxes()) {
    if (StartsWith(box.path, "UI Root/Header/StarGauge/")) gauge[box.path.substr(25)] = box;
  }
  ASSERT_TRUE(gauge.count("Fill"));
  const ScreenBox& bar = gauge["Fill"];
  const std::pair<const char*, float> markers[] = {{"Star1/Sprite", 0.0f},
                                                   {"Star2/Sprite", 1 / 3.0f},
                                                   {"Star3/Sprite", 1.0f}};
  for (const auto& [marker, ratio] : markers) {
    ASSERT_TRUE(gauge.count(marker)) << marker;
    const ScreenBox& at = gauge[marker];
    EXPECT_NEAR((at.top + at.bottom) / 2, (bar.top + bar.bottom) / 2, 1) << marker << " on the bar's line";
    EXPECT_NEAR((at.left + at.right) / 2, bar.left + (bar.right - bar.left) * ratio, 1) << marker;
    EXPECT_GE(at.left, 0) << marker << " on the screen";
  }
}

// The first lesson's lasting pointer (its second step, at (4, 333)) points at the moves left, as
// its note says, from just below them, and covers no other part of the header.
TEST_F(StageLayoutTest, TheFirstLessonsPointerStandsUnderTheMovesLeftAndCoversNoOtherHeaderPart) {
  engine::GameObject::Find("Tutorial")->GetComponent<Tutorial>()->SetFinger({4, 333, 0}, {4, 333, 0}, {}, false);
  Step(1);
  std::vector<ScreenBox> header, pointer;
  for (const ScreenBox& box : testsupport::ScreenBoxes()) {
    if (StartsWith(box.path, "UI Root/Header/")) header.push_back(box);
    if (StartsWith(box.path, "UI Root/Fingers/")) pointer.push_back(box);
  }
  ASSERT_EQ(pointer.size(), 3u);
  const auto moves = std::find_if(header.begin(), header.end(),
                                  [](const ScreenBox& box) { return box.path == "UI Root/Header/RestTouchLabel"; });
  ASSERT_NE(moves, header.end());
  for (const ScreenBox& finger : pointer) {
    EXPECT_LT(finger.left, moves->right) << "under the moves left";
    EXPECT_GT(finger.right, moves->left) << "under the moves left";
    EXPECT_GE(finger.top, moves->bottom - 1) << "below the moves left";
    EXPECT_LT(finger.top, moves->bottom + 20) << "just below the moves left";
    for (const ScreenBox& other : header) EXPECT_FALSE(finger.Overlaps(other)) << finger.path << " on " << other.path;
  }
}

// The combo text pops up on the board, clear of the header and the footer around it.
TEST_F(StageLayoutTest, TheComboTextShowsOnTheBoardClearOfTheHeaderAndTheFooter) {
  stage().effect->TweenEffect(4);
  Step(30);
  std::vector<ScreenBox> hud, cells;
  std::optional<ScreenBox> combo;
  for (const ScreenBox& box : testsupport::ScreenBoxes()) {
    if (box.path == "UI Root/Effect") combo = box;
    if (StartsWith(box.path, "UI Root/Header/") || StartsWith(box.path, "UI Root/ItemFooter/") ||
        box.path == "UI Root/PauseButton")
      hud.push_back(box);
    if (StartsWith(box.path, "BlockManager/BlockScale/Block") && EndsWith(box.path, "/Move/Sprite"))
      cells.push_back(box);
  }
  ASSERT_TRUE(combo) << "the combo text shows";
  ASSERT_FALSE(cells.empty());
  ScreenBox board = cells.front();
  for (const ScreenBox& cell : cells) {
    board.left = std::min(board.left, cell.left), board.right = std::max(board.right, cell.right);
    board.top = std::min(board.top, cell.top), board.bottom = std::max(board.bottom, cell.bottom);
  }
  EXPECT_TRUE(combo->Inside(board)) << "from (" << combo->left << ", " << combo->top << ") to (" << combo->right << ", "
                                    << combo->bottom << ")";
  for (const ScreenBox& part : hud) EXPECT_FALSE(combo->Overlaps(part)) << part.path;
}

std::vector<ScreenBox> BoxesUnder(const std::vector<ScreenBox>& boxes, const std::string& root) {
  std::vector<ScreenBox> under;
  for (const ScreenBox& box : boxes) {
    if (StartsWith(box.path, root)) under.push_back(box);
  }
  return under;
}

// Every widget under `root` is shown and overlaps no widget of the header.
void ExpectClearOfTheHeader(const std::vector<ScreenBox>& boxes, const std::string& root) {
  const std::vector<ScreenBox> header = BoxesUnder(boxes, "UI Root/Header/");
  const std::vector<ScreenBox> pieces = BoxesUnder(boxes, root);
  ASSERT_FALSE(header.empty());
  ASSERT_FALSE(pieces.empty()) << root << " shows";
  for (const ScreenBox& piece : pieces) {
    for (const ScreenBox& part : header) EXPECT_FALSE(piece.Overlaps(part)) << piece.path << " on " << part.path;
  }
}

// The result of the first stage, cleared by its first chain: it stands under the header, which
// stays shown, and the lesson's pointer is gone with the stage's play.
using StageResultLayoutTest = StageSceneTest;

TEST_F(StageResultLayoutTest, TheResultStandsUnderTheHeaderAndNoLessonPointerShowsOverIt) {
  engine::Screen::SetSize(640, 1136);
  StartApp(std::vector<StageRow>(3, StageRow{.colors = 5, .moves = 10, .scoreGoal = 1, .star1 = 20000, .star2 = 40000}));
  EnterStage(1);
  Step(60);
  ASSERT_FALSE(BoxesUnder(testsupport::ScreenBoxes(), "UI Root/Fingers/").empty()) << "the lesson points";
  for (int move = 0; move < 3 && !stage().resultFlag; ++move) {
    ASSERT_TRUE(PlayStandingMove());
    StepUntilRest();
  }
  ASSERT_TRUE(StepUntilAnswered([&] { return stage().endFlag; }));
  Step(30);
  const std::vector<ScreenBox> boxes = testsupport::ScreenBoxes();
  ExpectClearOfTheHeader(boxes, "UI Root/ResultWindow/");
  EXPECT_TRUE(BoxesUnder(boxes, "UI Root/Fingers/").empty());
}

// The footer's background holds every item button shown: the whole bar with a skill hamster,
// narrowed to 170 units without one and to 88 while the shuffle is not yet open either.
struct FooterCase {
  int32_t cleared;
  bool skillHamster;
  std::vector<std::string> buttons;
};

void PrintTo(const FooterCase& c, std::ostream* os) {
  *os << c.cleared << " stages cleared" << (c.skillHamster ? ", a skill hamster" : "");
}

class StageFooterLayoutTest : public StageSceneTest, public ::testing::WithParamInterface<FooterCase> {
 protected:
  void TearDown() override { CatSkillSelectWindow::UseCat.reset(); }
};

TEST_P(StageFooterLayoutTest, TheBackgroundHoldsEveryItemButtonShown) {
  engine::Screen::SetSize(640, 1136);
  StartApp(std::vector<StageRow>(9));
  data().stageStars.assign(static_cast<size_t>(GetParam().cleared), 3);
  if (GetParam().skillHamster)
    CatSkillSelectWindow::UseCat = Tbl_User_Item{.category_id = 1, .item_id = 1, .state03 = 1, .state07 = 1};
  EnterStage(GetParam().cleared + 1);
  Step(30);
  std::map<std::string, ScreenBox> footer;
  for (const ScreenBox& box : testsupport::ScreenBoxes()) {
    if (StartsWith(box.path, "UI Root/ItemFooter/")) footer[box.path.substr(19)] = box;
  }
  ASSERT_TRUE(footer.count("FooterBackground"));
  std::vector<std::string> shown;
  for (const char* button : {"HammerButton", "RainbowButton", "ShuffleButton", "SkillCat/CallCatButton"}) {
    if (footer.count(button)) shown.push_back(button);
  }
  EXPECT_EQ(shown, GetParam().buttons);
  for (const std::string& button : shown) {
    EXPECT_TRUE(footer[button].Inside(footer["FooterBackground"])) << button;
  }
}

INSTANTIATE_TEST_SUITE_P(
    StageFooter, StageFooterLayoutTest,
    ::testing::Values(FooterCase{8, true, {"HammerButton", "RainbowButton", "ShuffleButton", "SkillCat/CallCatButton"}},
                      FooterCase{8, false, {"HammerButton", "RainbowButton", "ShuffleButton"}},
                      FooterCase{7, false, {"HammerButton", "RainbowButton"}}));

}  // namespace
}  // namespace stagetest
