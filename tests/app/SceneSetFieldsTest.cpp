// The table of fields the scenes set: it names a component's empty fields by their class and field
// name, leaves out those a scene may leave empty, and a scene part built whole leaves none.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/SceneSetFields.h"
#include "engine/GameObject.h"
#include "minigames/BonusRoulettePrefab.h"
#include "minigames/RouletteManager.h"
#include "tests/support/EngineTest.h"
#include "ui/Label.h"

namespace {

class SceneSetFieldsTest : public testsupport::EngineTest {};

TEST_F(SceneSetFieldsTest, AnEmptyComponentReportsItsOwnAndItsBasesFieldsButNotTheOptionalOnes) {
  auto* bare = engine::GameObject::Create("Roulette")->AddComponent<RouletteManager>();
  const std::vector<std::string> unset = app::UnsetSceneFields(*bare);
  const auto has = [&](const std::string& field) {
    return std::find(unset.begin(), unset.end(), field) != unset.end();
  };
  EXPECT_TRUE(has("RouletteBoard.board")) << "the board both roulettes share";
  EXPECT_TRUE(has("RouletteManager.rewardsuccessWindow"));
  EXPECT_FALSE(has("RouletteBoard.catIconSprite")) << "the mascot is optional";
  EXPECT_FALSE(has("RouletteBoard.startButtonCollider")) << "the start button's touch area is optional";

  const auto* label = engine::GameObject::Create("Label")->AddComponent<ui::Label>();
  EXPECT_TRUE(app::UnsetSceneFields(*label).empty()) << "a component the table does not list";
}

TEST_F(SceneSetFieldsTest, TheBonusRouletteAsItsSceneBuildsItLeavesNoFieldEmpty) {
  RouletteManager* roulette = minigames::BuildBonusRoulette(engine::GameObject::Create("UI Root"));
  EXPECT_EQ(app::UnsetSceneFields(*roulette), std::vector<std::string>{});
}

}  // namespace
