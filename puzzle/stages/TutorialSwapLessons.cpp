// The guided swap lessons: stage 1 (three in a row), 3 (four in a row), 5 (five in a row), 4 (the
// bomb) and 6 (two specials swapped). Each step points the hint at its swap, lifts the cells that
// show the run, lets only the two hinted cells be grabbed, and moves on as chains end.

#include "map/WorldManager.h"
#include "puzzle/board/Block.h"
#include "puzzle/board/BlockManager.h"
#include "puzzle/board/BlockType.h"
#include "puzzle/stages/StageModeManager.h"
#include "puzzle/stages/Tutorial.h"
#include "shell/LocalizationCustom.h"

namespace {

// The lesson of this stage runs: it is the current stage and not yet cleared.
bool SwapLessonDue(int32_t stage) { return WorldManager::GetStageNumber() == stage && Tutorial::Uncleared(stage); }

}  // namespace

// ---- stage 1

void Tutorial::InitTutorial001() {
  // Both conditions matter: on another stage, or on stage 1 once cleared, nothing is hooked and
  // updateFunc stays as it was.
  if (!SwapLessonDue(1)) return;
  HideItemBar();
  updateFunc = &Tutorial::UpdateTutorial001;
  OpenMessage("422");
  // The 0.1 serves the first swap only; UpdateTutorial001 sets hintTime to 5 as soon as count
  // passes 0.
  if (BlockManager* board = blockManager.get()) board->hintTime = 0.1f;
  MovingFinger({4, 5}, {5, 5});
  AddJudgeHook("JudgeTimingTutorial001");
  AddComboHook("ComboFinishTutorial001");
  AddSwapHook();
}

// Runs the first step until count passes 0, then opens the second message and hands updateFunc to
// UpdateTutorial001_02. count is tested before swapSuccess, because a flag still set from the swap
// would return early and keep the second step from starting.
void Tutorial::UpdateTutorial001() {
  if (Ended()) return;
  if (count > 0) {
    if (BlockManager* board = blockManager.get()) board->hintTime = 5;
    InitUpdateTutorial001_02();
    updateFunc = &Tutorial::UpdateTutorial001_02;
    return;
  }
  // After a successful swap the cells are left alone, so this update does not lift again what
  // JudgeTimingTutorial001 has lowered.
  if (swapSuccess) return;
  if (PointHint({4, 5}, {5, 5})) {
    // The piece from (4,5) lands on (5,5) and completes the run (5,3), (5,4), (5,5).
    Raise({{4, 5}, {5, 5}, {5, 3}, {5, 4}});
    OpenWhenIdle();
  }
}

void Tutorial::JudgeTimingTutorial001() {
  Lower();
  SetForgive(true);
}

void Tutorial::InitUpdateTutorial001_02() {
  if (Ended()) return;
  OpenMessage("423");
  if (engine::GameObject* balloon = messageObject.get()) balloon->transform().SetLocalPosition({0, 225, 0});
  SetFinger({4, 333, 0}, {4, 333, 0}, {0, 0, 0}, false);
}

void Tutorial::UpdateTutorial001_02() {
  if (!CloseOnTouch()) return;
  // Only blocks whose cell still has plate life go back to depth 0, and not before the touch has
  // closed the message.
  EachCell([](Block& cell) {
    if (cell.plateLife() > 0 && cell.sprite) cell.sprite->SetDepth(0);
  });
}

// ---- stage 3

void Tutorial::TutorialSame4() {
  if (!SwapLessonDue(3)) return;
  updateFunc = &Tutorial::UpdateTutorialSame4;
  OpenMessage("427");
  MovingFinger({5, 7}, {6, 7});
  AddJudgeHook("JudgeTimingTutorialSame4");
  AddComboHook("ComboFinishTutorialSame4");
  AddSwapHook();
}

// count is not reset between the steps, so they wait for rising values: above 0 here, above 1 in
// the second step, above 2 in the third. Each step function replaces updateFunc, so it is entered
// once.
void Tutorial::UpdateTutorialSame4() {
  if (Ended()) return;
  if (count > 0) {
    TutorialSame4_02();
    return;
  }
  if (swapSuccess) return;
  OpenWhenIdle();
  // The piece from (5,7) fills the gap at (6,7) and joins (6,5), (6,6) and (6,8) to a run of four.
  if (PointHint({5, 7}, {6, 7})) Raise({{5, 7}, {6, 7}, {6, 5}, {6, 6}, {6, 8}}, {{6, 7}});
}

