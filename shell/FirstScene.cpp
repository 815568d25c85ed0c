/*
 * Builds the opening scene's objects in code and registers that builder under the scene's name.
 * Registration hands over the function only; the objects come into being when it is called.
 */
#include "shell/FirstScene.h"

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "shell/ATTFirst.h"
#include "shell/ATTManager.h"
#include "shell/ScenePrefab.h"
#include "ui/Label.h"

namespace shell {
namespace {

void BuildFirst() {
  engine::GameObject* root = shell::MakeUiRoot("First UI Root", 0, shell::kScreenCameraSize);
  auto* gate = engine::GameObject::Create("ATTManager")->AddComponent<ATTManager>();
  engine::GameObject* screen = engine::GameObject::Create("ATTScreen", root);
  gate->root = screen;
  gate->mainContent.title = shell::MakeTextLabel("Title", screen, {0, 300, 0}, "")->GetComponent<ui::Label>();
  gate->mainContent.message = shell::MakeTextLabel("Message", screen, {0, 0, 0}, "")->GetComponent<ui::Label>();
  gate->mainContent.button = shell::MakeTextLabel("Button", screen, {0, -300, 0}, "")->GetComponent<ui::Label>();
  // Runs after the three labels are bound, so SetUp finds title, message and button in place.
  gate->mainContent.SetUp();
  screen->SetActive(false);  // this platform has no tracking prompt to explain
  // The consent step is given the gate made above, so the gate has to exist first.
  engine::GameObject::Create("ATTFirst")->AddComponent<ATTFirst>()->attManager = gate;
}

}  // namespace

}  // namespace shell

void RegisterFirstScene() { engine::SceneManager::Register(shell::kFirstSceneName, shell::BuildFirst); }
