#pragma once
// The stage scene on a headless app: the save and master databases on real files, the save record,
// the request manager, the app manager and the scene loader kept through scene loads, the local
// game server as the server host, a stage table of the test's own, and the scene "Stage" loaded
// on the stage chosen. Swaps are made as a player makes them: a touch held on one cell and
// dragged onto its neighbour.

#include <functional>
#include <string>
#include <vector>

#include "map/WorldManager.h"
#include "playerdata/SaveData.h"
#include "puzzle/board/BlockManager.h"
#include "puzzle/stages/StageModeManager.h"
#include "server/HistoryRoutes.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TestServer.h"

namespace stagetest {

// One record of the test's table: fields 0 to 15 and the 99-character layout.
struct StageRow {
  int32_t colors = 5;
  int32_t moves = 10;
  int32_t scoreGoal = 0;
  int32_t star1 = 1000;
  int32_t star2 = 3000;
  int32_t time = 0;
  std::string layout = std::string(99, '0');
};

class StageSceneTest : public testsupport::EngineTest {
 protected:
  StageSceneTest();
  ~StageSceneTest() override;

  // Builds the app objects and the table; the stage scene is not loaded yet.
  void StartApp(const std::vector<StageRow>& stages);
  // The same with the stage tables shipped with the game.
  void StartShippedApp();
  // Loads "Stage" on stage `number` of the normal world (or of `mode`) and steps until the
  // controller started.
  void EnterStage(int32_t number, uint32_t seed = 1, WorldManager::Mode mode = WorldManager::Mode::Normal);

  // A player's swap of two neighbouring cells; false when the board did not take it.
  bool Touch(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
  // A tap (down and up) at a screen point, on a button seen through the UI camera, on a cell.
  void TapScreen(engine::Vector2 at);
  void TapButton(const char* name);
  engine::Vector2 CellOnScreen(int32_t x, int32_t y);
  // Swaps the first standing pair (the hint search's order); false when there is none.
  bool PlayStandingMove();
  // Steps until the board rests.
  void StepUntilRest(int maxFrames = 1200);

  // The activity records the local server holds for a path, and one field of a record.
  std::vector<server::HistoryRoutes::Entry> Logs(const std::string& path);
  static std::string Field(const server::HistoryRoutes::Entry& entry, const std::string& key);

  StageModeManager& stage() { return *StageModeManager_(); }
  BlockManager& board() { return *stage().blockManager; }
  SaveData::Data& data() { return save->data; }
  SaveData* save = nullptr;
  testsupport::TestServer server;

 private:
  static StageModeManager* StageModeManager_();
};

}  // namespace stagetest