// Hint and lift are set once here, since UpdateTutorialSame4_02 only watches count. The piece from
// (7,8) lands on (7,7), between (6,7) and (8,7).
void Tutorial::TutorialSame4_02() {
  updateFunc = &Tutorial::UpdateTutorialSame4_02;
  OpenMessage("428");
  MovingFinger({7, 7}, {7, 8});
  AddSwapHook();
  if (PointHint({7, 7}, {7, 8})) Raise({{7, 7}, {7, 8}, {6, 7}, {8, 7}}, {{7, 7}, {7, 8}, {6, 7}});
}

void Tutorial::UpdateTutorialSame4_02() {
  if (Ended()) return;
  if (count > 1) TutorialSame4_03();
}

void Tutorial::TutorialSame4_03() {
  updateFunc = &Tutorial::UpdateTutorialSame4_03;
  OpenMessage("429");
  MovingFinger({6, 1}, {6, 2});
  AddSwapHook();
  // A second run of four, this time along the first index: the piece from (6,1) drops into the gap
  // at (6,2) between (5,2) and (7,2), (8,2).
  if (PointHint({6, 1}, {6, 2})) Raise({{6, 1}, {6, 2}, {5, 2}, {7, 2}, {8, 2}}, {{6, 1}, {6, 2}});
}

void Tutorial::UpdateTutorialSame4_03() {
  if (Ended()) return;
  if (count > 2) TutorialSame4_04();
}

// The last step ends through its own judge hook instead of a count. The piece from (8,2) lands on
// (8,3) beside (6,3) and (7,3).
void Tutorial::TutorialSame4_04() {
  updateFunc = &Tutorial::UpdateTutorialSame4_04;
  OpenMessage("428");
  MovingFinger({8, 2}, {8, 3});
  AddJudgeHook("JudgeTimingTutorialSame4_04");
  AddSwapHook();
  if (PointHint({8, 2}, {8, 3})) Raise({{8, 2}, {8, 3}, {6, 3}, {7, 3}}, {{8, 2}, {8, 3}});
}

// Only lowers the cells; SetForgive(true) is left to JudgeTimingTutorialSame4_04, because further
// guided swaps follow.
void Tutorial::JudgeTimingTutorialSame4() { Lower(); }

void Tutorial::JudgeTimingTutorialSame4_04() {
  if (BlockManager* board = blockManager.get()) board->hintTime = 5;
  updateFunc = &Tutorial::UpdateDummy;
  SetForgive(true);
}

// ---- stage 5

void Tutorial::TutorialSame5() {
  if (!SwapLessonDue(5)) return;
  updateFunc = &Tutorial::UpdateTutorialSame5;
  OpenMessage("430");
  MovingFinger({4, 4}, {5, 4});
  AddJudgeHook("JudgeTimingTutorialSame5");
  AddComboHook("ComboFinishTutorialSame5");
  AddSwapHook();
}

void Tutorial::UpdateTutorialSame5() {
  if (Ended()) return;
  if (count > 0) {
    TutorialSame5_02();
    return;
  }
  if (swapSuccess) return;
  OpenWhenIdle();
  // The piece from (4,4) closes the gap at (5,4), giving five in a row from (5,2) to (5,6).
  if (PointHint({4, 4}, {5, 4})) Raise({{4, 4}, {5, 4}, {5, 2}, {5, 3}, {5, 5}, {5, 6}}, {{4, 4}, {5, 4}});
}

// Points at the same two cells as the first step, now without the rest of the run. No combo count
// is awaited: JudgeTimingTutorialSame5_02 ends the lesson.
void Tutorial::TutorialSame5_02() {
  updateFunc = &Tutorial::UpdateTutorialSame5_02;
  OpenMessage("428");
  MovingFinger({4, 4}, {5, 4});
  AddJudgeHook("JudgeTimingTutorialSame5_02");
  if (PointHint({4, 4}, {5, 4})) Raise({{4, 4}, {5, 4}}, {{4, 4}, {5, 4}});
}

void Tutorial::JudgeTimingTutorialSame5() { Lower(); }

void Tutorial::JudgeTimingTutorialSame5_02() {
  SetForgive(true);
  CloseMessage();
  if (BlockManager* board = blockManager.get()) board->hintTime = 5;
}

// ---- stage 4

