#include "shell/FirstScene.h"

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "shell/ATTFirst.h"
#include "shell/ATTManager.h"
#include "shell/SceneUi.h"
#include "ui/Label.h"

void RegisterFirstScene() { engine::SceneManager::Register(FirstScene::kName, FirstScene::Build); }

void FirstScene::Build() {
  engine::GameObject* root = SceneUi::CreateRoot("First UI Root");
  auto* gate = engine::GameObject::Create("ATTManager")->AddComponent<ATTManager>();
  engine::GameObject* screen = engine::GameObject::Create("ATTScreen", root);
  gate->root = screen;
  gate->mainContent.title = SceneUi::CreateLabel(screen, "Title", "", {0, 300, 0})->GetComponent<ui::Label>();
  gate->mainContent.message = SceneUi::CreateLabel(screen, "Message", "", {0, 0, 0})->GetComponent<ui::Label>();
  gate->mainContent.button = SceneUi::CreateLabel(screen, "Button", "", {0, -300, 0})->GetComponent<ui::Label>();
  gate->mainContent.SetUp();
  screen->SetActive(false);  // this platform has no tracking prompt to explain
  engine::GameObject::Create("ATTFirst")->AddComponent<ATTFirst>()->attManager = gate;
}
