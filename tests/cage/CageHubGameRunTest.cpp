// The whole game in the cage: each button of the hub, and of the popups its buttons open, is the
// one a finger on its middle reaches; an open popup keeps the hub under it from taps and closes by
// its own close button; the hamster list scrolls to the hamsters below its first rows; the header's
// screen buttons lead to their screens.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ScreenPoint.h"
#include "cage/CageManager.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Prefs.h"
#include "engine/physics/Collider.h"
#include "tests/support/GameRun.h"
#include "tests/support/LoginBonusClose.h"
#include "shell/TouchMessage.h"
#include "shops/ShopItem.h"
#include "ui/Button.h"
#include "ui/Panel.h"
#include "ui/events/UICamera.h"

namespace {

std::string HubObjectPath(const engine::GameObject* go) {
  std::string path;
  for (; go != nullptr; go = go->parent()) path = go->name() + (path.empty() ? "" : "/" + path);
  return path;
}

bool IsBelowHubObject(const engine::GameObject* object, const engine::GameObject* ancestor) {
  for (; object != nullptr; object = object->parent()) {
    if (object == ancestor) return true;
  }
  return false;
}

// Buttons below `scope` that a player can see: on screen and not clipped away by their panel.
// (Drag areas and blockers under them take no taps of their own.)
std::vector<engine::GameObject*> VisibleHubButtons(const engine::GameObject& scope) {
  std::vector<engine::GameObject*> found;
  for (engine::Collider* collider : engine::Collider::All()) {
    engine::GameObject* object = collider->gameObject();
    if (!collider->participates() || !IsBelowHubObject(object, &scope)) continue;
    if (object->GetComponent<ui::Button>() == nullptr && object->GetComponent<TouchMessage>() == nullptr) continue;
    const auto at = app::ScreenPointOf(*object);
    if (!at || at->x < 0 || at->y < 0 || at->x > engine::Screen::width() || at->y > engine::Screen::height()) continue;
    const ui::Panel* panel = ui::Panel::Find(object);
    if (panel != nullptr && !panel->IsVisible(object->transform().position())) continue;
    found.push_back(object);
  }
  return found;
}

// The buttons under `scope` that a finger on their middle does not reach, each with what it reaches.
std::vector<std::string> CoveredHubButtons(const engine::GameObject& scope) {
  std::vector<std::string> covered;
  for (engine::GameObject* area : VisibleHubButtons(scope)) {
    const engine::GameObject* hit = ui::UICamera::Raycast(*app::ScreenPointOf(*area));
    if (!IsBelowHubObject(hit, area)) covered.push_back(HubObjectPath(area) + " under " + (hit ? HubObjectPath(hit) : "nothing"));
  }
  return covered;
}

class CageHubGameRun : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(game.Start());
    ASSERT_TRUE(game.RunUntilScene("Title"));
    ASSERT_TRUE(game.StepUntilNetworkQuiet());
    engine::Prefs::SetInt("CatTutorialFlagKey", 1);
    engine::Prefs::SetInt("HelpFlagKey", 1);
    ASSERT_TRUE(game.EnterFromTitle("Cage"));
    if (engine::GameObject::Find("UI Root/NameInputWindowPopup") != nullptr) {
      ASSERT_TRUE(game.TapObject("UI Root/NameInputWindowPopup/RandomButton"));
      ASSERT_TRUE(game.TapObject("UI Root/NameInputWindowPopup/OkButton"));
      game.Step(40);
    }
    ASSERT_TRUE(testsupport::CloseLoginBonusBoards(game));
    game.Step(30);
    uiRoot = engine::GameObject::Find("UI Root");
    ASSERT_NE(uiRoot, nullptr);
  }

  // A finger drags a list 400 pixels up from the middle of `start`, bringing its lower rows into
  // the window; then the drag's momentum and the spring back within the list run out.
  void DragListUpFrom(const engine::GameObject& start) {
    const engine::Vector2 from = *app::ScreenPointOf(start);
    game.session().inputs().Drag(game.session().frame() + 1, from, {from.x, from.y + 400}, 20);
    game.Step(120);
  }

  testsupport::GameRun game;
  engine::GameObject* uiRoot = nullptr;
};

TEST_F(CageHubGameRun, EveryButtonOfTheHubAndOfThePopupsItOpensTakesItsOwnTaps) {
  EXPECT_EQ(CoveredHubButtons(*uiRoot), std::vector<std::string>{});
  const std::vector<engine::GameObject*> hub = VisibleHubButtons(*uiRoot);
  struct Popup {
    const char* opener;
    const char* window;
  };
  const Popup popups[] = {
      {"UI Root/GachaButton", "UI Root/GachaTest/GachaWindow"},
      {"UI Root/CollectionButton", "UI Root/CollectionAlbum/CollectionWindow"},
      {"UI Root/CageButtons/CatSelectButton", "UI Root/CatSelectWindowPopup"},
      {"UI Root/CageButtons/MenuButton", "UI Root/MenuWindow"},
      {"UI Root/PresentButton", "UI Root/GiftWindow/Panel"},
      {"UI Root/Header/ShopButton", "UI Root/ShopWindow"},
      {"UI Root/Header/FurnitureShopButton", "UI Root/FurnitureShopWindow"},
  };
  for (const Popup& popup : popups) {
    SCOPED_TRACE(popup.window);
    ASSERT_TRUE(game.TapObject(popup.opener));
    ASSERT_TRUE(game.StepUntil([&] { return engine::GameObject::Find(popup.window) != nullptr; }, 120));
    game.Step(40);  // the opening tween
    engine::GameObject* window = engine::GameObject::Find(popup.window);
    EXPECT_EQ(CoveredHubButtons(*window), std::vector<std::string>{});
    for (engine::GameObject* button : hub) {
      const engine::GameObject* hit = ui::UICamera::Raycast(*app::ScreenPointOf(*button));
      EXPECT_TRUE(IsBelowHubObject(hit, window)) << HubObjectPath(button) << " took a tap through the popup";
    }
    ASSERT_TRUE(game.TapObject(*window->FindChild("CloseButton")));
    EXPECT_TRUE(game.StepUntil([&] { return engine::GameObject::Find(popup.window) == nullptr; }, 120));
    game.Step(10);
  }
}

