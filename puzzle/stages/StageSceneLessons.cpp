// The stage scene's openers: the goal window that lists the stage's goals as it starts, and the
// lessons of the early stages with their message window, dark filter and pointer.

#include <memory>
#include <string>

#include "cage/ResourcesBytesLoader.h"
#include "engine/media/Material.h"
#include "engine/media/Renderer.h"
#include "puzzle/stages/MissionWindow.h"
#include "puzzle/stages/StageModeManager.h"
#include "puzzle/stages/StageScene.h"
#include "puzzle/stages/StageSceneParts.h"
#include "puzzle/stages/Tutorial.h"

namespace stages {

void BuildLessons(StageModeManager& c, engine::GameObject* root, engine::GameObject* /*controllerObject*/) {
  // The goal window: the controller sends "Open" to its object; its message window sits below it
  // so that the message reaches only the goal list.
  engine::GameObject* goals = shell::Place("MissionWindow", root, {0, 120, 0});
  auto* mission = goals->AddComponent<MissionWindow>();
  mission->window = shell::MakeMessagePopup("Message", goals, {}, "window_message", 420, 300);
  mission->blockManager = c.blockManager;
  mission->stageModeManager = &c;
  c.missionWindow = goals;

  // The lessons: the controller sends "Init" to the tutorial's object. The message is a balloon
  // (its frame and text move together) above the board. The dark filter lies on the board, between
  // the cells' normal and raised depths, so lifted cells show above it; it shows while the message
  // does.
  engine::GameObject* lessonObject = shell::Place("Tutorial", root, {});
  auto* lesson = lessonObject->AddComponent<Tutorial>();
  lesson->stageModeManager = &c;
  lesson->blockManager = c.blockManager;
  MessageWindow* window = shell::MakeMessagePopup("TutorialWindow", root, {}, "window_message", 420, 130);
  engine::GameObject* balloon = shell::Place("Balloon", window->window.get(), {0, 225, 0});
  window->window->FindChild("Frame")->SetParent(balloon, false);
  window->textMesh->gameObject()->SetParent(balloon, false);
  ui::Sprite* filter = shell::MakeSprite("LessonFilter", c.blockManager->gameObject(), {}, "filter_black", 4000, 4000);
  filter->SetAlpha(0.55f);
  filter->SetDepth(10);
  filter->gameObject()->SetActive(false);
  window->fillter = filter->gameObject();
  lesson->messageWindow = window;
  lesson->messageObject = balloon;
  lesson->menuFillter = shell::Place("MenuFillter", root, {0, 360, 0});
  engine::GameObject* pointer = shell::Place("Fingers", root, {});
  for (int i = 0; i < 3; ++i) {
    ui::Sprite* finger = shell::MakeSprite("Finger" + std::to_string(i + 1), pointer, {}, "finger", 56, 56);
    finger->SetDepth(30);
    lesson->fingerList.emplace_back(finger);
  }
  pointer->SetActive(false);
  lesson->fingers = pointer;
  // The picture page: shown inside the message window, above its filter.
  engine::GameObject* page = shell::Place("GimmickTutorial", window->window.get(), {0, 40, 0});
  auto* loader = page->AddComponent<ResourcesBytesLoader>();
  loader->_renderer = page->AddComponent<engine::Renderer>();
  loader->material = std::make_shared<engine::Material>(engine::Material{"GimmickPage"});
  page->SetActive(false);
  lesson->gimmickTutorial = page;
  lesson->gimmickTutorialResources = loader;
  c.tutorial = lessonObject;
}

}  // namespace stages
