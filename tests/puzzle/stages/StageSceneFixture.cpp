/*
 * Builds a headless app around the local test server and drives the stage scene through touches
 * and frames. The constructor points requests at the server and clears static state. StartApp or
 * StartShippedApp then registers the scenes and loads "Start", whose builder creates the kept
 * managers and sets `save`. EnterStage loads the stage scene, and the board helpers have a board
 * to work on only after it. Touches are queued and handled in the Step that follows, so each
 * gesture costs frames.
 */
#include "tests/puzzle/stages/StageSceneFixture.h"

#include "engine/Assets.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Prefs.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "engine/physics/Camera.h"
#include "map/StageSelectManager.h"
#include "map/WorldManager.h"
#include "playerdata/DBManagerBasic.h"
#include "playerdata/ORMAccess.h"
#include "playerdata/ORMAccessMst.h"
#include "playerdata/SQLManager.h"
#include "puzzle/stages/StageAutoPlayer.h"
#include "puzzle/board/Block.h"
#include "puzzle/stages/StageData.h"
#include "puzzle/stages/StageDataExtra.h"
#include "puzzle/stages/StageScene.h"
#include "shell/MainManager.h"
#include "shell/SceneManager2.h"
#include "shops/BuyDiamondButton.h"
#include "toolkit/json/JsonManager.h"
#include "toolkit/json/URL.h"
#include "toolkit/singleton/DontDestroyGameObject.h"
#include "ui/Panel.h"

