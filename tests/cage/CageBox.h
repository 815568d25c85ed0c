#pragma once
// A headless cage for hamster tests: the scene "Cage" (or another scene) with a camera, an app
// manager whose sound sources record what played, and hamsters built from a small template (a
// picture child 100 wide, a touch box) whose scene settings are made before they wake.

#include <functional>
#include <string>

#include "cage/CatManager.h"
#include "engine/GameObject.h"
#include "shell/MainManager.h"
#include "tests/support/EngineTest.h"

namespace cagetest {

class CageBox : public testsupport::EngineTest {
 protected:
  // Steps are powers of two so that frame and motion times add up exactly.
  static constexpr float kDt = 1.0f / 64.0f;

  // Loads the scene and activates it; the app manager is kept across scene loads.
  void OpenScene(const std::string& sceneName = "Cage");
  // A hamster at a local position, woken after `setup` has set its scene settings.
  CatManager* MakeHamster(const engine::Vector3& position = {},
                          const std::function<void(CatManager&)>& setup = nullptr);
  void Frames(int count) { Step(count, kDt); }
  // Frames until the motion is no longer `type` (at most `limit` frames); the frames it took.
  int FramesWhile(CatManager& cat, CatManager::MotionType type, int limit = 64 * 30);
  // How many times a sound was started since the test began.
  static int Played(MainManager::SoundType sound);

  MainManager* main = nullptr;
};

}  // namespace cagetest
