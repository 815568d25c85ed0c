#pragma once
// The lessons of the first plays of early stages: a message in the scene's message window, chosen
// cells lifted above the window's filter, an animated pointer, restricted grabs, the board's hint
// pointed at the swap to make, and the board's progress followed through hooks in its lists.
// Tutorial.cpp holds the framework and the lesson selection, TutorialSwapLessons.cpp the guided
// swap lessons of stages 1, 3, 4, 5 and 6, TutorialExplanations.cpp the explanations of stages 2,
// 7, 10, 15 and 37 and of difficult stage 1, the hammer lesson of stage 8 and the picture pages.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Messages.h"
#include "engine/Ref.h"
#include "puzzle/board/BlockManager.h"
#include "shell/CallMethod.h"
#include "shell/MessageWindow.h"
#include "ui/Sprite.h"

class Block;
class ResourcesBytesLoader;
class StageModeManager;

class Tutorial : public engine::Component {
 public:
  using Step = void (Tutorial::*)();
  // A cell as (row from the top, column from the left).
  using Cell = std::pair<int32_t, int32_t>;

  static constexpr int kRaisedSprite = 20;
  static constexpr int kRaisedOverlay = 21;
  static constexpr int kRaisedHint = 22;
  // Over a plate (the plate lessons and the hammer mode) a block is drawn above its raised plate.
  static constexpr int kRaisedOverPlate = 21;
  static constexpr int kRaisedPlate = 20;
  static constexpr int kNormalPlate = -1;

  engine::Ref<StageModeManager> stageModeManager;
  engine::Ref<BlockManager> blockManager;
  engine::Ref<MessageWindow> messageWindow;
  engine::Ref<engine::GameObject> messageObject;
  engine::Ref<engine::GameObject> menuFillter;
  int32_t count = 0;
  bool flag = false;
  bool fingerMoveFlag = false;
  float fingerMoveLoopTimer = 0;
  engine::Ref<engine::GameObject> fingers;
  std::vector<engine::Ref<ui::Sprite>> fingerList;
  engine::Vector3 fingerStartPosition, fingerGoalPosition;
  Step updateFunc = &Tutorial::UpdateDummy;  // the idle step from the component's creation on
  CallMethod swapSuccessCallMethod;
  bool swapSuccess = false;
  int32_t hammerPoint = 0;
  engine::Vector3 hammerPos;
  engine::Ref<engine::GameObject> gimmickTutorial;
  engine::Ref<ResourcesBytesLoader> gimmickTutorialResources;

  void Update() override;
  const engine::MessageTable& Messages() const override;

  // ---- framework
  void Init();
  void SetFinger(engine::Vector3 startPos, engine::Vector3 goalPos, engine::Vector3 rot, bool moveFlag);
  void UpdateFinger();
  void SetForgive(bool value);
  void SetCatchForgive(bool value);
  void UpdateDummy() {}
  void SwapSuccessTutorial();

  // ---- stage 1
  void InitTutorial001();
  void UpdateTutorial001();
  void InitUpdateTutorial001_02();
  void UpdateTutorial001_02();
  void JudgeTimingTutorial001();
  void ComboFinishTutorial001() { ++count; }
  // ---- stage 3
  void TutorialSame4();
  void UpdateTutorialSame4();
  void TutorialSame4_02();
  void UpdateTutorialSame4_02();
  void TutorialSame4_03();
  void UpdateTutorialSame4_03();
  void TutorialSame4_04();
  void UpdateTutorialSame4_04() {}
  void JudgeTimingTutorialSame4();
  void JudgeTimingTutorialSame4_04();
  void ComboFinishTutorialSame4() { ++count; }
  // ---- stage 5
  void TutorialSame5();
  void UpdateTutorialSame5();
  void TutorialSame5_02();
  void UpdateTutorialSame5_02() {}
  void JudgeTimingTutorialSame5();
  void JudgeTimingTutorialSame5_02();
  void ComboFinishTutorialSame5() { ++count; }
  // ---- stage 4
  void TutorialBomb();
  void UpdateTutorialBomb();
  void TutorialBomb_02();
  void UpdateTutorialBomb_02() {}
  void JudgeTimingTutorialBomb();
  void JudgeTimingTutorialBomb_02();
  void ComboFinishTutorialBomb() { ++count; }
  // ---- stage 6
  void TutorialSpecial();
  void UpdateTutorialSpecial();
  void JudgeTimingTutorialSpecial();
  void UpdateTutorialSpecial2();
  void JudgeTimingTutorialSpecial2();

