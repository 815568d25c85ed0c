/*
 * Builds a start scene around the databases chosen in Options and can tear it down and build it
 * again, as a second run of the game would. Start registers a scene builder and loads it; the
 * builder fills the fixture's pointers, which the tests then use directly. Restart goes through
 * the same builder after clearing the world and the statics, so only what reached the files or the
 * stored settings carries over. The free functions prepare database files and read text for the
 * tests.
 */
#include "tests/playerdata/PlayerDataFixture.h"

#include <fstream>
#include <sstream>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "engine/sql/Connection.h"
#include "map/WorldManager.h"
#include "playerdata/DBManagerBasic.h"

namespace playerdatatest {

// A missing asset marks the test as failed but does not stop it, and the caller gets the null
// pointer.
std::shared_ptr<engine::TextAsset> DatabaseAsset(const std::string& name) {
  auto asset = engine::Assets::Load<engine::TextAsset>("db/" + name);
  EXPECT_TRUE(asset) << "the database " << name << " was not built (build the data_db target)";
  return asset;
}

// A failed ASSERT leaves only this function; the calling test goes on with the failure recorded.
void RunScript(const std::filesystem::path& file, const std::string& script) {
  engine::sql::Connection db;
  ASSERT_TRUE(db.Open(file));
  ASSERT_TRUE(db.ExecuteScript(script).ok);
}

// A file that cannot be opened gives an empty string, with no error.
std::string ReadText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream buffer;
  buffer << in.rdbuf();
  return buffer.str();
}

PlayerDataTest::PlayerDataTest() { WorldManager::ResetStatics(); }

PlayerDataTest::~PlayerDataTest() { WorldManager::ResetStatics(); }

std::filesystem::path PlayerDataTest::DatabaseFolder() const { return SQLManager::DatabaseFolder(); }

void PlayerDataTest::Start(const Options& options) {
  // The options are captured by value because the scene manager keeps the builder after the
  // caller's object may be gone.
  engine::SceneManager::Register("Start", [this, options] {
    // After a restart these would still point at destroyed objects. Clearing them also leaves null
    // whatever the options switch off.
    saveManager = masterManager = previousManager = nullptr;
    access = nullptr;
    master = nullptr;
    previous = nullptr;
    save = nullptr;
    if (options.sceneStart) options.sceneStart();
    if (options.saveDatabase) {
      auto* holder = engine::GameObject::Create("DBManagerBasic");
      holder->AddComponent<DBManagerBasic>();
      saveManager = holder->AddComponent<SQLManager>();
      saveManager->databaseFile = DatabaseAsset("save");
      saveManager->durable = true;
      if (options.saveManagerSettings) options.saveManagerSettings(*saveManager);
    }
    if (options.masterDatabase) {
      auto* holder = engine::GameObject::Create("DBManagerBasicMst");
      holder->AddComponent<DBManagerBasicMst>();
      masterManager = holder->AddComponent<SQLManager>();
      masterManager->databaseFile = DatabaseAsset("master");
    }
    if (options.previousDatabase) {
      auto* holder = engine::GameObject::Create("DBManagerBasicHamster");
      holder->AddComponent<DBManagerBasicHamster>();
      previousManager = holder->AddComponent<SQLManager>();
      previousManager->databaseFile = DatabaseAsset("previous");
      if (options.previousManagerSettings) options.previousManagerSettings(*previousManager);
    }
    access = engine::GameObject::Create("ORMAccess")->AddComponent<ORMAccess>();
    access->dbManager = saveManager;
    master = engine::GameObject::Create("ORMAccessMst")->AddComponent<ORMAccessMst>();
    master->dbManager = masterManager;
    // The master access gets its database even without a manager, so tests that switch
    // masterDatabase off still have the bytes to read.
    master->database = masterManager ? masterManager->databaseFile : DatabaseAsset("master");
    previous = engine::GameObject::Create("ORMAccessHamster")->AddComponent<ORMAccessHamster>();
    previous->dbManager = previousManager;
    if (options.saveRecord) {
      save = engine::GameObject::Create("SaveData")->AddComponent<SaveData>();
      // The record is wired to its access components before the test's own settings run, so those
      // settings can replace any of them.
      save->oRMAccess = access;
      save->oRMAccessMst = master;
      save->oRMAccessHamster = previous;
      if (options.saveRecordSettings) options.saveRecordSettings(*save);
    }
  });
  engine::SceneManager::LoadScene("Start");
  Step();
}

void PlayerDataTest::Restart(const Options& options) {
  // The order matters: Prefs::Reset drops what is in memory, so unsaved settings would be lost if
  // they were not written first.
  engine::Prefs::Save();
  engine::World::Reset();
  engine::Prefs::Reset();
  WorldManager::ResetStatics();
  Start(options);
}

}  // namespace playerdatatest
