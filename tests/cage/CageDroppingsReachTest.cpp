// Droppings fall where a player can pick them up: a tap at a dropping's centre reaches a
// dropping, not a hub button standing over the cage, whatever spots the random source gives them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cage/CageManager.h"
#include "cage/DustManager.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Random.h"
#include "engine/physics/Camera.h"
#include "engine/physics/Physics.h"
#include "tests/cage/CageSceneFixture.h"
#include "tests/support/ScreenBoxes.h"
#include "ui/events/UICamera.h"

namespace cagetest {
namespace {

class CageDroppingsReachTest : public CageSceneTest {
 protected:
  CageDroppingsReachTest() { engine::Screen::SetSize(640, 1136); }

  // The droppings of a new start of the cage, drawn from the random source's seed.
  void DropAgain(uint32_t seed) {
    for (auto& dust : cage->dustList) {
      if (dust) engine::GameObject::Destroy(dust->gameObject());
    }
    cage->dustList.clear();
    data().dustTimer = 0;
    engine::Random::InitState(seed);
    cage->InitDust();
    Frames(1);
  }
};

// What a finger at the dropping's centre touches first; empty when that is a dropping.
std::string WhatCoversTheDropping(const DustManager& dust, const engine::Camera& camera) {
  const engine::Vector3 at = camera.WorldToScreenPoint(dust.transform().position());
  if (at.x < 0 || at.y < 0 || at.x > 640 || at.y > 1136) return "off the screen";
  if (const engine::GameObject* widget = ui::UICamera::Raycast({at.x, at.y}))
    return testsupport::ScreenBoxPathOf(*widget);
  engine::RaycastHit hit;
  if (!engine::Physics::Raycast(camera.ScreenPointToRay({at.x, at.y, 0}), hit)) return "nothing";
  if (hit.gameObject()->GetComponent<DustManager>() != nullptr) return "";
  return testsupport::ScreenBoxPathOf(*hit.gameObject());
}

// The cage as a player who has finished the first-play tutorial sees it, every hub button shown.
TEST_F(CageDroppingsReachTest, EveryDroppingOverManySeedsTakesTheTapAtItsCentre) {
  StartGame();
  CageManager::SetCatTutorialFlag(true);
  OpenCage();
  ASSERT_FALSE(testsupport::TapBoxes(*engine::GameObject::Find("UI Root/Header/SideButtons")).empty())
      << "the side buttons show";
  const engine::Camera& camera = *cage->catCamera;
  std::vector<std::string> covered;
  int droppings = 0;
  for (uint32_t seed = 1; seed <= 300; ++seed) {
    DropAgain(seed);
    for (auto& dust : cage->dustList) {
      ++droppings;
      const std::string over = WhatCoversTheDropping(*dust, camera);
      const engine::Vector3 p = dust->transform().localPosition();
      if (!over.empty())
        covered.push_back("seed " + std::to_string(seed) + " (" + std::to_string(static_cast<int>(p.x)) + ", " +
                          std::to_string(static_cast<int>(p.y)) + ") under " + over);
    }
  }
  EXPECT_GT(droppings, 300 * 5 - 1);
  EXPECT_TRUE(covered.empty()) << covered.size() << " covered: " << ::testing::PrintToString(covered);
}

}  // namespace
}  // namespace cagetest
