// The scene-set fields this builder owes (app/SceneSetFields.cpp holds the checked list):
// TitleManager: deleteAccountProcedureLevel, takeoverButtonObj, bramblesnugVideoWindowObjects,
// bramblesnugVideoWindowPlayer, bramblesnugVideoButtonObjects, bramblesnugVideoButtonPlayer,
// bramblesnugAdWindowObject, bramblesnugButton.

#include "shell/TitleScene.h"

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/media/VideoPlayer.h"
#include "playerdata/AccountWindowsPrefab.h"
#include "playerdata/DeleteAccountController.h"
#include "services/ads/old/OldAdPrefab.h"
#include "shell/MessageWindow.h"
#include "shell/ResourcesManager.h"
#include "shell/ScenePrefab.h"
#include "shell/SpriteChangeAnimation.h"
#include "shell/TitleManager.h"
#include "toolkit/android/AlertDialog.h"
#include "toolkit/android/AndroidButtonDialogQuitCustom.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/Sprite.h"

namespace shell {
namespace {

using engine::GameObject;

ui::Button* ButtonOf(GameObject* go) { return go->GetComponent<ui::Button>(); }

// A promotion view: an inactive panel with a "go" button that reports the tap as `type` and a
// close button.
GameObject* PromotionView(GameObject* root, TitleManager* title, const char* name, const char* type,
                          const char* closeMethod, engine::Vector3 at, engine::Vector2 size) {
  GameObject* view = shell::MakeCaptionButton(name, root, at, size, "", {"window_promotion", 30});
  GameObject* go =
      shell::MakeCaptionButton("Go", view, {0, -size.y / 2 + 60, 0}, {240, 80}, "Title_PromotionGo", {"button_go", 31});
  ButtonOf(go)->onClick.Add(title->gameObject(), "TapBramblesnug", std::string(type));
  GameObject* close = shell::MakeCaptionButton("Close", view, {size.x / 2 - 40, size.y / 2 - 40, 0}, {64, 64},
                                               "Title_Close", {"button_close", 31});
  ButtonOf(close)->onClick.Add(title->gameObject(), closeMethod);
  view->SetActive(false);
  return view;
}

void BuildTitle() {
  GameObject::Create("Resources")->AddComponent<ResourcesManager>();
  GameObject* root = shell::MakeUiRoot("Title UI Root", 0, shell::kScreenCameraSize);
  auto* title = GameObject::Create("TitleManager")->AddComponent<TitleManager>();

  auto* logo = shell::MakeTextLabel("TitleLogo", root, {0, 300, 0}, "39")->GetComponent<ui::Label>();
  logo->SetFontSize(48);
  logo->SetDimensions(600, 60);
  // The title hamster, a flip-book: it looks around and blinks while the title waits for a tap.
  GameObject* hamster = GameObject::Create("TitleHamster", root);
  hamster->transform().SetLocalPosition({0, 80, 0});
  auto* hamsterSprite = hamster->AddComponent<ui::Sprite>();
  hamsterSprite->SetDimensions(200, 200);
  auto* flipBook = hamster->AddComponent<SpriteChangeAnimation>();
  flipBook->changeSprite = hamsterSprite;
  flipBook->changeList = {{1.2f, "title_cat_1"}, {0.15f, "title_cat_2"}, {0.8f, "title_cat_1"}, {0.6f, "title_cat_3"}};
  hamsterSprite->SetSpriteName(flipBook->changeList.front().changeSpriteName);
  GameObject* start =
      shell::MakeCaptionButton(kTouchToStart, root, {0, 0, 0}, {shell::kScreenWidth, shell::kScreenHeight});
  ButtonOf(start)->onClick.Add(title->gameObject(), "TouchToStart");
  auto* touchToStart =
      shell::MakeTextLabel("TouchToStartLabel", root, {0, -250, 0}, "Title_TouchToStart")->GetComponent<ui::Label>();
  touchToStart->SetFontSize(32);
  touchToStart->SetDimensions(500, 40);

  // Quit, with its confirmation: "Yes" quits the app through the app-wide manager. The window's
  // own object stays active so that the quit button's "Open" reaches it; its panel is what shows.
  GameObject* quitWindowObject = GameObject::Create("QuitWindow", root);
  auto* quitWindow = quitWindowObject->AddComponent<MessageWindow>();
  GameObject* quitPanel = GameObject::Create("Window", quitWindowObject);
  quitWindow->window = quitPanel;
  quitWindow->openTweenType = MessageWindow::TweenType::Scale;
  quitWindow->closeTweenType = MessageWindow::TweenType::Scale;
  // The confirmation's frame, under its text and buttons.
  auto* quitFrame = quitPanel->AddComponent<ui::Sprite>();
  quitFrame->SetSpriteName("window_message");
  quitFrame->SetDimensions(520, 320);
  quitFrame->SetDepth(18);
  quitWindow->textMesh =
      shell::MakeTextLabel("Text", quitPanel, {0, 60, 0}, "Title_QuitConfirm")->GetComponent<ui::Label>();
  quitWindow->textMesh->SetDimensions(460, 60);
  quitWindow->textMesh->SetDepth(19);
  GameObject* blocker = shell::MakeCaptionButton("QuitFillter", root, {0, 0, 0},
                                                 {shell::kScreenWidth, shell::kScreenHeight}, "", {"", 15});
  blocker->SetActive(false);
  quitWindow->fillter = blocker;
  GameObject* yes =
      shell::MakeCaptionButton("Yes", quitPanel, {-120, -80, 0}, {200, 90}, "Title_Yes", {"button_yes", 20});
  ButtonOf(yes)->onClick.Add(title->gameObject(), "Positive");
  GameObject* no = shell::MakeCaptionButton("No", quitPanel, {120, -80, 0}, {200, 90}, "Title_No", {"button_no", 20});
  ButtonOf(no)->onClick.Add(quitWindowObject, "Close");
  quitPanel->SetActive(false);
  GameObject* quit =
      shell::MakeCaptionButton("QuitButton", root, {230, -500, 0}, {140, 80}, "Title_Quit", {"button_quit", 10});
  ButtonOf(quit)->onClick.Add(quitWindowObject, "Open");
  // The back key asks through the phone's own dialog; its "Yes" quits the same way.
  GameObject::Create("AlertDialog")->AddComponent<Quill::Android::AlertDialog>();
  auto* backKeyQuit = GameObject::Create("BackKeyQuit")->AddComponent<Quill::Android::AndroidButtonDialogQuitCustom>();
  backKeyQuit->keyCode = engine::KeyCode::Escape;
  backKeyQuit->SetDefaultDialogs();

  GameObject* takeover = shell::MakeCaptionButton("TakeoverButton", root, {-210, -500, 0}, {180, 80}, "Title_Takeover",
                                                  {"button_takeover", 10});
  title->takeoverButtonObj = takeover;
  title->deleteAccountProcedureLevel = playerdata::BuildAccountWindows(root, takeover).deletion;

  // The promotion of the other app: a button that shows once the remote settings switch it on,
  // and three views it may open by itself.
  GameObject* adWindow =
      PromotionView(root, title, "BramblesnugAdWindow", "2", "CloseBramblesnugAdWindow", {0, 0, 0}, {520, 640});
  title->bramblesnugAdWindowObject = adWindow;
  GameObject* videoWindow =
      PromotionView(root, title, "BramblesnugVideoWindow", "0", "CloseBramblesnugVideoWindow", {0, 0, 0}, {568, 700});
  title->bramblesnugVideoWindowObjects.emplace_back(videoWindow);
  title->bramblesnugVideoWindowPlayer = videoWindow->AddComponent<engine::VideoPlayer>();
  GameObject* videoButton = PromotionView(root, title, "BramblesnugVideoButton", "1", "CloseBramblesnugVideoButton",
                                          {200, 380, 0}, {220, 300});
  title->bramblesnugVideoButtonObjects.emplace_back(videoButton);
  title->bramblesnugVideoButtonPlayer = videoButton->AddComponent<engine::VideoPlayer>();
  GameObject* promotion = shell::MakeCaptionButton("BramblesnugButton", root, {240, 480, 0}, {120, 120},
                                                   "Title_Promotion", {"button_promotion", 10});
  ButtonOf(promotion)->onClick.Add(
      [title] { title->OpenBramblesnug(static_cast<int32_t>(TitleManager::BramblesnugType::AdWindow)); });
  promotion->SetActive(false);
  title->bramblesnugButton = promotion;
  services::PlaceTitleAdIcons(root);
}

}  // namespace

}  // namespace shell

void RegisterTitleScene() { engine::SceneManager::Register(shell::kTitleSceneName, shell::BuildTitle); }
