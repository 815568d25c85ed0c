#pragma once
// A start scene for the shop tests: the save and master databases on real files in the test's
// app data folder, the save record, the request manager and the app manager with its atlas list,
// and the local game server named as the server host.

#include <functional>
#include <string>
#include <vector>

#include "cage/CatAtlasList.h"
#include "playerdata/ORMAccess.h"
#include "playerdata/SaveData.h"
#include "server/HistoryRoutes.h"
#include "shell/MainManager.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TestServer.h"

namespace shopstest {

class ShopsTest : public testsupport::EngineTest {
 protected:
  ShopsTest();
  ~ShopsTest() override;

  // Loads the start scene; without a save database the record runs on memory only.
  void Start(bool saveDatabase = true);
  // The start scene's manager, record and database access survive later scene loads.
  bool keepThroughLoads = false;
  // Ends the run and starts a new one on the same files.
  void Restart();

  // The currency-use records the server holds, oldest first.
  std::vector<server::HistoryRoutes::Entry> UserItemsLogs();
  // Waits until the server holds `count` currency-use records.
  bool WaitForUserItemsLogs(size_t count);

  SaveData::Data& data() { return save->data; }

  testsupport::TestServer server;
  SaveData* save = nullptr;
  ORMAccess* access = nullptr;
  MainManager* main = nullptr;
  CatAtlasList* atlases = nullptr;
};

}  // namespace shopstest
