// The stage editor's scene. The grid's template cell sits at the top left of the field; the
// palette lies under the grid in three rows of eight, one button a mode in the order of the
// modes; the move count and the goal counters are above the grid, the editor's buttons below
// the palette.

#include "puzzle/stages/CreateStageScene.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Camera.h"
#include "puzzle/stages/CreateBlock.h"
#include "puzzle/stages/CreateBlockManager.h"
#include "puzzle/stages/CreateStageModeManager.h"
#include "puzzle/stages/Palette.h"
#include "puzzle/stages/StageSceneParts.h"
#include "shell/UILocalizeCustom.h"
#include "ui/Input.h"
#include "ui/Root.h"
#include "ui/events/UICamera.h"

namespace stage_scene {

namespace {

constexpr float kPitch = 52;
constexpr float kGridLeft = -4 * kPitch;
constexpr float kGridTop = 270;

ui::Label* AddText(const char* name, engine::GameObject* parent, engine::Vector3 at, const char* key) {
  ui::Label* label = AddLabel(name, parent, at);
  label->gameObject()->AddComponent<UILocalizeCustom>()->key = key;
  return label;
}

CreateBlock* BuildTemplateCell(engine::GameObject* field) {
  engine::GameObject* cell = Object("BubbleBase", field, {kGridLeft, kGridTop, 0});
  auto* block = cell->AddComponent<CreateBlock>();
  block->backGround = AddSprite("BackGround", cell, "bg_block");
  block->plateSprite = AddSprite("PlateSprite", cell, "block_6_1");
  block->sprite = AddSprite("Sprite", cell, "block_1_1");
  block->flontSprite = AddSprite("FlontSprite", cell, "");
  for (ui::Sprite* s :
       {block->backGround.get(), block->plateSprite.get(), block->sprite.get(), block->flontSprite.get()}) {
    s->SetDimensions(static_cast<int>(kPitch), static_cast<int>(kPitch));
  }
  block->plateSprite->gameObject()->SetActive(false);
  block->flontSprite->gameObject()->SetActive(false);
  cell->AddComponent<engine::BoxCollider>()->size = {kPitch, kPitch, 0};
  return block;
}

void BuildPalette(engine::GameObject* root) {
  engine::GameObject* palette = Object("Palette", root, {0, -200, 0});
  for (int32_t mode = 0; mode < CreateBlock::ModeTotal; ++mode) {
    const float x = -3.5f * 56 + 56.0f * static_cast<float>(mode % 8);
    const float y = -56.0f * static_cast<float>(mode / 8);
    engine::GameObject* button = Object(("Palette" + std::to_string(mode)).c_str(), palette, {x, y, 0});
    auto* entry = button->AddComponent<Palette>();
    entry->mode = mode;
    const std::string_view front = CreateBlock::FrontSpriteName[static_cast<size_t>(mode)];
    const std::string_view block = CreateBlock::SpriteName[static_cast<size_t>(mode)];
    AddSprite("BackGround", button, "bg_block")->SetDimensions(48, 48);
    if (!block.empty()) AddSprite("Sprite", button, std::string(block))->SetDimensions(44, 44);
    if (!front.empty()) AddSprite("FlontSprite", button, std::string(front))->SetDimensions(44, 44);
    if (mode == 1 || mode == 4 || mode == 7 || mode == 10)
      AddSprite("Plate", button, "block_6_1")->SetDimensions(44, 44);
    if (mode == 2 || mode == 5 || mode == 8 || mode == 11)
      AddSprite("Plate", button, "block_6_2")->SetDimensions(44, 44);
    entry->check = AddSprite("Check", button, "check_mark", {16, -16, 0});
    button->AddComponent<engine::BoxCollider>()->size = {48, 48, 0};
  }
}

// A goal counter above the grid: its picture and its "X" count.
engine::GameObject* AddCounter(const char* name, engine::GameObject* parent, float x, const char* sprite,
                               engine::Ref<ui::Label>& label) {
  engine::GameObject* counter = Object(name, parent, {x, 0, 0});
  AddSprite("Sprite", counter, sprite)->SetDimensions(40, 40);
  label = AddLabel("Label", counter, {36, 0, 0});
  counter->SetActive(false);
  return counter;
}

void BuildWindows(CreateStageModeManager& c, engine::GameObject* root, engine::GameObject* controller) {
  MessageWindow* moves = AddWindow("InputRestTouchWindow", root);
  engine::GameObject* body = moves->window.get();
  moves->textMesh->gameObject()->AddComponent<UILocalizeCustom>()->key = "CreateStageMoves";
  engine::GameObject* field = Object("Input", body, {0, 0, 0});
  auto* input = field->AddComponent<ui::Input>();
  input->label = AddLabel("Label", field);
  input->characterLimit = 3;
  field->AddComponent<engine::BoxCollider>()->size = {200, 60, 0};
  c.inputRestTouchLabel = input;
  AddButton("OkButton", body, controller, "RestTouchWindowClose", {0, -100, 0}, "button_ok");
  c.inputRestTouchWindow = moves;

  MessageWindow* error = AddWindow("ErrorWindow", root);
  c.errorLabel = error->textMesh;
  AddButton("CloseButton", error->window.get(), error->gameObject(), "Close", {0, -100, 0}, "button_ok")
      ->sendObjectActivate = false;
  c.errorWindow = error;

  // The test play runs in the stage scene; its result leads back here.
  MessageWindow* tryWindow = AddWindow("TryMessageWindow", root);
  tryWindow->textMesh->gameObject()->AddComponent<UILocalizeCustom>()->key = "CreateStageTry";
  AddButton("TryButton", tryWindow->window.get(), nullptr, "", {-90, -100, 0}, "button_play")->nextSceneName = "Stage";
  AddButton("CloseButton", tryWindow->window.get(), tryWindow->gameObject(), "Close", {90, -100, 0}, "button_close")
      ->sendObjectActivate = false;
  c.tryMessageWindow = tryWindow;
}

void BuildCreateStageScene() {
  engine::GameObject* root = engine::GameObject::Create("UI Root");
  auto* camera = root->AddComponent<engine::Camera>();
  camera->orthographicSize = 400;
  camera->nearClipPlane = -10;
  camera->farClipPlane = 10;
  camera->depth = 10;  // above the app-wide layers kept through scene loads
  root->AddComponent<ui::UICamera>();
  root->AddComponent<ui::Root>();

  engine::GameObject* controllerObject = engine::GameObject::Create("CreateStageModeManager");
  auto& c = *controllerObject->AddComponent<CreateStageModeManager>();
  engine::GameObject* field = Object("Field", root);
  auto* grid = field->AddComponent<CreateBlockManager>();
  grid->bubbleOffsetX = kPitch;
  grid->bubbleOffsetY = kPitch;
  grid->blockBase = BuildTemplateCell(field);
  c.blockManager = grid;

  engine::GameObject* top = Object("Top", root, {0, 340, 0});
  AddText("RestTouchTitle", top, {-250, 0, 0}, "CreateStageMoves");
  c.restTouchLabel = AddLabel("RestTouchLabel", top, {-160, 0, 0}, "0");
  AddButton("RestTouchButton", top, controllerObject, "RestTouchWindowOpen", {-90, 0, 0}, "button_edit", 60, 60);
  c.clearPanelNum = AddCounter("ClearPanelNum", top, 20, "block_6_1", c.clearPanelNumLabel);
  c.clearBlockNum = AddCounter("ClearBlockNum", top, 120, "block_8_1", c.clearBlockNumLabel);
  c.clearFlowerNum = AddCounter("ClearFlowerNum", top, 220, "block_35_1", c.clearFlowerNumLabel);

  BuildPalette(root);

  engine::GameObject* bottom = Object("Bottom", root, {0, -365, 0});
  AddButton("ClearButton", bottom, field, "Clear", {-225, 0, 0}, "button_clear", 140, 56);
  AddButton("ExportButton", bottom, controllerObject, "ExportStage", {-75, 0, 0}, "button_test_play", 140, 56);
  AddButton("EndButton", bottom, controllerObject, "End", {75, 0, 0}, "button_save", 140, 56);
  AddButton("BackButton", bottom, controllerObject, "StageBack", {225, 0, 0}, "button_back", 140, 56);

  BuildWindows(c, root, controllerObject);
}

}  // namespace

}  // namespace stage_scene

void RegisterCreateStageScene() {
  engine::SceneManager::Register(stage_scene::kCreateStageSceneName, stage_scene::BuildCreateStageScene);
}
