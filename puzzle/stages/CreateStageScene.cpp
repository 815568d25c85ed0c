// The stage editor's scene. The grid's template cell sits at the top left of the field; the
// palette lies under the grid in three rows of eight, one button a mode in the order of the
// modes; the move count and the goal counters are above the grid, the editor's buttons below
// the palette.

#include "puzzle/stages/CreateStageScene.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/physics/BoxCollider.h"
#include "puzzle/stages/CreateBlock.h"
#include "puzzle/stages/CreateBlockManager.h"
#include "puzzle/stages/CreateStageModeManager.h"
#include "puzzle/stages/Palette.h"
#include "puzzle/stages/StageSceneParts.h"
#include "shell/UILocalizeCustom.h"
#include "ui/Input.h"

namespace stages {

namespace {

// Nine columns centred on x = 0 need the first one four pitches to the left: -4 * 52 = -208, with
// the ninth at +208. Nine rows down from 270 end at 270 - 8 * 52 = -146, which leaves room for the
// palette's first row at -200. A change of pitch therefore moves the grid's lower edge towards the
// palette.
constexpr float kPitch = 52;
constexpr float kGridLeft = -4 * kPitch;
constexpr float kGridTop = 270;

// Makes the cell that the grid manager takes as its blockBase. It is a block over a background,
// with the plate and front sprites present but switched off, so all four sprite references are set
// whatever the cell shows later.
CreateBlock* BuildTemplateCell(engine::GameObject* field) {
  engine::GameObject* cell = shell::Place("BubbleBase", field, {kGridLeft, kGridTop, 0});
  auto* block = cell->AddComponent<CreateBlock>();
  constexpr int kSide = static_cast<int>(kPitch);
  block->backGround = shell::MakeSprite("BackGround", cell, {}, "bg_block", kSide, kSide);
  block->plateSprite = shell::MakeSprite("PlateSprite", cell, {}, "block_6_1", kSide, kSide);
  block->sprite = shell::MakeSprite("Sprite", cell, {}, "block_1_1", kSide, kSide);
  block->flontSprite = shell::MakeSprite("FlontSprite", cell, {}, "", kSide, kSide);
  block->plateSprite->gameObject()->SetActive(false);
  block->flontSprite->gameObject()->SetActive(false);
  // The collider is exactly one pitch wide and high, so neighbouring cells meet without a gap or
  // an overlap.
  cell->AddComponent<engine::BoxCollider>()->size = {kPitch, kPitch, 0};
  return block;
}

// Lays out one button per mode, 56 units apart and 48 wide, which leaves 8 units between
// neighbours. The third row is centred at -200 - 112 = -312 and ends at -336, just above the
// editor's buttons, whose top edge is at -365 + 28 = -337. A fourth row would run into them.
void BuildPalette(engine::GameObject* root) {
  engine::GameObject* palette = shell::Place("Palette", root, {0, -200, 0});
  for (int32_t mode = 0; mode < CreateBlock::ModeTotal; ++mode) {
    // The column is the remainder by eight and the row the whole quotient. Mode 10 gives column 2
    // and row 1, so x = -196 + 112 = -84 and y = -56.
    const float x = -3.5f * 56 + 56.0f * static_cast<float>(mode % 8);
    const float y = -56.0f * static_cast<float>(mode / 8);
    engine::GameObject* button = shell::Place("Palette" + std::to_string(mode), palette, {x, y, 0});
    auto* entry = button->AddComponent<Palette>();
    entry->mode = mode;
    // The mode is the index into both name tables, so each needs an entry for every mode below
    // ModeTotal. An empty name means that the mode has no picture of that kind, and the button
    // then gets no such sprite.
    const std::string_view front = CreateBlock::FrontSpriteName[static_cast<size_t>(mode)];
    const std::string_view block = CreateBlock::SpriteName[static_cast<size_t>(mode)];
    shell::MakeSprite("BackGround", button, {}, "bg_block", 48, 48);
    if (!block.empty()) shell::MakeSprite("Sprite", button, {}, std::string(block), 44, 44);
    if (!front.empty()) shell::MakeSprite("FlontSprite", button, {}, std::string(front), 44, 44);
    // Among the first twelve modes, each group of three runs without a plate, with block_6_1, then
    // with block_6_2; modes from 12 up get none. These lists affect only the button's picture, so
    // they have to be kept in step by hand with what the modes mean to a cell.
    if (mode == 1 || mode == 4 || mode == 7 || mode == 10) shell::MakeSprite("Plate", button, {}, "block_6_1", 44, 44);
    if (mode == 2 || mode == 5 || mode == 8 || mode == 11) shell::MakeSprite("Plate", button, {}, "block_6_2", 44, 44);
    // Palette::Update switches this mark on or off every frame, so its state at build time does
    // not matter.
    entry->check = shell::MakeSprite("Check", button, {16, -16, 0}, "check_mark", 100, 100);
    button->AddComponent<engine::BoxCollider>()->size = {48, 48, 0};
  }
}

// A goal counter above the grid: its picture and its "X" count.
engine::GameObject* AddCounter(const char* name, engine::GameObject* parent, float x, const char* sprite,
                               engine::Ref<ui::Label>& label) {
  // The counter starts hidden, and its label is handed back through the reference argument. The
  // caller must store both: the object to show or hide the counter, the label to write the count.
  engine::GameObject* counter = shell::Place(name, parent, {x, 0, 0});
  shell::MakeSprite("Sprite", counter, {}, sprite, 40, 40);
  label = shell::MakeLabel("Label", counter, {36, 0, 0}, shell::kLabelFontSize);
  counter->SetActive(false);
  return counter;
}

// Builds the three popups and stores them in the controller. Buttons are placed on each popup's
// inner window object, while the Close messages go to the popup object itself.
void BuildWindows(CreateStageModeManager& c, engine::GameObject* root, engine::GameObject* controller) {
  MessageWindow* moves = shell::MakeMessagePopup("InputRestTouchWindow", root, {}, "window_message", 420, 300);
  engine::GameObject* body = moves->window.get();
  moves->textMesh->gameObject()->AddComponent<UILocalizeCustom>()->key = "CreateStageMoves";
  engine::GameObject* field = shell::Place("Input", body, {0, 0, 0});
  auto* input = field->AddComponent<ui::Input>();
  input->label = shell::MakeLabel("Label", field, {}, shell::kLabelFontSize);
  // Three characters keep a typed move limit at 999 or below.
  input->characterLimit = 3;
  field->AddComponent<engine::BoxCollider>()->size = {200, 60, 0};
  c.inputRestTouchLabel = input;
  // OK goes to the controller and not to the popup's own Close, unlike the close buttons of the
  // other two windows, because the controller has its own step for ending this dialog.
  shell::MakeTapButton("OkButton", body, {0, -100, 0}, "button_ok", 160, 60, controller, "RestTouchWindowClose");
  c.inputRestTouchWindow = moves;

  MessageWindow* error = shell::MakeMessagePopup("ErrorWindow", root, {}, "window_message", 420, 300);
  // This text gets no localization key, unlike those of the other two windows; the controller
  // holds the label so that the message can be set when an error occurs.
  c.errorLabel = error->textMesh;
  shell::MakeTapButton("CloseButton", error->window.get(), {0, -100, 0}, "button_ok", 160, 60, error->gameObject(),
                       "Close")
      ->sendObjectActivate = false;
  c.errorWindow = error;

  // The test play runs in the stage scene; its result leads back here.
  MessageWindow* tryWindow = shell::MakeMessagePopup("TryMessageWindow", root, {}, "window_message", 420, 300);
  tryWindow->textMesh->gameObject()->AddComponent<UILocalizeCustom>()->key = "CreateStageTry";
  // No target and no message: the button only names the scene to go to.
  shell::MakeTapButton("TryButton", tryWindow->window.get(), {-90, -100, 0}, "button_play", 160, 60, nullptr, "")
      ->nextSceneName = "Stage";
  shell::MakeTapButton("CloseButton", tryWindow->window.get(), {90, -100, 0}, "button_close", 160, 60,
                       tryWindow->gameObject(), "Close")
      ->sendObjectActivate = false;
  c.tryMessageWindow = tryWindow;
}

// The controller is created first because the buttons below take its object as their message
// target. By the end, every Ref the controller declares has been filled, so a new Ref there needs
// its line here or in BuildWindows.
void BuildCreateStageScene() {
  // Drawn above the app-wide layers kept through scene loads.
  engine::GameObject* root = shell::MakeUiRoot("UI Root", 10);

  engine::GameObject* controllerObject = engine::GameObject::Create("CreateStageModeManager");
  auto& c = *controllerObject->AddComponent<CreateStageModeManager>();
  engine::GameObject* field = shell::Place("Field", root, {});
  auto* grid = field->AddComponent<CreateBlockManager>();
  // Both offsets must equal the pitch used for the template's size and for kGridLeft, or the cells
  // would overlap or drift off centre.
  grid->bubbleOffsetX = kPitch;
  grid->bubbleOffsetY = kPitch;
  grid->blockBase = BuildTemplateCell(field);
  c.blockManager = grid;

  engine::GameObject* top = shell::Place("Top", root, {0, 340, 0});
  shell::MakeTextLabel("RestTouchTitle", top, {-250, 0, 0}, "CreateStageMoves");
  c.restTouchLabel = shell::MakeLabel("RestTouchLabel", top, {-160, 0, 0}, shell::kLabelFontSize);
  // Matches the controller's initial restTouchValue of 0 until a stage sets another count.
  c.restTouchLabel->SetText("0");
  shell::MakeTapButton("RestTouchButton", top, {-90, 0, 0}, "button_edit", 60, 60, controllerObject,
                       "RestTouchWindowOpen");
  c.clearPanelNum = AddCounter("ClearPanelNum", top, 20, "block_6_1", c.clearPanelNumLabel);
  c.clearBlockNum = AddCounter("ClearBlockNum", top, 120, "block_8_1", c.clearBlockNumLabel);
  c.clearFlowerNum = AddCounter("ClearFlowerNum", top, 220, "block_35_1", c.clearFlowerNumLabel);

  BuildPalette(root);

  engine::GameObject* bottom = shell::Place("Bottom", root, {0, -365, 0});
  // Clear is sent to the field object, which carries the grid manager; the other three buttons in
  // this row talk to the controller. The method names are plain text, so renaming a method means
  // changing it here too.
  shell::MakeTapButton("ClearButton", bottom, {-225, 0, 0}, "button_clear", 140, 56, field, "Clear");
  shell::MakeTapButton("ExportButton", bottom, {-75, 0, 0}, "button_test_play", 140, 56, controllerObject,
                       "ExportStage");
  shell::MakeTapButton("EndButton", bottom, {75, 0, 0}, "button_save", 140, 56, controllerObject, "End");
  shell::MakeTapButton("BackButton", bottom, {225, 0, 0}, "button_back", 140, 56, controllerObject, "StageBack");

  BuildWindows(c, root, controllerObject);
}

}  // namespace

}  // namespace stages

void RegisterCreateStageScene() {
  // Hands over the builder without calling it, so nothing of the scene is created here.
  engine::SceneManager::Register(stages::kCreateStageSceneName, stages::BuildCreateStageScene);
}
