// The scene-set fields this builder owes (app/SceneSetFields.cpp holds the checked list):
// ModeSelectManager: stageButton, defaultButtons, loginButtons, window.

#include "shell/ModeSelectScene.h"

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "shell/MessageWindow.h"
#include "shell/ModeSelectManager.h"
#include "shell/ResourcesManager.h"
#include "shell/ScenePrefab.h"
#include "shell/SocialLoginButton.h"
#include "shell/TouchMessage.h"
#include "ui/Label.h"
#include "ui/Sprite.h"

namespace {

using engine::GameObject;

// A menu button whose tap sends `method` to the manager and then, when named, changes the scene.
TouchMessage* MenuButton(GameObject* parent, ModeSelectManager* manager, const char* name, engine::Vector3 at,
                         const char* captionKey, const char* method, const char* nextScene = "") {
  GameObject* button = shell::MakeCaptionButton(name, parent, at, {360, 100}, captionKey);
  if (auto* sprite = button->GetComponent<ui::Sprite>()) sprite->SetDepth(20);
  auto* relay = button->AddComponent<TouchMessage>();
  relay->sendObjects.emplace_back(manager->gameObject(), method, "");
  relay->nextSceneName = nextScene;
  return relay;
}

}  // namespace

void RegisterModeSelectScene() { engine::SceneManager::Register(ModeSelectScene::kName, ModeSelectScene::Build); }

void ModeSelectScene::Build() {
  GameObject::Create("Resources")->AddComponent<ResourcesManager>();
  GameObject* root = shell::MakeUiRoot("ModeSelect UI Root", 0, shell::kScreenCameraSize);
  auto* manager = GameObject::Create("ModeSelectManager")->AddComponent<ModeSelectManager>();
  shell::MakeTextLabel("TitleLogo", root, {0, 380, 0}, "39");

  GameObject* windowObject = GameObject::Create("ModeWindow", root);
  auto* window = windowObject->AddComponent<MessageWindow>();
  window->openTweenType = MessageWindow::TweenType::Scale;
  window->closeTweenType = MessageWindow::TweenType::Scale;
  window->textMesh =
      shell::MakeTextLabel("Text", windowObject, {0, 200, 0}, "ModeSelect_Choose")->GetComponent<ui::Label>();
  manager->window = window;

  GameObject* defaultButtons = GameObject::Create("DefaultButtons", windowObject);
  manager->defaultButtons = defaultButtons;
  manager->stageButton =
      MenuButton(defaultButtons, manager, "StageButton", {0, 60, 0}, "ModeSelect_Stage", "FacebookLoginFinish");
  MenuButton(defaultButtons, manager, "RankingButton", {0, -80, 0}, "ModeSelect_Ranking", "SetRankingToTitle",
             "Ranking");

  // Signed in with a social account, the player goes on to the map from the login button.
  GameObject* loginButtons = GameObject::Create("LoginButtons", windowObject);
  manager->loginButtons = loginButtons;
  TouchMessage* login = MenuButton(loginButtons, manager, "LoginButton", {0, -220, 0}, "", "FacebookLoginFinish");
  auto* caption = login->gameObject()->AddComponent<SocialLoginButton>();
  caption->facebookLabel =
      shell::MakeTextLabel("Caption", login->gameObject(), {0, 0, 0}, "")->GetComponent<ui::Label>();
}
