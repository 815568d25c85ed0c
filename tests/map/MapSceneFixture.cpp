/*
 * Brings the real map scene up for the tests and gives them a player's means to work it. The start
 * scene runs first, its long-lived objects and a scene loader are kept through loads, and the map
 * is then loaded by name; later visits go through that loader, which has to be idle before it
 * takes a request. Taps are made by projecting an object's position through a camera, and waits
 * step frames until a condition holds. A failed ASSERT inside a helper returns from that helper
 * alone, so the calling test still goes on.
 */
#include "tests/map/MapSceneFixture.h"

#include "tests/map/LongStageTable.h"

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/net/WebRequest.h"
#include "shops/LoginBonus.h"
#include "map/StageSelectScene.h"
#include "shell/SceneManager2.h"
#include "tests/support/UiScreen.h"
#include "toolkit/json/JsonManager.h"
#include "map/WorldManager.h"
#include "tween/Tween.h"
#include "ui/Panel.h"

namespace maptest {
namespace {

class StageStub : public engine::Component {
 public:
  // Set right after AddComponent returns and dereferenced unchecked in Awake, so Awake has to run
  // later than the AddComponent call.
  int* loads = nullptr;
  void Awake() override { ++*loads; }
};

}  // namespace

MapSceneTest::MapSceneTest() {
  engine::Screen::SetSize(480, 800);
  RegisterStageSelectScene();
  engine::SceneManager::Register(
      "Stage", [this] { engine::GameObject::Create("StageStub")->AddComponent<StageStub>()->loads = &stageLoads; });
}

MapSceneTest::~MapSceneTest() = default;

void MapSceneTest::OpenMap() {
  Start();
  UseLongStageTable(kStages);  // a full loop of stages and more
  // What the game's start scene keeps through every load.
  for (const char* name :
       {"DBManagerBasic", "DBManagerBasicMst", "JsonManager", "ORMAccess", "ORMAccessMst", "MainManager"}) {
    // A name that the start scene did not create is passed over.
    if (engine::GameObject* object = engine::GameObject::Find(name)) engine::GameObject::DontDestroyOnLoad(object);
  }
  engine::GameObject* loaderObject = engine::GameObject::Create("SceneManager2");
  auto* loader = loaderObject->AddComponent<SceneManager2>();
  loader->fadeTime = 0.1f;
  loader->fadeSprite = engine::GameObject::Create("Fade", loaderObject)->AddComponent<ui::Panel>();
  // Done before the map load, because ReturnToMap still needs this loader and its fade panel
  // afterwards.
  engine::GameObject::DontDestroyOnLoad(loaderObject);
  engine::SceneManager::LoadScene("StageSelect000");
  ASSERT_TRUE(
      StepUntil([] { return StageMapManager::stageSelectManager && engine::FindObjectOfType<StageMapManager>(); }, 10));
  Step(2);
  CloseLoginBonusBoard();
}

void MapSceneTest::CloseLoginBonusBoard() {
  // Counts checks in a row with no request unfinished, and an open request sets it back to 0. The
  // wait ends at the 11th quiet check, so a request sent a few frames after a reply is still
  // waited for.
  int quiet = 0;
  ASSERT_TRUE(StepUntilAnswered([&] {
    quiet = engine::WebRequest::Unfinished() == 0 ? quiet + 1 : 0;
    return quiet > 10;
  }));
  for (LoginBonus* board : engine::FindObjectsOfType<LoginBonus>()) {
    if (!board->loginBonusPanel || !board->loginBonusPanel->activeSelf()) continue;
    MessageWindow& window = *board->messageWindow;
    ASSERT_TRUE(StepUntil([&] { return window.openFlag() && !tween::Tween::IsTweening(window.window.get()); }, 240));
    Step(40);  // the opening tween
    TapOnUi(*window.window->FindChild("CloseButton"));
    ASSERT_TRUE(StepUntil([&] { return !board->loginBonusPanel->activeSelf(); }, 120));
  }
}

void MapSceneTest::ReturnToMap() {
  // A change still fading in would drop this one.
  ASSERT_TRUE(StepUntil(
      [] { return SceneManager2::instance->nextSceneName.empty() && !SceneManager2::instance->updateFunc; }, 300));
  SceneManager2::Load("StageSelect000");
  ASSERT_TRUE(StepUntil(
      [] {
        // The scene's name already matches when the map is reloaded from itself, so the empty
        // nextSceneName is what tells that the change is over.
        return engine::SceneManager::GetActiveScene().name == "StageSelect000" &&
               engine::FindObjectOfType<StageMapManager>() && SceneManager2::instance->nextSceneName.empty();
      },
      300));
  Step(2);
}

StageMapManager& MapSceneTest::map() const { return *engine::FindObjectOfType<StageMapManager>(); }

// Stages 400 apart share an icon: 1 and 401 both give slot 0, so the icon's stageIndex tells which
// of them it stands for.
StageIcon* MapSceneTest::Icon(int32_t stage) const { return map().stageIconManager->Slot((stage - 1) % 400); }

void MapSceneTest::TapOn(const engine::GameObject& object, const engine::Camera& camera) {
  const engine::Vector3 screen = camera.WorldToScreenPoint(object.transform().position());
  testsupport::UiScreen::Tap({screen.x, screen.y});
}

void MapSceneTest::TapOnUi(const engine::GameObject& object) {
  TapOn(object, *engine::GameObject::Find("UI Root")->GetComponent<engine::Camera>());
}

void MapSceneTest::TapOnMap(const engine::GameObject& object) {
  TapOn(object, *engine::GameObject::Find("MapCamera")->GetComponent<engine::Camera>());
}

// Takes no step itself and counts a missing window as closed, so it can serve as the condition of
// a wait.
bool MapSceneTest::ReadyWindowOpen() const {
  return select().readyWindow && select().readyWindow->window && select().readyWindow->window->activeInHierarchy();
}

void MapSceneTest::Played(int32_t played, int32_t stars) {
  // Replaces the whole list: 34 stages with 2 stars each total 68, and stage 35 is the next to
  // play.
  save->data.stageStars.assign(static_cast<size_t>(played), stars);
}

void MapSceneTest::OpenOn(int32_t stage) {
  WorldManager::SetStageNumber(stage);
  StageSelectManager::firstFlag = false;
  ReturnToMap();
}

void MapSceneTest::TapStage(int32_t stage) {
  StageIcon* icon = Icon(stage);
  ASSERT_NE(icon, nullptr);
  TapOnMap(*icon->gameObject());
  ASSERT_TRUE(StepUntil(
      [&] { return ReadyWindowOpen() && !tween::Tween::IsTweening(select().readyWindow->window.get()); }, 120));
}

std::vector<server::HistoryRoutes::Entry> MapSceneTest::ActionLogs() {
  std::vector<server::HistoryRoutes::Entry> logs;
  for (auto& entry : server::HistoryRoutes::Recorded(server.server().database())) {
    if (entry.path == "/history/insertUserAction") logs.push_back(std::move(entry));
  }
  return logs;
}

}  // namespace maptest
