#include "tests/shops/ShopsFixture.h"

#include <thread>

#include "engine/Assets.h"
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
#include "playerdata/DBManagerBasic.h"
#include "playerdata/ORMAccessMst.h"
#include "playerdata/SQLManager.h"
#include "shops/BuyDiamondButton.h"
#include "shops/BuyDiamondWindow.h"
#include "shops/CoinShop.h"
#include "toolkit/json/JsonManager.h"
#include "toolkit/json/URL.h"

namespace shopstest {
namespace {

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

std::shared_ptr<engine::TextAsset> DatabaseAsset(const std::string& name) {
  auto asset = engine::Assets::Load<engine::TextAsset>("db/" + name);
  EXPECT_TRUE(asset) << "the database " << name << " was not built (build the data_db target)";
  return asset;
}

}  // namespace

ShopsTest::ShopsTest() {
  Quillmarsh::Json::URL::SetServerHost(server.server().BaseHost());
  ResetShopStatics();
}

ShopsTest::~ShopsTest() { ResetShopStatics(); }

void ShopsTest::Start(bool saveDatabase) {
  engine::SceneManager::Register("Start", [this, saveDatabase] {
    SQLManager* saveManager = nullptr;
    if (saveDatabase) {
      auto* holder = engine::GameObject::Create("DBManagerBasic");
      holder->AddComponent<DBManagerBasic>();
      saveManager = holder->AddComponent<SQLManager>();
      saveManager->databaseFile = DatabaseAsset("save");
    }
    auto* masterHolder = engine::GameObject::Create("DBManagerBasicMst");
    masterHolder->AddComponent<DBManagerBasicMst>();
    SQLManager* masterManager = masterHolder->AddComponent<SQLManager>();
    masterManager->databaseFile = DatabaseAsset("master");
    engine::GameObject::Create("JsonManager")->AddComponent<Quillmarsh::Json::JsonManager>();
    access = engine::GameObject::Create("ORMAccess")->AddComponent<ORMAccess>();
    access->dbManager = saveManager;
    auto* master = engine::GameObject::Create("ORMAccessMst")->AddComponent<ORMAccessMst>();
    master->dbManager = masterManager;
    master->database = masterManager->databaseFile;
    auto* mainObject = engine::GameObject::Create("MainManager");
    main = mainObject->AddComponent<MainManager>();
    atlases = mainObject->AddComponent<CatAtlasList>();
    main->catAtlasList = atlases;
    save = engine::GameObject::Create("SaveData")->AddComponent<SaveData>();
    save->oRMAccess = access;
    save->oRMAccessMst = master;
    save->mainManager = main;
  });
  engine::SceneManager::LoadScene("Start");
  Step();
}

void ShopsTest::Restart() {
  engine::Prefs::Save();
  engine::World::Reset();
  engine::Prefs::Reset();
  ResetShopStatics();
  Start();
}

bool ShopsTest::StepUntilReal(const std::function<bool()>& condition, std::chrono::milliseconds limit) {
  const auto until = std::chrono::steady_clock::now() + limit;
  while (!condition()) {
    if (std::chrono::steady_clock::now() >= until) return false;
    Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

std::vector<server::HistoryRoutes::Entry> ShopsTest::UserItemsLogs() {
  std::vector<server::HistoryRoutes::Entry> logs;
  for (auto& entry : server::HistoryRoutes::Recorded(server.server().database())) {
    if (entry.path == "/history/insertUserItems") logs.push_back(std::move(entry));
  }
  return logs;
}

bool ShopsTest::WaitForUserItemsLogs(size_t count) {
  return StepUntilReal([&] { return UserItemsLogs().size() >= count; });
}

}  // namespace shopstest
