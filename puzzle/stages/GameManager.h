#pragma once
// The base of the stage controller: the board, the result panel and logo, the header title, the
// pause menu, the time gauge, the shown score and the combo text. The controller adds its own
// start and per-frame steps over this base and calls the base's operations directly; the base's
// enable step (Init) stays its own.

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "shell/MessageWindow.h"
#include "puzzle/board/BlockManager.h"
#include "puzzle/stages/Effect.h"
#include "puzzle/stages/ResultWindow.h"
#include "puzzle/stages/Score.h"
#include "puzzle/stages/TimeGauge.h"
#include "ui/Label.h"
#include "ui/Sprite.h"


class GameManager : public engine::Component {
 public:
  engine::Ref<BlockManager> blockManager;
  engine::Ref<ResultWindow> resultWindow;
  engine::Ref<ui::Sprite> resultLogo;
  engine::Ref<ui::Label> stageNoLabel;
  engine::Ref<MessageWindow> menuWindow;
  bool timeStopTemp = false;
  engine::Ref<TimeGauge> timeGauge;
  engine::Ref<engine::GameObject> timeInfLabel;
  engine::Ref<Score> score;
  engine::Ref<Effect> effect;
  // Set while a clear or game over is shown (and during a rival battle's opening count); the
  // flow's checks and the pause menu then do nothing.
  bool resultFlag = false;

  void OnEnable() override { Init(); }
  void Start() override { Init(); }
  void Update() override { UpdateMenuWindow(); }

  // Builds the board again, resets the result panel and header and registers the score bonus.
  void Init();
  void InitBlockManager();
  void InitWindow();
  void InitBlockReleaseBonus();
  // The end of each release wave: the wave's score times the chain length.
  void BlockReleaseBonus();
  // The back key: opens or closes the pause menu.
  void UpdateMenuWindow();
  void Stop();
  void StopFinish();

  // The score as the stage counts it (0 without a score object).
  int32_t StageScore() const;

  const engine::MessageTable& Messages() const override;

 private:
  // Set from Stop to StopFinish: a pause inside a pause (a shop opened from the not-enough
  // dialog) keeps the gauge's flag the first pause saved, so the time runs again afterwards.
  bool pauseHeld_ = false;
};