  // ---- stage 2 (plates), stage 7 (clear blocks)
  void InitTutorial002();
  void UpdateTutorial002();
  void InitTutorial003();
  void UpdateTutorial003();
  // ---- stage 8 (the hammer)
  void TutorialHammer();
  void UpdateTutorialHammer();
  void JudgeTimingTutorialHammer();
  // ---- stage 10 (hinder blocks), stage 15, stage 37 (lock blocks)
  void InitTutorial010();
  void UpdateTutorial010();
  void JudgeTimingTutorial010();
  void InitTutorial015();
  void UpdateTutorial015();
  void InitTutorial037();
  void UpdateTutorial037();
  void JudgeTimingTutorial037();
  // ---- picture pages (stages 336, 378, 403)
  void InitTutorialGimmick();
  void OpenGimmickTutorial(const std::string& paperName);
  void UpdateTutorialGimmick();
  // ---- difficult stage 1
  void InitTutorialDifficult001();
  void UpdateTutorialDifficult001();

  // Whether the normal world's star list is shorter than the stage number (its first play).
  static bool Uncleared(int32_t stage);
  // The picture page a stage opens ("Sprite70"'s text and the page number), empty for others.
  static std::string GimmickPage(int32_t stage);

 private:
  // Calls f on every cell of the board, row by row.
  template <class F>
  void EachCell(F f) const;
  // A touch went down in this frame.
  static bool TouchBegan();
  // Opens the message window again when the board is at rest.
  void OpenWhenIdle();
  // Closes the open message window when a touch begins; true when it closed it.
  bool CloseOnTouch();
  Block* At(Cell cell) const;
  void OpenMessage(const char* key);
  void CloseMessage();
  bool BoardIdle() const;
  bool Ended() const;
  void AddJudgeHook(const char* method);
  void AddComboHook(const char* method);
  void AddSwapHook();
  // Raises the block sprites (and the overlays) of cells.
  void Raise(std::initializer_list<Cell> sprites, std::initializer_list<Cell> overlays = {});
  // Points the board's hint at a/b: the hint mark shows at once and only a and b may be grabbed.
  // False when a is not on the board.
  bool PointHint(Cell a, Cell b);
  // Every block sprite back to depth 0 and the message closed.
  void Lower();
  // The pointer sweeps from one cell to the other, the swap its lesson asks for.
  void MovingFinger(Cell from, Cell to);
  // The pointer's local place over a cell of the board, or over a widget of the stage's screen.
  engine::Vector3 PointerOver(Cell cell) const;
  engine::Vector3 PointerOver(const engine::GameObject& widget) const;
  void HideItemBar();
  // Every block sprite and every plate sprite to the given depths.
  void SetBoardDepths(int sprite, int plate);
  // The hammer button's picture and count label depths.
  void SetHammerDepths(int sprite, int label);
  // Lifts the cells of one kind above the filter (and their overlays when asked).
  void RaiseKind(int32_t kind, bool overlays);
};

template <class F>
void Tutorial::EachCell(F f) const {
  BlockManager* board = blockManager.get();
  if (board == nullptr) return;
  for (int32_t y = 0; y < board->blockTotalY; ++y) {
    for (int32_t x = 0; x < board->blockTotalX; ++x) {
      if (Block* cell = board->Cell(x, y)) f(*cell);
    }
  }
}
