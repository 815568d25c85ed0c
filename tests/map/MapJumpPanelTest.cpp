// The map's page-jump panel in the whole game, by touch: a drag of the map pops up its toggle, the
// toggle slides the panel in, a drag scrolls its list to the far end, the page button there glides
// the map to its page; the toggle again and the filter close it, and a closed panel takes no taps.

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "app/ScreenPoint.h"
#include "engine/World.h"
#include "map/MoveMap.h"
#include "map/StageMapManager.h"
#include "map/WorldManager.h"
#include "puzzle/stages/DifficultStageData.h"
#include "playerdata/SaveData.h"
#include "tests/support/GameRun.h"
#include "tests/support/LoginBonusClose.h"
#include "ui/Panel.h"
#include "ui/events/UICamera.h"

namespace {

constexpr int32_t kPlayedStages = 300;  // pages 1 to 14 are open

StageMapManager* Map() { return engine::FindObjectOfType<StageMapManager>(); }
MoveMap& JumpPanel() { return *Map()->moveMap; }

// The page buttons the panel built (the template aside), by page number.
std::vector<MoveMapButton*> PageButtons() {
  std::vector<MoveMapButton*> pages;
  for (MoveMapButton* button : engine::FindObjectsOfType<MoveMapButton>(true)) {
    if (!button->gameObject()->activeSelf()) continue;
    if (pages.size() < static_cast<size_t>(button->mapNum)) pages.resize(static_cast<size_t>(button->mapNum));
    pages[static_cast<size_t>(button->mapNum - 1)] = button;
  }
  return pages;
}

// Whether a tap at the button's centre would reach it: on the screen, not clipped away, on top.
bool TakesTheTap(const MoveMapButton& button) {
  const auto at = app::ScreenPointOf(*button.gameObject());
  return at && at->x >= 0 && at->x <= 640 && at->y >= 0 && at->y <= 1136 &&
         ui::UICamera::Raycast(*at) == button.gameObject();
}

// Shown: the panel has slid in. Closed: it is gone with the filter it stands on.
bool PanelSettled(testsupport::GameRun& game, bool shown) {
  return game.StepUntil(
      [&] {
        const ui::PositionTween& slide = *JumpPanel().tweenPosition;
        if (!shown) return !JumpPanel().disp && !JumpPanel().filter->gameObject()->activeSelf();
        return JumpPanel().disp && !slide.enabled() && slide.transform().localPosition().x == slide.to.x;
      },
      120);
}

// A drag of the map (back the other way where the map ends), then a tap on the toggle it popped up.
void OpenByTouch(testsupport::GameRun& game) {
  const engine::Transform& camera = Map()->bgCamera->transform();
  for (const float towards : {620.0f, 380.0f}) {
    const float before = camera.localPosition().y;
    game.session().inputs().Drag(game.session().frame() + 1, {200, 500}, {200, towards}, 8);
    game.Step(10);
    if (camera.localPosition().y != before) break;
  }
  ASSERT_TRUE(game.StepUntil([] { return JumpPanel().tweenScale->transform().localScale().x == 1; }, 60));
  ASSERT_TRUE(game.TapObject("MapJumpRoot/JumpToggle"));
  ASSERT_TRUE(PanelSettled(game, true));
}

// Opens the panel by touch, drags its list up until the far end's button (page 1) shows, every
// page's button taking taps on the way, and taps page 1: the map glides to it and the panel closes.
void ReachEveryPageAndGlideToTheFirst(testsupport::GameRun& game, const std::vector<MoveMapButton*>& pages) {
  OpenByTouch(game);
  EXPECT_TRUE(TakesTheTap(*pages.back())) << "the last page's button stands on top of the list";
  EXPECT_FALSE(TakesTheTap(*pages.front())) << "more pages than the list shows";
  std::set<int32_t> reached;
  auto seen = [&] {
    for (const MoveMapButton* page : pages) {
      if (TakesTheTap(*page)) reached.insert(page->mapNum);
    }
  };
  seen();
  for (int drag = 0; drag < 10 && !TakesTheTap(*pages.front()); ++drag) {
    const auto at = app::ScreenPointOf(*pages.back()->gameObject()->parent());
    ASSERT_TRUE(at);
    game.session().inputs().Drag(game.session().frame() + 1, {at->x, 400}, {at->x, 800}, 10);
    game.Step(40);
    seen();
  }
  EXPECT_EQ(reached.size(), pages.size()) << "every page's button came to take taps";
  ASSERT_TRUE(TakesTheTap(*pages.front()));
  const engine::Transform& camera = Map()->bgCamera->transform();
  ASSERT_TRUE(game.TapObject(*pages.front()->gameObject()));
  ASSERT_TRUE(game.StepUntil([] { return !JumpPanel().move; }, 600));
  EXPECT_EQ(camera.localPosition().y, 0) << "the map stands on page 1";
  ASSERT_TRUE(PanelSettled(game, false));
  for (const MoveMapButton* page : pages) EXPECT_FALSE(TakesTheTap(*page)) << "closed, page " << page->mapNum;
}

TEST(MapJumpPanel, OpensByTouchScrollsToItsFarEndGlidesThereAndClosesByTheToggleAndTheFilter) {
  testsupport::GameRun game;
  ASSERT_TRUE(game.Start());
  ASSERT_TRUE(game.RunUntilScene("Title"));
  ASSERT_TRUE(game.RunUntilSceneSettled());
  SaveData::instance->data.stageStars.assign(kPlayedStages, 3);
  ASSERT_TRUE(game.EnterFromTitle("StageSelect000")) << game.ActiveScene();
  ASSERT_TRUE(testsupport::CloseLoginBonusBoards(game));
  ASSERT_TRUE(game.StepUntil([] { return Map() && Map()->moveMap && Map()->limitStageNo > 0; }));
  const std::vector<MoveMapButton*> pages = PageButtons();
  ASSERT_EQ(pages.size(), static_cast<size_t>(kPlayedStages / StageMapManager::NormalStageNum + 2));
  ASSERT_GT(Map()->bgCamera->transform().localPosition().y, 10 * StageMapManager::PageHeight)
      << "the map opens on the last pages";
  for (const MoveMapButton* page : pages) EXPECT_FALSE(TakesTheTap(*page)) << "closed, page " << page->mapNum;
  ReachEveryPageAndGlideToTheFirst(game, pages);

  OpenByTouch(game);
  ASSERT_TRUE(game.TapObject("MapJumpRoot/JumpToggle"));
  ASSERT_TRUE(PanelSettled(game, false)) << "the toggle closes the panel again";

  OpenByTouch(game);
  const engine::Vector2 onTheMap{200, 568};
  EXPECT_EQ(ui::UICamera::Raycast(onTheMap), JumpPanel().filter->gameObject()) << "the filter covers the map";
  game.Tap(onTheMap);
  ASSERT_TRUE(PanelSettled(game, false)) << "a tap on the filter closes the panel";

  // The difficult world's panel: a page for each 21 stages of its table.
  ASSERT_TRUE(game.TapObject("UI Root/DifficultWorldButton"));
  ASSERT_TRUE(game.StepUntil([] {
    return WorldManager::worldMode == WorldManager::Mode::Difficult && Map() && Map()->moveMap &&
           PageButtons().size() > 1;
  }));
  ASSERT_TRUE(game.RunUntilSceneSettled());
  const std::vector<MoveMapButton*> difficult = PageButtons();
  EXPECT_EQ(difficult.size(),
            static_cast<size_t>((DifficultStageData::stageTotal() - 1) / StageMapManager::DifficultStageNum + 1));
  ReachEveryPageAndGlideToTheFirst(game, difficult);
}

}  // namespace
