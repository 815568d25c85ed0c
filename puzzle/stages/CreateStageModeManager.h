#pragma once
// The stage editor's controller (scene "CreateStage"): opens the editor on the last stage it
// wrote, edits the move limit in its dialog, shows the goal counters, and writes the grid as a
// stage text: checked, stored and offered for a test play, or stored as it is on the way back to
// the map.

#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "puzzle/stages/CreateBlockManager.h"
#include "shell/MessageWindow.h"
#include "ui/Input.h"
#include "ui/Label.h"

class CreateStageModeManager : public engine::Component {
 public:
  static constexpr const char* ReadCreateStageKey = "read_create_stage_key";
  static inline std::string createStageData;  // the last stage text written

  engine::Ref<CreateBlockManager> blockManager;
  engine::Ref<ui::Label> restTouchLabel;
  engine::Ref<ui::Input> inputRestTouchLabel;
  engine::Ref<MessageWindow> inputRestTouchWindow;
  engine::Ref<engine::GameObject> clearPanelNum, clearBlockNum, clearFlowerNum;
  engine::Ref<ui::Label> clearPanelNumLabel, clearBlockNumLabel, clearFlowerNumLabel;
  engine::Ref<ui::Label> errorLabel;
  engine::Ref<MessageWindow> errorWindow;
  engine::Ref<MessageWindow> tryMessageWindow;
  float restTouchValue = 0;

  float restTouch() const { return restTouchValue; }
  void SetRestTouch(float value) { restTouchValue = value; }
  void RestTouchDecrement() { restTouchValue -= 1; }

  // Opening the editor: the stored stage (when it reads whole) becomes the test-play record and
  // the grid is built from it.
  void Start() override;
  void Update() override;
  void RestTouchWindowOpen();
  void RestTouchWindowClose();
  void ExportStage();
  void End();
  void StageBack();

  // The grid as a stage text.
  std::string StageText() const;

  static void ResetStatics() { createStageData.clear(); }

  const engine::MessageTable& Messages() const override;

 private:
  // Keeps the text as the last stage written, the test-play record and the stored setting.
  static void Store(const std::string& text);
};
