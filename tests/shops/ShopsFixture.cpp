/*
 * Builds the start scene for the shop tests and clears the shops' static state around each of
 * them. Start registers a scene whose builder fills the fixture's pointers when the scene loads,
 * so save, access and the others are usable only after Start. Log queries read the local server's
 * own database.
 */
#include "tests/shops/ShopsFixture.h"

#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "cage/TrainingLevelManager.h"
#include "map/Heart.h"
#include "map/StageSelectManager.h"
#include "map/WorldManager.h"
#include "minigames/CollectionRoulette.h"
#include "minigames/GachaTest.h"
#include "shops/BuyDiamondButton.h"
#include "shops/BuyDiamondWindow.h"
#include "shops/CoinShop.h"
#include "toolkit/json/JsonManager.h"
#include "toolkit/json/URL.h"
#include "tests/support/StartSceneObjects.h"

namespace shopstest {
namespace {

// Statics outlive the world, so without this one test's catalogue or flags would reach the next.
void ResetShopStatics() {
  WorldManager::ResetStatics();
  BuyDiamondButton::ResetCatalogue();
  BuyDiamondWindow::ResetStatics();
  CoinShop::ResetStatics();
  CollectionRoulette::ResetStatics();
  GachaTest::ResetStatics();
  Heart::ResetStatics();
  StageSelectManager::ResetStatics();
  TrainingLevelManager::Video = false;
}

}  // namespace

ShopsTest::ShopsTest() {
  Quillmarsh::Json::URL::SetServerHost(server.server().BaseHost());
  ResetShopStatics();
}

ShopsTest::~ShopsTest() { ResetShopStatics(); }

void ShopsTest::Start(bool saveDatabase) {
  // The builder reads keepThroughLoads when the scene loads, so a test sets it before Start.
  engine::SceneManager::Register("Start", [this, saveDatabase] {
    const testsupport::StartSceneObjects objects = testsupport::BuildStartSceneObjects(saveDatabase, keepThroughLoads);
    save = objects.save;
    access = objects.access;
    main = objects.main;
    atlases = objects.atlases;
  });
  engine::SceneManager::LoadScene("Start");
  Step();
}

void ShopsTest::Restart() {
  // Saved first, because the reset that follows would lose preferences not yet written.
  engine::Prefs::Save();
  engine::World::Reset();
  engine::Prefs::Reset();
  ResetShopStatics();
  // Fills the pointers anew; copies a test took before the restart belong to the old world.
  Start();
}

std::vector<server::HistoryRoutes::Entry> ShopsTest::UserItemsLogs() {
  std::vector<server::HistoryRoutes::Entry> logs;
  for (auto& entry : server::HistoryRoutes::Recorded(server.server().database())) {
    if (entry.path == "/history/insertUserItems") logs.push_back(std::move(entry));
  }
  return logs;
}

bool ShopsTest::WaitForUserItemsLogs(size_t count) {
  return StepUntilAnswered([&] { return UserItemsLogs().size() >= count; });
}

}  // namespace shopstest
