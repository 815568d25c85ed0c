#pragma once
// The lessons of the first plays of early stages: a message in the scene's message window, chosen
// cells lifted above the window's filter, an animated pointer, restricted grabs, the board's hint
// pointed at the swap to make, and the board's progress followed through hooks in its lists.
// Tutorial.cpp holds the framework and the lesson selection, TutorialSwapLessons.cpp the guided
// swap lessons of stages 1, 3, 4, 5 and 6.

#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Messages.h"
#include "engine/Ref.h"
#include "shell/CallMethod.h"
#include "shell/MessageWindow.h"
#include "ui/Sprite.h"

class Block;
class BlockManager;
class StageModeManager;

class Tutorial : public engine::Component {
 public:
  using Step = void (Tutorial::*)();
  // A cell as (row from the top, column from the left).
  using Cell = std::pair<int32_t, int32_t>;

  static constexpr int kRaisedSprite = 20;
  static constexpr int kRaisedOverlay = 21;
  static constexpr int kRaisedHint = 22;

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

  // Whether the normal world's star list is shorter than the stage number (its first play).
  static bool Uncleared(int32_t stage);

 private:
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
  void MovingFinger(engine::Vector2 from, engine::Vector2 to);
  void HideItemBar();
};
