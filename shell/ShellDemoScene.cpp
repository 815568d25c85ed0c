// The scene-set fields this builder owes (app/SceneSetFields.cpp holds the checked list):
// MainManager: displayFillter (the demo shows no information dialog and no hamster, so it leaves
// the dialog's objects and catAtlasList empty); SceneManager2: loading, fadeSprite.

#include "shell/ShellDemoScene.h"

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "shell/LocalizationCustom.h"
#include "shell/MainManager.h"
#include "shell/MessageWindow.h"
#include "shell/ResourcesManager.h"
#include "shell/SceneManager2.h"
#include "shell/ScenePrefab.h"
#include "shell/SoundSources.h"
#include "shell/TouchMessage.h"
#include "toolkit/Debug.h"
#include "toolkit/android/UserData.h"
#include "toolkit/device/Global.h"
#include "toolkit/singleton/DontDestroyGameObject.h"
#include "ui/Label.h"
#include "ui/Panel.h"
#include "ui/Root.h"

namespace shell {
namespace {

// Plays two small scenes, a title and a cage, for a given number of frames and reports what
// happened. Run registers both builders and loads the title; in each scene a director starts the
// music, waits for the loader, then taps the button that leads to the other scene, so the two
// alternate until the frames run out. The title's builder also makes the app-wide objects, which
// the cage's builder relies on, so the title has to come first. The tallies are kept here at file
// level because each scene load builds new directors and counters.
ShellDemoScene::Result counters;

// Plays the scene's music and, after a pause, the player's part: an optional popup, then a tap on
// the scene's button.
class DemoDirector : public engine::Component {
 public:
  MainManager::BgmType music = MainManager::BgmType::BgmMap;
  engine::Ref<engine::GameObject> button;
  engine::Ref<MessageWindow> notice;

  void Start() override {
    if (MainManager::instance) MainManager::instance->SetBGM(music);
    StartRoutine(Play());
  }
  void NoticeOpened() {
    ++counters.popupsOpened;
    Debug::Log("ShellDemo: the notice is open: \"" + notice->text() + "\"");
  }
  const engine::MessageTable& Messages() const override {
    // The cage's notice calls this method by its name as text, so a rename has to change this
    // entry and the one in BuildDemoCage together.
    static const engine::MessageTable table({{"NoticeOpened", &DemoDirector::NoticeOpened}});
    return table;
  }