void Tutorial::TutorialBomb() {
  if (!SwapLessonDue(4)) return;
  updateFunc = &Tutorial::UpdateTutorialBomb;
  OpenMessage("431");
  MovingFinger({5, 3}, {5, 4});
  AddJudgeHook("JudgeTimingTutorialBomb");
  AddComboHook("ComboFinishTutorialBomb");
  AddSwapHook();
}

void Tutorial::UpdateTutorialBomb() {
  if (Ended()) return;
  if (count > 0) {
    TutorialBomb_02();
    return;
  }
  if (swapSuccess) return;
  OpenWhenIdle();
  // The piece from (5,3) becomes the corner at (5,4) of two runs of three: (3,4), (4,4), (5,4) and
  // (5,4), (5,5), (5,6).
  if (PointHint({5, 3}, {5, 4})) Raise({{5, 3}, {5, 4}, {3, 4}, {4, 4}, {5, 5}, {5, 6}}, {{5, 3}, {5, 4}, {6, 4}});
}

// Starts from the corner cell of the first step: what lies on (5,4) moves to (6,4) and lines up
// with (7,4) and (8,4).
void Tutorial::TutorialBomb_02() {
  updateFunc = &Tutorial::UpdateTutorialBomb_02;
  OpenMessage("428");
  MovingFinger({5, 4}, {6, 4});
  AddJudgeHook("JudgeTimingTutorialBomb_02");
  if (PointHint({5, 4}, {6, 4})) Raise({{5, 4}, {6, 4}, {7, 4}, {8, 4}}, {{5, 4}, {6, 4}});
}

void Tutorial::JudgeTimingTutorialBomb() { Lower(); }

void Tutorial::JudgeTimingTutorialBomb_02() {
  SetForgive(true);
  CloseMessage();
  if (BlockManager* board = blockManager.get()) board->hintTime = 5;
}

// ---- stage 6

void Tutorial::TutorialSpecial() {
  if (!SwapLessonDue(6)) return;
  updateFunc = &Tutorial::UpdateTutorialSpecial;
  OpenMessage("432");
  MovingFinger({5, 4}, {6, 4});
  AddJudgeHook("JudgeTimingTutorialSpecial");
  AddSwapHook();
}

void Tutorial::UpdateTutorialSpecial() {
  if (Ended()) return;
  // Unlike in the other lessons, the two cells are lifted again after the swap too, until
  // JudgeTimingTutorialSpecial takes over.
  if (swapSuccess) {
    Raise({{5, 4}, {6, 4}}, {{5, 4}, {6, 4}});
    return;
  }
  OpenWhenIdle();
  if (PointHint({6, 4}, {5, 4})) Raise({{6, 4}, {5, 4}}, {{6, 4}, {5, 4}});
}

void Tutorial::JudgeTimingTutorialSpecial() {
  // Once JudgeTimingTutorialSpecial2 has set UpdateDummy the lesson is over; without this test a
  // later judge call would start its second part again.
  if (updateFunc == &Tutorial::UpdateDummy) return;
  EachCell([](Block& cell) {
    if (cell.sprite) cell.sprite->SetDepth(0);
    if (cell.hideSprite) cell.hideSprite->SetDepth(1);
  });
  if (BlockManager* board = blockManager.get()) board->hintTime = 5;
  if (MessageWindow* window = messageWindow.get()) {
    // The text is exchanged in the existing window, so the second message follows without another
    // OpenMessage.
    window->SetText(LocalizationCustom::Get("433", LocalizationCustom::LocalizeType::Normal));
  }
  if (engine::GameObject* pointer = fingers.get()) pointer->SetActive(false);
  updateFunc = &Tutorial::UpdateTutorialSpecial2;
}

void Tutorial::UpdateTutorialSpecial2() {
  if (Ended()) return;
  OpenWhenIdle();
  // Repeated on each update, so a cell that has become something other than Normal since the last
  // one is lifted as well.
  EachCell([](Block& cell) {
    if (cell.Is(BlockType::Normal)) return;
    if (cell.sprite) cell.sprite->SetDepth(kRaisedSprite);
    if (cell.hideSprite) cell.hideSprite->SetDepth(kRaisedOverlay);
  });
  MessageWindow* window = messageWindow.get();
  // A touch counts only while the window reads as open, so a tap made before the message appears
  // does not end the lesson.
  if (window != nullptr && window->openFlag() && TouchBegan()) JudgeTimingTutorialSpecial2();
}

void Tutorial::JudgeTimingTutorialSpecial2() {
  Lower();
  SetForgive(true);
  updateFunc = &Tutorial::UpdateDummy;
}
