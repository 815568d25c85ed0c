#pragma once
// A start scene with the three databases on real files in the test's app data folder: the keep-
// alive holders carrying the SQL managers, the access components and the save record, made in the
// order the game makes them. Restart ends the run and starts a new one on the same files.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/Assets.h"
#include "playerdata/ORMAccess.h"
#include "playerdata/ORMAccessHamster.h"
#include "playerdata/ORMAccessMst.h"
#include "playerdata/SQLManager.h"
#include "playerdata/SaveData.h"
#include "tests/support/EngineTest.h"

namespace playerdatatest {

// A database built from the SQL in data/db (the build writes it into the build tree).
std::shared_ptr<engine::TextAsset> DatabaseAsset(const std::string& name);

// Runs a SQL script on a database file (made when missing).
void RunScript(const std::filesystem::path& file, const std::string& script);
std::string ReadText(const std::filesystem::path& file);

class PlayerDataTest : public testsupport::EngineTest {
 protected:
  struct Options {
    bool saveDatabase = true;
    bool masterDatabase = true;
    bool previousDatabase = true;
    bool saveRecord = true;
    // Run on the save and previous-version managers before they wake (settings of a test).
    std::function<void(SQLManager&)> saveManagerSettings;
    std::function<void(SQLManager&)> previousManagerSettings;
    // Run first when the start scene is built (objects made here wake before the databases).
    std::function<void()> sceneStart;
    // Run on the save record before it wakes.
    std::function<void(SaveData&)> saveRecordSettings;
  };

  PlayerDataTest();
  ~PlayerDataTest() override;

  // Loads the start scene and steps one frame so that everything has woken.
  void Start(const Options& options);
  void Start() { Start(Options{}); }
  // Ends the run (objects and statics gone, stored settings written and read back) and starts a
  // new one on the same files.
  void Restart(const Options& options);
  void Restart() { Restart(Options{}); }

  std::filesystem::path DatabaseFolder() const;
  std::filesystem::path SaveFile() const { return DatabaseFolder() / "save.bytes"; }

  SQLManager* saveManager = nullptr;
  SQLManager* masterManager = nullptr;
  SQLManager* previousManager = nullptr;
  ORMAccess* access = nullptr;
  ORMAccessMst* master = nullptr;
  ORMAccessHamster* previous = nullptr;
  SaveData* save = nullptr;
};

}  // namespace playerdatatest
