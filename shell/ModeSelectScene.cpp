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

namespace shell {
namespace {

using engine::GameObject;

// The menu's buttons: 360 × 100, drawn over the window.
constexpr engine::Vector2 kMenuButtonSize{360, 100};
constexpr shell::ButtonStyle kMenuButtonStyle{"", 20};

void BuildModeSelect() {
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
      shell::SendOnTap(shell::MakeCaptionButton("StageButton", defaultButtons, {0, 60, 0}, kMenuButtonSize,
                                                "ModeSelect_Stage", kMenuButtonStyle),
                       manager->gameObject(), "FacebookLoginFinish");
  // The ranking opens once the manager has set the title as the way back.
  shell::SendOnTap(shell::MakeCaptionButton("RankingButton", defaultButtons, {0, -80, 0}, kMenuButtonSize,
                                            "ModeSelect_Ranking", kMenuButtonStyle),
                   manager->gameObject(), "SetRankingToTitle")
      ->nextSceneName = "Ranking";

  // Signed in with a social account, the player goes on to the map from the login button.
  GameObject* loginButtons = GameObject::Create("LoginButtons", windowObject);
  manager->loginButtons = loginButtons;
  TouchMessage* login = shell::SendOnTap(
      shell::MakeCaptionButton("LoginButton", loginButtons, {0, -220, 0}, kMenuButtonSize, "", kMenuButtonStyle),
      manager->gameObject(), "FacebookLoginFinish");
  auto* caption = login->gameObject()->AddComponent<SocialLoginButton>();
  caption->facebookLabel =
      shell::MakeTextLabel("Caption", login->gameObject(), {0, 0, 0}, "")->GetComponent<ui::Label>();
}

}  // namespace

}  // namespace shell

void RegisterModeSelectScene() { engine::SceneManager::Register(shell::kModeSelectSceneName, shell::BuildModeSelect); }
