// The lessons of the first plays, driven by a player's touches on the running stage scene: which
// cells may be grabbed at each step, and where each lesson ends.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/Input.h"
#include "engine/physics/Camera.h"
#include "map/WorldManager.h"
#include "puzzle/board/Block.h"
#include "puzzle/stages/StageAutoPlayer.h"
#include "cage/ResourcesBytesLoader.h"
#include "puzzle/stages/Tutorial.h"
#include "shell/LocalizationCustom.h"
#include "tests/puzzle/stages/StageSceneFixture.h"
#include "tests/support/ScreenBoxes.h"

namespace stagetest {
namespace {

// Enough stages for every lesson, the picture page of stage 403 included.
std::vector<StageRow> TutorialStages() {
  return std::vector<StageRow>(
      403, StageRow{.colors = 5, .moves = 20, .scoreGoal = 999999, .star1 = 1000000, .star2 = 2000000});
}

class TutorialTest : public StageSceneTest {
 protected:
  void SetUp() override { StartApp(TutorialStages()); }
  Tutorial& lesson() { return *engine::GameObject::Find("Tutorial")->GetComponent<Tutorial>(); }
  // A board without runs or near runs: colour (x + 2y) mod 5, with the given cells repainted.
  void PaintQuiet(const std::vector<std::tuple<int, int, int>>& cells) {
    for (int32_t y = 0; y < board().blockTotalY; ++y) {
      for (int32_t x = 0; x < board().blockTotalX; ++x) board().Cell(x, y)->ChangeBlockColor((x + 2 * y) % 5);
    }
    for (const auto& [row, column, color] : cells) board().Cell(column, row)->ChangeBlockColor(color);
  }
  // The cells a player may grab, as (row, column).
  std::vector<std::pair<int, int>> Grabbable() {
    std::vector<std::pair<int, int>> cells;
    for (int32_t y = 0; y < board().blockTotalY; ++y) {
      for (int32_t x = 0; x < board().blockTotalX; ++x) {
        if (StageAutoPlayer::Grabbable(board().Cell(x, y))) cells.emplace_back(y, x);
      }
    }
    return cells;
  }
  // Every cell that can be swapped at all may be grabbed.
  bool Free() {
    for (int32_t y = 0; y < board().blockTotalY; ++y) {
      for (int32_t x = 0; x < board().blockTotalX; ++x) {
        const Block* cell = board().Cell(x, y);
        if (cell->attribute().swapPossible && cell->swapPossibleCustom && !cell->catchForgive) return false;
      }
    }
    return true;
  }
  // A finger down and up away from the board.
  void TapAside() { TapScreen({10, 10}); }
  bool MessageShows(const char* key) {
    MessageWindow& window = *lesson().messageWindow;
    return window.openFlag() &&
           window.textMesh->text() == LocalizationCustom::Get(key, LocalizationCustom::LocalizeType::Normal);
  }
};

TEST_F(TutorialTest, StageOneGuidesOneSwapThenLeavesTheBoardFreeWithItsNote) {
  EnterStage(1);
  // (4, 5) brings a third colour 0 beside (5, 3) and (5, 4).
  PaintQuiet({{5, 3, 0}, {5, 4, 0}, {4, 5, 0}, {5, 5, 3}, {3, 5, 1}, {6, 5, 4}});
  Step(2);
  EXPECT_TRUE(MessageShows("422"));
  EXPECT_FALSE(stage().footerItem->activeSelf());  // no items in the first stages
  EXPECT_EQ(Grabbable(), (std::vector<std::pair<int, int>>{{4, 5}, {5, 5}}));
  EXPECT_EQ(board().hintBlockA.get(), board().Cell(5, 4));
  EXPECT_EQ(board().Cell(5, 4)->sprite->depth(), Tutorial::kRaisedSprite);
  EXPECT_FALSE(Touch(0, 0, 1, 0));  // any other cell is held
  ASSERT_TRUE(Touch(5, 4, 5, 5));
  StepUntilRest();
  Step(2);
  EXPECT_GT(lesson().count, 0);
  EXPECT_TRUE(MessageShows("423"));
  EXPECT_EQ(Grabbable().size(), 99u);
  EXPECT_EQ(board().hintTime, 5.0f);
  EXPECT_EQ(board().Cell(5, 4)->sprite->depth(), 0);
  EXPECT_TRUE(lesson().fingers->activeSelf());
  EXPECT_EQ(lesson().fingerList.front()->transform().localPosition(), (engine::Vector3{4, 333, 0}));
  // A touch closes the note; the board stays free.
  TapAside();
  EXPECT_FALSE(lesson().messageWindow->openFlag());
}

TEST_F(TutorialTest, StageSixHoldsTheWholeBoardAfterItsSwapUntilItsNoteIsTouched) {
  EnterStage(6);
  PaintQuiet({{6, 4, 0}, {5, 3, 0}, {5, 5, 0}, {5, 4, 2}});
  Step(2);
  EXPECT_TRUE(MessageShows("432"));
  EXPECT_EQ(Grabbable(), (std::vector<std::pair<int, int>>{{5, 4}, {6, 4}}));
  ASSERT_TRUE(Touch(4, 6, 4, 5));
  StepUntilRest();
  Step(2);
  EXPECT_TRUE(MessageShows("433"));
  EXPECT_TRUE(Grabbable().empty());
  EXPECT_FALSE(lesson().fingers->activeSelf());
  engine::Input::QueueTouches({engine::Touch{0, {10, 10}, {}, engine::TouchPhase::Began, 1}});
  Step();
  EXPECT_EQ(Grabbable().size(), 99u);
  EXPECT_FALSE(lesson().messageWindow->openFlag());
  EXPECT_TRUE(lesson().updateFunc == &Tutorial::UpdateDummy);
}

TEST_F(TutorialTest, EachEarlyStageOpensItsOwnLessonOnlyOnItsFirstPlay) {
  struct Case {
    int32_t stage;
    size_t cleared;
    Tutorial::Step step;
    const char* text;  // nullptr: no lesson
  };
  const Case cases[] = {
      {1, 0, &Tutorial::UpdateTutorial001, "422"},     {3, 2, &Tutorial::UpdateTutorialSame4, "427"},
      {4, 3, &Tutorial::UpdateTutorialBomb, "431"},    {5, 4, &Tutorial::UpdateTutorialSame5, "430"},
      {6, 5, &Tutorial::UpdateTutorialSpecial, "432"}, {3, 3, &Tutorial::UpdateDummy, nullptr},
      {9, 8, &Tutorial::UpdateDummy, nullptr},
  };
  for (const Case& c : cases) {
    data().stageStars.assign(c.cleared, 3);
    EnterStage(c.stage);
    Step(2);
    EXPECT_TRUE(lesson().updateFunc == c.step) << "stage " << c.stage;
    EXPECT_EQ(c.text != nullptr ? MessageShows(c.text) : lesson().messageWindow->openFlag(), c.text != nullptr)
        << "stage " << c.stage;
    // With fewer than eight cleared stages the footer keeps only the hammer and the rainbow.
    // (Later, without a skill hamster chosen, it narrows to the items and the shuffle.)
    EXPECT_EQ(stage().footerBackground->width(), c.cleared < 8 ? 88 : 170) << "stage " << c.stage;
    EXPECT_EQ(stage().footerItem->activeSelf(), c.stage > 7) << "stage " << c.stage;
  }
}

TEST_F(TutorialTest, StageEightHoldsTheBoardUntilTheLentHammerIsSpentAndStoresNoHammer) {
  data().hammerPoint = 0;
  data().stageStars.assign(7, 3);
  EnterStage(8);
  Step(2);
  EXPECT_TRUE(MessageShows("434"));
  EXPECT_EQ(data().hammerPoint, 0);  // the lent hammer is never part of the stored record
  EXPECT_EQ(stage().lessonHammer, 1);
  EXPECT_EQ(stage().restHammerText->text(), "1");
  EXPECT_TRUE(Grabbable().empty());
  EXPECT_TRUE(lesson().fingers->activeSelf());
  // The pointer sits at the hammer, banner or none (the footer stays where it is).
  const engine::Vector3 pointer = lesson().fingerList.front()->transform().position();
  const engine::Vector3 hammer = stage().hammerIcon->transform().position();
  EXPECT_NEAR(pointer.x, hammer.x, 0.01f);
  EXPECT_NEAR(pointer.y, hammer.y, 0.01f);
  EXPECT_EQ(stage().hammerSprite->depth(), 20);

  // Armed, the whole board comes above the filter and the pointer hides; disarmed, it goes back.
  TapButton("HammerButton");
  ASSERT_TRUE(stage().useHammerFlag());
  Step();
  EXPECT_EQ(board().Cell(3, 3)->sprite->depth(), Tutorial::kRaisedOverPlate);
  EXPECT_EQ(stage().hammerSprite->depth(), 22);
  EXPECT_FALSE(lesson().fingers->activeSelf());
  TapButton("HammerButton");
  ASSERT_FALSE(stage().useHammerFlag());
  Step();
  EXPECT_TRUE(lesson().fingers->activeSelf());
  EXPECT_EQ(board().Cell(3, 3)->sprite->depth(), 0);

  // The spent hammer ends the lesson: the board is free and the item bar goes.
  TapButton("HammerButton");
  TapScreen(CellOnScreen(4, 5));
  ASSERT_TRUE(StepUntil([&] { return lesson().updateFunc == &Tutorial::UpdateDummy; }, 600));
  StepUntil([&] { return !stage().hammerAnimeFlag; }, 600);
  EXPECT_EQ(Grabbable().size(), 99u);
  EXPECT_EQ(stage().lessonHammer, 0);
  EXPECT_EQ(data().hammerPoint, 0);
  EXPECT_EQ(data().itemUseTotal, 1);
  EXPECT_FALSE(stage().footerItem->activeSelf());
  EXPECT_EQ(stage().hammerSprite->depth(), 5);
  EXPECT_FALSE(lesson().messageWindow->openFlag());
}

TEST_F(TutorialTest, TheExplainingLessonsOpenTheirNotesAndTheirHintsOnlyOnTheFirstPlay) {
  using Cells = std::vector<std::pair<int, int>>;
  struct Case {
    WorldManager::Mode world;
    int32_t stage;
    size_t cleared;
    Tutorial::Step step;
    const char* text;  // nullptr: no note
    Cells grabbable;   // empty: every cell
  };
  const auto difficult = WorldManager::Mode::Difficult;
  const auto normal = WorldManager::Mode::Normal;
  const Case cases[] = {
      {normal, 2, 1, &Tutorial::UpdateTutorial002, "424", {}},
      {normal, 7, 6, &Tutorial::UpdateTutorial003, "425", {}},
      {normal, 10, 9, &Tutorial::UpdateTutorial010, "435", {{4, 4}, {5, 4}}},
      {normal, 15, 14, &Tutorial::UpdateTutorial015, "436", {}},
      {normal, 37, 36, &Tutorial::UpdateTutorial037, "437", {{1, 7}, {2, 7}}},
      {normal, 10, 10, &Tutorial::UpdateDummy, nullptr, {}},
      {difficult, 1, 0, &Tutorial::UpdateTutorialDifficult001, "484", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("stage " + std::to_string(c.stage));
    data().stageStars.assign(c.cleared, 3);
    save->stageStarsData.difficult.clear();
    EnterStage(c.stage, 1, c.world);
    Step(2);
    EXPECT_TRUE(lesson().updateFunc == c.step);
    EXPECT_EQ(c.text != nullptr ? MessageShows(c.text) : lesson().messageWindow->openFlag(), c.text != nullptr);
    if (c.grabbable.empty()) {
      EXPECT_TRUE(Free());
    } else {
      EXPECT_EQ(Grabbable(), c.grabbable);
      EXPECT_EQ(board().hintBlockA.get(), board().Cell(c.grabbable[0].second, c.grabbable[0].first));
    }
  }
  // Difficult stage 1 keeps its four cells lifted; a touch closes its note.
  EXPECT_EQ(board().Cell(4, 3)->sprite->depth(), Tutorial::kRaisedSprite);
  TapAside();
  EXPECT_FALSE(lesson().messageWindow->openFlag());
  EXPECT_EQ(board().Cell(4, 3)->sprite->depth(), Tutorial::kRaisedSprite);
  // A later play of difficult stage 1 explains nothing.
  save->stageStarsData.difficult = {2};
  EnterStage(1, 1, difficult);
  Step(2);
  EXPECT_TRUE(lesson().updateFunc == &Tutorial::UpdateDummy);
}

TEST_F(TutorialTest, PicturePagesShowTheirOwnPageAndHoldTheBoardUntilTouched) {
  const std::pair<int32_t, const char*> pages[] = {{336, "tutorial/gimmick_9"},
                                                   {378, "tutorial/gimmick_8"},
                                                   {403, "tutorial/gimmick_10"},
                                                   {335, ""}};
  for (const auto& [number, page] : pages) EXPECT_EQ(Tutorial::GimmickPage(number), page) << number;

  data().stageStars.assign(335, 3);
  EnterStage(336);
  Step(2);
  EXPECT_TRUE(lesson().updateFunc == &Tutorial::UpdateTutorialGimmick);
  EXPECT_TRUE(lesson().gimmickTutorial->activeSelf());
  EXPECT_NE(lesson().gimmickTutorialResources->texture(), nullptr);  // the picture is shipped
  EXPECT_TRUE(lesson().messageWindow->openFlag());
  EXPECT_TRUE(Grabbable().empty());
  TapAside();
  EXPECT_FALSE(lesson().messageWindow->openFlag());
  EXPECT_TRUE(Free());
  EXPECT_TRUE(lesson().updateFunc == &Tutorial::UpdateDummy);

  // A replay after the clear shows no page.
  data().stageStars.assign(336, 3);
  EnterStage(336);
  Step(2);
  EXPECT_FALSE(lesson().messageWindow->openFlag());
  EXPECT_FALSE(lesson().gimmickTutorial->activeSelf());
}

// The guided lessons on the stages shipped with the game, played by a player who follows them: at
// each step only the hinted pair may be grabbed (none while a note waits for its touch), the
// hinted swap stands, and the lesson ends with every cell free.
class ShippedLessonsTest : public TutorialTest {
 protected:
  void SetUp() override { StartShippedApp(); }
};

TEST_F(ShippedLessonsTest, EachGuidedLessonLetsOnlyItsHintedPairBeGrabbedUntilItEnds) {
  using Cells = std::vector<std::pair<int, int>>;
  struct Case {
    int32_t stage;
    std::vector<Cells> steps;  // the grabbable cells at each step, as (row, column)
    Tutorial::Step end;
  };
  const Case cases[] = {
      {1, {{{4, 5}, {5, 5}}}, &Tutorial::UpdateTutorial001_02},
      {3, {{{5, 7}, {6, 7}}, {{7, 7}, {7, 8}}, {{6, 1}, {6, 2}}, {{8, 2}, {8, 3}}}, &Tutorial::UpdateDummy},
      {4, {{{5, 3}, {5, 4}}, {{5, 4}, {6, 4}}}, &Tutorial::UpdateTutorialBomb_02},
      {5, {{{4, 4}, {5, 4}}, {{4, 4}, {5, 4}}}, &Tutorial::UpdateTutorialSame5_02},
      {6, {{{5, 4}, {6, 4}}, {}}, &Tutorial::UpdateDummy},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("stage " + std::to_string(c.stage));
    data().stageStars.assign(static_cast<size_t>(c.stage - 1), 3);
    EnterStage(c.stage);
    Step(2);
    std::vector<Cells> seen;
    for (int turn = 0; turn < 8 && !Free(); ++turn) {
      const Cells cells = Grabbable();
      seen.push_back(cells);
      if (cells.empty()) {
        TapAside();
      } else {
        ASSERT_EQ(cells.size(), 2u);
        ASSERT_TRUE(Touch(cells[0].second, cells[0].first, cells[1].second, cells[1].first)) << "turn " << turn;
      }
      StepUntilRest();
      Step(2);
    }
    EXPECT_EQ(seen, c.steps);
    EXPECT_TRUE(lesson().updateFunc == c.end);
    EXPECT_TRUE(Free());
  }
}

// A screen point of the stage's UI (its root's camera) or of its board (the board's camera).
engine::Vector2 LessonScreenPoint(const engine::GameObject& object, const engine::Vector3& world) {
  const engine::GameObject* root = &object;
  while (root->parent() != nullptr) root = root->parent();
  return root->GetComponent<engine::Camera>()->WorldToScreenPoint(world).xy();
}

// The pointer at the start and at the end of its sweep, on the screen.
std::pair<engine::Vector2, engine::Vector2> PointerSweep(const Tutorial& lesson) {
  const engine::Transform& pointer = lesson.fingers->transform();
  return {LessonScreenPoint(*lesson.fingers, pointer.TransformPoint(lesson.fingerStartPosition)),
          LessonScreenPoint(*lesson.fingers, pointer.TransformPoint(lesson.fingerGoalPosition))};
}

// Each lesson's pointer stands over what its lesson asks the player to touch: the guided swaps
// and the explained blocks' swaps sweep from one hinted cell to the other at every step, the
// hammer lesson points at the footer's hammer.
TEST_F(ShippedLessonsTest, EachLessonsPointerStandsOverWhatItAsksToTouch) {
  engine::Screen::SetSize(640, 1136);
  for (const int32_t stage : {1, 3, 4, 5, 6, 10, 37}) {
    SCOPED_TRACE("stage " + std::to_string(stage));
    data().stageStars.assign(static_cast<size_t>(stage - 1), 3);
    EnterStage(stage);
    Step(2);
    int steps = 0;
    for (int turn = 0; turn < 8 && !Free(); ++turn) {
      const std::vector<std::pair<int, int>> cells = Grabbable();
      if (cells.size() == 2) {
        ++steps;
        const Block* a = board().hintBlockA.get();
        const Block* b = board().hintBlockB.get();
        ASSERT_TRUE(a && b) << "turn " << turn;
        const float halfCell = (CellOnScreen(1, 0) - CellOnScreen(0, 0)).magnitude() / 2;
        const engine::Vector2 cellA = CellOnScreen(a->indexX, a->indexY), cellB = CellOnScreen(b->indexX, b->indexY);
        const auto [from, to] = PointerSweep(lesson());
        const bool aToB = (from - cellA).magnitude() < halfCell && (to - cellB).magnitude() < halfCell;
        const bool bToA = (from - cellB).magnitude() < halfCell && (to - cellA).magnitude() < halfCell;
        EXPECT_TRUE(aToB || bToA) << "turn " << turn << ": the pointer sweeps (" << from.x << ", " << from.y << ") to ("
                                  << to.x << ", " << to.y << "), the hinted cells stand at (" << cellA.x << ", "
                                  << cellA.y << ") and (" << cellB.x << ", " << cellB.y << ")";
        ASSERT_TRUE(Touch(cells[0].second, cells[0].first, cells[1].second, cells[1].first)) << "turn " << turn;
      } else {
        TapAside();
      }
      StepUntilRest();
      Step(2);
    }
    EXPECT_GT(steps, 0) << "the lesson hinted a swap";
  }

  data().stageStars.assign(7, 3);
  EnterStage(8);
  Step(30);
  ASSERT_TRUE(lesson().fingers->activeSelf());
  const engine::GameObject& hammer = *stage().hammerIcon->gameObject();
  const auto [from, to] = PointerSweep(lesson());
  std::optional<testsupport::ScreenBox> button;
  for (const testsupport::ScreenBox& box : testsupport::ScreenBoxes()) {
    if (box.path == testsupport::ScreenBoxPathOf(hammer)) button = box;
  }
  ASSERT_TRUE(button) << "the hammer button shows";
  // Screen boxes count y down from the top.
  EXPECT_TRUE(from.x > button->left && from.x < button->right && 1136 - from.y > button->top &&
              1136 - from.y < button->bottom)
      << "the pointer at (" << from.x << ", " << 1136 - from.y << ") from the top left, the hammer from ("
      << button->left << ", " << button->top << ") to (" << button->right << ", " << button->bottom << ")";

  // The time limit's pointer stands at the time gauge's end, leaving the header's numbers readable.
  data().stageStars.assign(14, 3);
  EnterStage(15);
  Step(30);
  std::optional<testsupport::ScreenBox> finger, gauge;
  std::vector<testsupport::ScreenBox> numbers;
  for (const testsupport::ScreenBox& box : testsupport::ScreenBoxes()) {
    if (box.path == "UI Root/Fingers/Finger1") finger = box;
    if (box.path == "UI Root/Header/TimeGauge/Bar") gauge = box;
    if (box.path == "UI Root/Header/TimeGauge/RestTime" || box.path == "UI Root/Header/RestLifeLabel" ||
        box.path == "UI Root/Header/RestTouchLabel")
      numbers.push_back(box);
  }
  ASSERT_TRUE(finger && gauge) << "the pointer and the time gauge show";
  EXPECT_TRUE(finger->Overlaps(*gauge));
  ASSERT_FALSE(numbers.empty());
  for (const testsupport::ScreenBox& number : numbers) EXPECT_FALSE(finger->Overlaps(number)) << number.path;
}

}  // namespace
}  // namespace stagetest