TEST_F(CageHubGameRun, TheHamsterListScrollsToTheHamstersBelowItsFirstRows) {
  ASSERT_TRUE(game.TapObject("UI Root/CageButtons/CatSelectButton"));
  game.Step(40);
  engine::GameObject* list = engine::GameObject::Find("UI Root/CatSelectWindowPopup/CatDraggablePanel");
  ASSERT_NE(list, nullptr);
  engine::GameObject* low = list->FindChild("CatIcon13");
  ASSERT_NE(low, nullptr);
  EXPECT_TRUE(VisibleHubButtons(*low).empty()) << "the fifth row starts below the window";
  DragListUpFrom(*list->FindChild("CatIcon5"));
  ASSERT_EQ(VisibleHubButtons(*low).size(), 1u) << "scrolled into the window";
  EXPECT_EQ(ui::UICamera::Raycast(*app::ScreenPointOf(*low)), low);
}

// The furniture shop's bed tab holds more beds than its window shows: a drag on the rows brings
// the ones below into the window, where their buy buttons take taps.
TEST_F(CageHubGameRun, TheFurnitureShopScrollsToTheItemsBelowItsFirstRows) {
  ASSERT_TRUE(game.TapObject("UI Root/Header/FurnitureShopButton"));
  ASSERT_TRUE(game.StepUntil([] { return engine::GameObject::Find("UI Root/FurnitureShopWindow") != nullptr; }, 120));
  game.Step(40);  // the opening tween
  engine::GameObject* list = engine::GameObject::Find("UI Root/FurnitureShopWindow/ItemPanel");
  ASSERT_NE(list, nullptr);
  std::vector<ShopItem*> rows;
  for (engine::GameObject* child : list->children()) {
    ShopItem* row = child->GetComponent<ShopItem>();
    if (row != nullptr && child->activeSelf() && row->buyDiamondButton && row->buyDiamondButton->gameObject()->activeSelf())
      rows.push_back(row);
  }
  ASSERT_GT(rows.size(), 6u);
  engine::GameObject* low = rows[6]->buyDiamondButton->gameObject();
  EXPECT_TRUE(VisibleHubButtons(*low).empty()) << "the seventh row starts below the window";
  DragListUpFrom(*rows[1]->gameObject());
  ASSERT_EQ(VisibleHubButtons(*low).size(), 1u) << "scrolled into the window";
  EXPECT_EQ(ui::UICamera::Raycast(*app::ScreenPointOf(*low)), low);
}

TEST_F(CageHubGameRun, TheHeadersScreenButtonsLeadToTheAchievementsAndTheDressUpViewAndBack) {
  ASSERT_TRUE(game.TapObject("UI Root/Header/AchieveButton"));
  EXPECT_TRUE(game.StepUntil([] { return engine::GameObject::Find("UI Root/AchieveWindow") != nullptr; }, 60));
  game.Step(40);  // the opening tween
  ASSERT_TRUE(game.TapObject("UI Root/AchieveWindow/CloseButton"));
  ASSERT_TRUE(game.StepUntil([] { return engine::GameObject::Find("UI Root/AchieveWindow") == nullptr; }, 60));

  game.log.Clear();
  ASSERT_TRUE(game.TapObject("UI Root/Header/DressUpSceneButton"));
  ASSERT_TRUE(game.StepUntil([] { return CageManager::DressUpScene; }, 10));
  ASSERT_TRUE(game.RunUntilScene("Cage"));
  ASSERT_TRUE(game.RunUntilSceneSettled());
  // The dress-up view's help opens by itself on a first visit, with its first page shown.
  ASSERT_NE(engine::GameObject::Find("UI Root/DressHelpManager/Paper"), nullptr);
  EXPECT_EQ(game.log.Count(engine::LogType::Warning), 0) << game.log.Joined();
  ASSERT_TRUE(game.TapObject("UI Root/DressHelpManager/Paper/CloseButton"));
  game.Step(30);
  ASSERT_TRUE(testsupport::CloseLoginBonusBoards(game));  // the hamster bonus of the dress-up view
  ASSERT_TRUE(game.TapObject("UI Root/Header/CageSceneButton"));
  ASSERT_TRUE(game.StepUntil([] { return !CageManager::DressUpScene; }, 10));
  ASSERT_TRUE(game.RunUntilSceneSettled());
  EXPECT_NE(engine::GameObject::Find("UI Root/CageButtons/MenuButton"), nullptr);
}

}  // namespace