 private:
  engine::Routine Play() {
    // Wait for the loader to finish its fade-in.
    co_await engine::Until{[] {
      // The instance is tested first because the other two conditions read through it. With no
      // loader the wait would not end, and neither popup nor tap would follow.
      return SceneManager2::instance && SceneManager2::instance->nextSceneName.empty() &&
             !SceneManager2::instance->updateFunc;
    }};
    co_await engine::Seconds{1.0f};
    // Only the cage sets a notice; on the title the routine goes straight on to the tap.
    if (notice) {
      // The tally runs on across visits, so the wait compares it with its value before Open: on a
      // second visit it goes from 1 to 2. Reading it after Open could miss a notice that finishes
      // opening at once.
      const int opened = counters.popupsOpened;
      notice->Open();
      co_await engine::Until{[opened] { return counters.popupsOpened > opened; }};
      co_await engine::Seconds{1.5f};
      if (notice) notice->Close();
      co_await engine::Seconds{1.0f};
    }
    if (!button) co_return;
    Debug::Log("ShellDemo: tap on " + button->name());
    button->SendMessage("OnClick");
  }
};

// Counts the scenes started; the first is the engine's plain load, the others the loader's changes.
class ChangeCounter : public engine::Component {
 public:
  void Start() override { ++counters.sceneChanges; }
};

// The app-wide objects, kept through every later scene load.
void MakeAppObjects() {
  auto* managerObject = engine::GameObject::Create("MainManager");
  auto* manager = managerObject->AddComponent<MainManager>();
  managerObject->AddComponent<Quill::DontDestroyGameObject>();
  auto* filter = engine::GameObject::Create("DisplayFillter", managerObject);
  filter->SetActive(false);
  manager->displayFillter = filter;
  SoundSources::Create(*manager);

  auto* loaderObject = engine::GameObject::Create("SceneManager2");
  auto* loader = loaderObject->AddComponent<SceneManager2>();
  loader->fadeTime = 0.5f;
  auto* fade = engine::GameObject::Create("Fade", loaderObject);
  loader->fadeSprite = fade->AddComponent<ui::Panel>();
  auto* loading = engine::GameObject::Create("Loading", loaderObject);
  loading->SetActive(false);
  loader->loading = loading;
}

void BuildDemoTitle() {
  // The cage's button leads back here, so this builder can run several times in one run; the test
  // prevents a second manager and loader.
  if (!SceneManager2::instance) MakeAppObjects();
  engine::GameObject::Create("Resources")->AddComponent<ResourcesManager>();
  auto* root = engine::GameObject::Create("UI Root");
  root->AddComponent<ui::Root>();
  shell::MakeTextLabel("Title", root, {}, "39");
  auto* director = engine::GameObject::Create("Director")->AddComponent<DemoDirector>();
  director->music = MainManager::BgmType::BgmMap;
  engine::GameObject* start = shell::Place("Start", root, {});
  // No target and no method: the tap has only the scene change to carry out.
  shell::SendOnTap(start, nullptr, "")->nextSceneName = ShellDemoScene::kCageScene;
  director->button = start;
  engine::GameObject::Create("Counter")->AddComponent<ChangeCounter>();
}

void BuildDemoCage() {
  engine::GameObject::Create("Resources")->AddComponent<ResourcesManager>();
  auto* root = engine::GameObject::Create("UI Root");
  root->AddComponent<ui::Root>();
  auto* director = engine::GameObject::Create("Director")->AddComponent<DemoDirector>();
  director->music = MainManager::BgmType::BgmCage;
  engine::GameObject* back = shell::Place("Back", root, {});
  shell::SendOnTap(back, nullptr, "")->nextSceneName = ShellDemoScene::kTitleScene;
  director->button = back;

  auto* noticeObject = engine::GameObject::Create("Notice", root);
  noticeObject->SetActive(false);
  auto* notice = noticeObject->AddComponent<MessageWindow>();
  notice->openTweenType = MessageWindow::TweenType::Scale;
  notice->closeTweenType = MessageWindow::TweenType::Scale;
  notice->textMesh = shell::MakeTextLabel("Text", noticeObject, {}, "621")->GetComponent<ui::Label>();
  // Play waits for the count this call raises. Without the entry the cage would stay on its open
  // notice and the tap back would not come.
  notice->openFinishMethodList.emplace_back(director->gameObject(), "NoticeOpened");
  auto* fillter = engine::GameObject::Create("Fillter", root);
  fillter->SetActive(false);
  notice->fillter = fillter;
  director->notice = notice;
  engine::GameObject::Create("Counter")->AddComponent<ChangeCounter>();
}

}  // namespace

void ShellDemoScene::Register() {
  engine::SceneManager::Register(kTitleScene, BuildDemoTitle);
  engine::SceneManager::Register(kCageScene, BuildDemoCage);
}

// At 60 steps a second, the title's pause alone takes 60 frames and the cage's three pauses 210,
// with fades and the popup's opening on top; a smaller `frames` ends the run partway.
ShellDemoScene::Result ShellDemoScene::Run(int frames) {
  engine::World::Reset();
  counters = {};
  // Title, cage, title makes three starts: -1 + 3 = 2 changes. If no scene starts, the result
  // stays -1.
  counters.sceneChanges = -1;  // the first load is the engine's, not a change
  // A country set before the run is kept; the device's is read only when there is none.
  if (Global::country.empty()) Global::country = Quill::Android::UserData::CountryCode();
  Debug::Log("ShellDemo: " + std::to_string(SoundSources::RegisterClips()) + " sound clips");
  Register();
  engine::SceneManager::LoadScene(kTitleScene);
  engine::World::Current().StepFrames(frames, 1.0f / 60.0f);
  Result result = counters;
  result.activeScene = engine::SceneManager::GetActiveScene().name;
  result.language = LocalizationCustom::GetLanguage(LocalizationCustom::LocalizeType::Normal);
  return result;
}

}  // namespace shell