namespace stagetest {

namespace {

// EXPECT is used because an ASSERT cannot stand in a function that returns a value; after a failed
// load the null asset still goes back to the caller.
std::shared_ptr<engine::TextAsset> DatabaseAsset(const std::string& name) {
  auto asset = engine::Assets::Load<engine::TextAsset>("db/" + name);
  EXPECT_TRUE(asset) << "the database " << name << " was not built (build the data_db target)";
  return asset;
}

// These values live as long as the process, so the fixture clears them both before and after a
// test; otherwise a mode, stage number or table set by one test would reach the next.
void ResetStageStatics() {
  WorldManager::ResetStatics();
  StageData::ResetStatics();
  StageDataExtra::ResetStatics();
  StageModeManager::ResetStatics();
  StageSelectManager::ResetStatics();
  BuyDiamondButton::ResetCatalogue();
  BlockManager::ResetStatics();
  SaveData::StageFreePlay = false;
}

// The holder outlives scene loads, so pointers taken while "Start" is built, `save` among them,
// still hold once the stage scene has replaced it.
template <class T>
T* Kept(const char* name) {
  engine::GameObject* holder = engine::GameObject::Create(name);
  holder->AddComponent<Quill::DontDestroyGameObject>();
  return holder->AddComponent<T>();
}

}  // namespace

StageSceneTest::StageSceneTest() {
  Quillmarsh::Json::URL::SetServerHost(server.server().BaseHost());
  ResetStageStatics();
}

StageSceneTest::~StageSceneTest() { ResetStageStatics(); }

// Appends each row to one flat list of strings, 17 per stage: six fields from the row, ten zeros,
// then the layout at index 16. Stage n therefore begins at 17 * (n - 1), stage 3 at 34.
void StageSceneTest::StartApp(const std::vector<StageRow>& stages) {
  auto table = std::make_shared<StageDataExtra>();
  for (const StageRow& row : stages) {
    const std::vector<std::string> record = {std::to_string(row.colors),
                                             std::to_string(row.moves),
                                             std::to_string(row.scoreGoal),
                                             std::to_string(row.star1),
                                             std::to_string(row.star2),
                                             std::to_string(row.time),
                                             "0",
                                             "0",
                                             "0",
                                             "0",
                                             "0",
                                             "0",
                                             "0",
                                             "0",
                                             "0",
                                             "0",
                                             row.layout};
    table->stage.insert(table->stage.end(), record.begin(), record.end());
  }
  table->stageCount = static_cast<int32_t>(stages.size());
  // Both worlds get the same records, so a stage number valid in the normal world is valid in the
  // difficult one too.
  table->difficultStage = table->stage;
  table->difficultStageCount = table->stageCount;
  // The table is registered before the app starts, so that the test's own records are the ones
  // found under this path.
  engine::Assets::Register(StageDataExtra::kAssetPath, table);
  StartShippedApp();
}

void StageSceneTest::StartShippedApp() {
  // The builder runs when "Start" is loaded below, not here, so `save` is null until then. It
  // captures the fixture and writes its member.
  engine::SceneManager::Register("Start", [this] {
    auto* saveManager = Kept<SQLManager>("DBManagerBasic");
    saveManager->gameObject()->AddComponent<DBManagerBasic>();
    saveManager->databaseFile = DatabaseAsset("save");
    auto* masterManager = Kept<SQLManager>("DBManagerBasicMst");
    masterManager->gameObject()->AddComponent<DBManagerBasicMst>();
    masterManager->databaseFile = DatabaseAsset("master");
    Kept<Quillmarsh::Json::JsonManager>("JsonManager");
    auto* access = Kept<ORMAccess>("ORMAccess");
    access->dbManager = saveManager;
    auto* master = Kept<ORMAccessMst>("ORMAccessMst");
    master->dbManager = masterManager;
    master->database = masterManager->databaseFile;
    auto* main = Kept<MainManager>("MainManager");
    save = Kept<SaveData>("SaveData");
    save->oRMAccess = access;
    save->oRMAccessMst = master;
    save->mainManager = main;
    auto* loader = Kept<SceneManager2>("SceneManager2");
    loader->fadeTime = 0.1f;
    loader->fadeSprite = engine::GameObject::Create("Fade", loader->gameObject())->AddComponent<ui::Panel>();
    auto* loading = engine::GameObject::Create("Loading", loader->gameObject());
    loading->SetActive(false);
    loader->loading = loading;
  });
  RegisterStageScene();
  // An empty scene gives a load of this name a target; one registered earlier is kept.
  if (!engine::SceneManager::IsRegistered("StageSelect000")) engine::SceneManager::Register("StageSelect000", [] {});
  engine::SceneManager::LoadScene("Start");
  Step();
}

// Looked up afresh on each call because every EnterStage builds a new controller. It is null
// outside a stage scene, and stage() and board() dereference the result, so they need a stage
// loaded first.
StageModeManager* StageSceneTest::StageModeManager_() {
  engine::GameObject* object = engine::GameObject::Find("StageModeManager");
  return object != nullptr ? object->GetComponent<StageModeManager>() : nullptr;
}

// Mode, number and random seed are all set before the load, because the scene starts from them;
// the same seed on the same stage repeats the same board.
void StageSceneTest::EnterStage(int32_t number, uint32_t seed, WorldManager::Mode mode) {
  WorldManager::worldMode = mode;
  WorldManager::SetStageNumber(number);
  engine::Random::InitState(seed);
  engine::SceneManager::LoadScene(stages::kStageSceneName);
  Step(2);
  // Checked before StepUntilRest, which goes through the controller. A failed ASSERT leaves only
  // this method, and the calling test runs on.
  ASSERT_NE(StageModeManager_(), nullptr);
  StepUntilRest();
}

// Spends three frames: press, drag, release. Coordinates are column first, so (5, 4) to (5, 5)
// drags one row on. With no camera or a missing cell it returns false without queuing a touch.
bool StageSceneTest::Touch(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  BlockManager& b = board();
  const engine::Camera* camera = b.eyeCamera.get();
  Block* from = b.Cell(x1, y1);
  Block* to = b.Cell(x2, y2);
  if (camera == nullptr || from == nullptr || to == nullptr) return false;
  const auto screen = [camera](Block* cell) { return camera->WorldToScreenPoint(cell->transform().position()).xy(); };
  engine::Input::QueueTouches({engine::Touch{0, screen(from), {}, engine::TouchPhase::Began, 1}});
  Step();
  engine::Input::QueueTouches({engine::Touch{0, screen(to), {}, engine::TouchPhase::Moved, 1}});
  Step();
  // Read while the finger is still down, right after the frame that handled the drag. The release
  // below is sent for a refused swap too, so no finger stays down into the next gesture.
  const bool taken = from->status() == Block::Status::Swap && from->swapSuccess;
  engine::Input::QueueTouches({engine::Touch{0, screen(to), {}, engine::TouchPhase::Ended, 1}});
  Step();
  return taken;
}

void StageSceneTest::TapScreen(engine::Vector2 at) {
  engine::Input::QueueTouches({engine::Touch{0, at, {}, engine::TouchPhase::Began, 1}});
  Step();
  engine::Input::QueueTouches({engine::Touch{0, at, {}, engine::TouchPhase::Ended, 1}});
  Step();
}

// Takes a bare name or a path such as "UI Root/ShuffleCheckWindow/Panel/YesButton". The point is
// computed with the UI root's camera, since the board has a camera of its own.
void StageSceneTest::TapButton(const char* name) {
  engine::GameObject* button = engine::GameObject::Find(name);
  ASSERT_NE(button, nullptr) << name;
  engine::Camera* camera = engine::GameObject::Find("UI Root")->GetComponent<engine::Camera>();
  TapScreen(camera->WorldToScreenPoint(button->transform().position()).xy());
}

engine::Vector2 StageSceneTest::CellOnScreen(int32_t x, int32_t y) {
  return board().eyeCamera->WorldToScreenPoint(board().Cell(x, y)->transform().position()).xy();
}

// Tries each cell with its right neighbour and then with the one in the next row, so every
// adjacent pair is tested once: 178 pairs on a 9 by 11 board. The result is Touch's, so it is also
// false when the board does not take the drag.
bool StageSceneTest::PlayStandingMove() {
  BlockManager& b = board();
  // Only cells a player may take hold of: a lesson lets the player swap only its hinted pair.
  const auto stands = [&b](int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    return StageAutoPlayer::Grabbable(b.Cell(x1, y1)) && StageAutoPlayer::Grabbable(b.Cell(x2, y2)) &&
           b.SwapSuccess(b.Cell(x1, y1), b.Cell(x2, y2));
  };
  for (int32_t y = 0; y < b.blockTotalY; ++y) {
    for (int32_t x = 0; x < b.blockTotalX; ++x) {
      if (x + 1 < b.blockTotalX && stands(x, y, x + 1, y)) return Touch(x, y, x + 1, y);
      if (y + 1 < b.blockTotalY && stands(x, y, x, y + 1)) return Touch(x, y, x, y + 1);
    }
  }
  return false;
}

// Checks before stepping, so a resting board costs no frame. It gives up silently after maxFrames,
// 20 seconds at 60 frames a second by default; a test that depends on rest must check it.
void StageSceneTest::StepUntilRest(int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    BlockManager& b = board();
    if (b.CheckFree(true) && b.comboCount == 0 && !b.judgeFlag) return;
    Step();
  }
}

// Reads the server's records anew on each call and keeps their order; a list taken earlier does
// not grow.
std::vector<server::HistoryRoutes::Entry> StageSceneTest::Logs(const std::string& path) {
  std::vector<server::HistoryRoutes::Entry> logs;
  for (auto& entry : server::HistoryRoutes::Recorded(server.server().database())) {
    if (entry.path == path) logs.push_back(std::move(entry));
  }
  return logs;
}

// Returns the first match. The marker text tells a missing key from a field that was sent empty.
std::string StageSceneTest::Field(const server::HistoryRoutes::Entry& entry, const std::string& key) {
  for (const auto& [k, v] : entry.fields) {
    if (k == key) return v;
  }
  return "<absent>";
}

}  // namespace stagetest
