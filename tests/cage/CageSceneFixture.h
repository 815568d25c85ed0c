#pragma once
// The scene "Cage" on a real save and master database: a start scene with the databases, the
// save record, the request manager and the app manager (kept through loads, as the game's start
// scene keeps them), then the cage itself. Touches are given in cage coordinates and reach the
// cage through its touch-event camera, frame by frame.

#include <functional>
#include <string>

#include "cage/CageManager.h"
#include "cage/CatSelectWindow.h"
#include "engine/Math.h"
#include "playerdata/ORMAccess.h"
#include "playerdata/SaveData.h"
#include "shell/MainManager.h"
#include "tests/support/EngineTest.h"

namespace cagetest {

class CageSceneTest : public testsupport::EngineTest {
 protected:
  static constexpr float kDt = 1.0f / 64.0f;

  CageSceneTest();
  ~CageSceneTest() override;

  // Loads the start scene with the databases; `beforeCage` may add rows before the cage loads.
  void StartGame(bool saveDatabase = true);
  // Loads "Cage" and steps until its objects have started; the player has a name unless
  // playerNamed is cleared, so the first-naming dialog stays shut.
  bool playerNamed = true;
  void OpenCage();
  // Ends the run and starts a new one on the same files (the cage is not loaded).
  void Restart();
  void Frames(int count) { Step(count, kDt); }

  // An owned hamster row (category Cat) written to the save database; the cached list reloads.
  void AddHamster(int32_t kind, int32_t copy, int32_t useFlag, int32_t scale = 0);
  // An owned furniture row.
  void AddFurniture(ORMAccess::CategoryType category, int32_t item, int32_t useFlag, int32_t x = 0, int32_t y = 0,
                    int32_t state05 = 0);

  // The screen point over a cage-local point.
  static engine::Vector2 Screen(const engine::Vector3& cageLocal);
  // One finger: down at a cage point this frame (held while `frames` frames run), then lifted.
  void Press(const engine::Vector3& at, int frames);
  void Tap(const engine::Vector3& at) { Press(at, 0); }
  // A finger down at `from`, moved to `to` over `frames` frames, lifted at `to`.
  void Drag(const engine::Vector3& from, const engine::Vector3& to, int holdFrames, int moveFrames);

  std::optional<Tbl_User_Item> Row(ORMAccess::CategoryType category, int32_t item, int32_t copy);
  SaveData::Data& data() { return save->data; }

  SaveData* save = nullptr;
  ORMAccess* access = nullptr;
  MainManager* main = nullptr;
  CageManager* cage = nullptr;
};

}  // namespace cagetest
