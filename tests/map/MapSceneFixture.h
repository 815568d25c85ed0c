#pragma once
// The map scene "StageSelect000" with its map picture scene, on the shops' start scene (save and
// master databases on files, the app manager, the local game server), the scene loader kept
// through loads, and a stand-in "Stage" scene that records that it was loaded.

#include <string>

#include "engine/physics/Camera.h"
#include "map/StageMapManager.h"
#include "map/StageSelectManager.h"
#include "tests/shops/ShopsFixture.h"

namespace maptest {

class MapSceneTest : public shopstest::ShopsTest {
 protected:
  MapSceneTest();
  ~MapSceneTest() override;

  // Starts the run, then loads the map and steps until its map scene has built its first pages.
  void OpenMap();
  // Loads the map again (as the stage's back button does) and waits for it.
  void ReturnToMap();
  // Waits until every reply asked for has come and closes the day's login bonus board by its
  // button when it opened, as a player does before using the map.
  void CloseLoginBonusBoard();

  StageSelectManager& select() const { return *StageMapManager::stageSelectManager; }
  StageMapManager& map() const;
  // The icon of stage `stage` in the icon manager's list (slot (stage - 1) mod 400).
  StageIcon* Icon(int32_t stage) const;
  // A tap on the screen point where `object` is drawn by `camera`.
  void TapOn(const engine::GameObject& object, const engine::Camera& camera);
  void TapOnUi(const engine::GameObject& object);
  void TapOnMap(const engine::GameObject& object);
  // Steps until no popup tween runs and the ready window's open state is settled.
  bool ReadyWindowOpen() const;

  // A player with `played` normal stages cleared with `stars` stars each.
  void Played(int32_t played, int32_t stars);
  // The map opened again on stage `stage`.
  void OpenOn(int32_t stage);
  // Taps the stage's icon on the map and waits for the ready window to stand open.
  void TapStage(int32_t stage);
  StageItem& Slot(engine::Ref<StageItem> StageSelectManager::*slot) { return *(select().*slot); }
  // The activity-log records the server holds, oldest first.
  std::vector<server::HistoryRoutes::Entry> ActionLogs();

  static constexpr int32_t kStages = 450;  // normal stages of the map's tests
  int stageLoads = 0;
};

}  // namespace maptest
