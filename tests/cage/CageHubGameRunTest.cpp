// The whole game in the cage: each button of the hub, and of the popups its buttons open, is the
// one a finger on its middle reaches; an open popup keeps the hub under it from taps and closes by
// its own close button; the hamster list scrolls to the hamsters below its first rows; the header's
// screen buttons lead to their screens.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/ScreenPoint.h"
#include "cage/CageManager.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Prefs.h"
#include "engine/physics/Camera.h"
#include "engine/physics/Collider.h"
#include "tests/support/GameRun.h"
#include "tests/support/ScreenBoxes.h"
#include "tests/support/LoginBonusClose.h"
#include "shell/TouchMessage.h"
#include "shops/ShopItem.h"
#include "services/promotion/ChangeCat.h"
#include "shops/AchieveManager.h"
#include "online/RaceRankingManager.h"
#include "online/RankingManager.h"
#include "shell/MainManager.h"
#include "shell/LocalizedText.h"
#include "playerdata/DiamondShop.h"
#include "playerdata/SaveData.h"
#include "cage/CatManager.h"
#include "tests/support/WalkIn.h"
#include "ui/Button.h"
#include "ui/Panel.h"
#include "ui/Sprite.h"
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
    if (!IsBelowHubObject(hit, area))
      covered.push_back(HubObjectPath(area) + " under " + (hit ? HubObjectPath(hit) : "nothing"));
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
    ASSERT_TRUE(testsupport::EnterCageAfterWelcome(game));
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

  // Taps the close button of the leaderboards' message, which a finger on its middle reaches, and
  // the message goes.
  void CloseTheBoardsMessage(RankingManager& ranking) {
    engine::GameObject* close = ranking.messageWindow->FindChild("CloseButton");
    ASSERT_NE(close, nullptr);
    const engine::GameObject* hit = ui::UICamera::Raycast(*app::ScreenPointOf(*close));
    ASSERT_EQ(hit, close) << (hit ? HubObjectPath(hit) : "nothing");
    ASSERT_TRUE(game.TapObject(*close));
    EXPECT_FALSE(ranking.messageWindow->activeSelf());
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
      {"UI Root/GachaButton", "UI Root/GachaTest/GachaWindow/Panel"},
      {"UI Root/CollectionButton", "UI Root/CollectionAlbum/CollectionWindow/Panel"},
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

// Every button of the hub shows a picture: a sprite of its own, or one below it, names one.
TEST_F(CageHubGameRun, EveryButtonOfTheHubShowsAPicture) {
  std::vector<std::string> blank;
  for (engine::GameObject* button : VisibleHubButtons(*uiRoot)) {
    bool pictured = false;
    for (const ui::Sprite* sprite : button->GetComponentsInChildren<ui::Sprite>()) {
      pictured = pictured || (!sprite->spriteName().empty() && sprite->alpha() > 0);
    }
    if (!pictured) blank.push_back(HubObjectPath(button));
  }
  EXPECT_EQ(blank, std::vector<std::string>{});
}

// Every touch area of the cage's screens, shown or not, lies between the UI camera's near and far
// planes, where the ray of a finger reaches it.
TEST_F(CageHubGameRun, EveryTouchAreaLiesWithinTheUiCamerasTouchRange) {
  const auto* camera = uiRoot->GetComponent<engine::Camera>();
  ASSERT_NE(camera, nullptr);
  std::vector<std::string> outside;
  for (const engine::Collider* area : uiRoot->GetComponentsInChildren<engine::Collider>(true)) {
    const float z = area->transform().position().z - uiRoot->transform().position().z;
    if (z < camera->nearClipPlane || z > camera->farClipPlane) {
      outside.push_back(HubObjectPath(area->gameObject()) + " at z " + std::to_string(z));
    }
  }
  EXPECT_EQ(outside, std::vector<std::string>{});
}

// The ad slot's icon, shown when the slot is switched on, lies clear of the hub's own buttons.
TEST_F(CageHubGameRun, TheAdIconShownTakesItsOwnTapsAndLeavesTheOthersTheirs) {
  const std::vector<ChangeCat*> icons = uiRoot->GetComponentsInChildren<ChangeCat>(true);
  ASSERT_EQ(icons.size(), 1u);
  icons.front()->gameObject()->SetActive(true);  // as a switched-on slot shows it
  game.Step();
  EXPECT_EQ(CoveredHubButtons(*uiRoot), std::vector<std::string>{});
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

// The buttons a player can tap now that lie partly off the screen, each with its box.
std::vector<std::string> HubButtonsCutByTheScreen(const engine::GameObject& scope) {
  std::vector<std::string> cut;
  for (const testsupport::ScreenBox& box : testsupport::TapBoxes(scope)) {
    if (box.Inside(testsupport::WholeScreen())) continue;
    cut.push_back(box.path + " (" + std::to_string(static_cast<int>(box.left)) + ", " +
                  std::to_string(static_cast<int>(box.top)) + ", " + std::to_string(static_cast<int>(box.right)) +
                  ", " + std::to_string(static_cast<int>(box.bottom)) + ")");
  }
  return cut;
}

// The hub is placed for the 450 units its camera shows across the 640-pixel screen: every button
// of the cage, of its header and of the dress-up view lies whole on the screen.
TEST_F(CageHubGameRun, EveryButtonOfTheCageAndOfTheDressUpViewLiesWholeOnTheScreen) {
  struct LeaveTheDressUpView {
    ~LeaveTheDressUpView() { CageManager::DressUpScene = false; }
  } leave;
  EXPECT_EQ(HubButtonsCutByTheScreen(*uiRoot), std::vector<std::string>{});
  ASSERT_TRUE(game.TapObject("UI Root/Header/DressUpSceneButton"));
  ASSERT_TRUE(game.RunUntilSceneSettled());
  game.Step(40);
  if (engine::GameObject* help = engine::GameObject::Find("UI Root/DressHelpManager/Paper/CloseButton")) {
    ASSERT_TRUE(game.TapObject(*help));
    game.Step(40);
  }
  ASSERT_TRUE(testsupport::CloseLoginBonusBoards(game));
  ASSERT_TRUE(CageManager::DressUpScene);
  EXPECT_EQ(HubButtonsCutByTheScreen(*engine::GameObject::Find("UI Root")), std::vector<std::string>{});
}

// The list's title and note stand above the icons' clipped area and its buttons under it, all on
// the list's panel and on the screen.
TEST_F(CageHubGameRun, TheHamsterListsTitleNoteAndButtonsStandClearOfItsIcons) {
  ASSERT_TRUE(game.TapObject("UI Root/CageButtons/CatSelectButton"));
  game.Step(40);
  const std::string window = "UI Root/CatSelectWindowPopup/";
  std::vector<testsupport::ScreenBox> parts;
  const testsupport::ScreenBox* frame = nullptr;
  const std::vector<testsupport::ScreenBox> boxes = testsupport::ScreenBoxes();
  for (const testsupport::ScreenBox& box : boxes) {
    if (box.path == window + "Frame") frame = &box;
    for (const char* part : {"Title", "Text", "CloseButton", "SortButton", "BabyButton"}) {
      if (box.path == window + part) parts.push_back(box);
    }
  }
  ASSERT_NE(frame, nullptr);
  ASSERT_EQ(parts.size(), 5u) << "the title, the note and the three buttons show";
  const ui::Panel* icons = engine::GameObject::Find(window + "CatDraggablePanel")->GetComponent<ui::Panel>();
  const ui::ClipRegion region = icons->finalClipRegion();
  const engine::Vector2 top = app::ScreenPointOf(*icons->gameObject()).value_or(engine::Vector2{});
  const float unit = 1136.0f / 800.0f;  // the cage's UI camera: 800 units over the screen's height
  const testsupport::ScreenBox clip{"icons",
                                    top.x + (region.center.x - region.size.x / 2) * unit,
                                    1136 - top.y - (region.center.y + region.size.y / 2) * unit,
                                    top.x + (region.center.x + region.size.x / 2) * unit,
                                    1136 - top.y - (region.center.y - region.size.y / 2) * unit,
                                    0};
  const auto close = std::find_if(parts.begin(), parts.end(), [&](const testsupport::ScreenBox& part) {
    return part.path == window + "CloseButton";
  });
  ASSERT_NE(close, parts.end());
  for (const testsupport::ScreenBox& part : parts) {
    if (&part != &*close) {
      EXPECT_FALSE(part.Overlaps(*close)) << part.path << " lies under the close button";
    }
    EXPECT_FALSE(part.Overlaps(clip)) << part.path << " lies over the icons";
    EXPECT_TRUE(part.Inside(*frame, 40)) << part.path << " lies outside the list's panel";
    EXPECT_GE(part.left, 0) << part.path;
    EXPECT_LE(part.right, 640) << part.path;
  }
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
    if (row != nullptr && child->activeSelf() && row->buyDiamondButton &&
        row->buyDiamondButton->gameObject()->activeSelf())
      rows.push_back(row);
  }
  ASSERT_GT(rows.size(), 6u);
  engine::GameObject* low = rows[6]->buyDiamondButton->gameObject();
  EXPECT_TRUE(VisibleHubButtons(*low).empty()) << "the seventh row starts below the window";
  DragListUpFrom(*rows[1]->gameObject());
  ASSERT_EQ(VisibleHubButtons(*low).size(), 1u) << "scrolled into the window";
  EXPECT_EQ(ui::UICamera::Raycast(*app::ScreenPointOf(*low)), low);
}

// Eight ladders with a reward waiting and three still to reach: the waiting rewards come first,
// in ladder order, and the last of them lies below the window until a drag brings it up to be taken.
TEST_F(CageHubGameRun, TheAchievementsListWaitingRewardsFirstAndScrollsToTheLastRow) {
  using T = AchieveManager::AchieveType;
  SaveData::Data& data = *SaveData::LiveData();
  CatManager::StrokeNum = 10;
  CatManager::EatNum = 3;
  CatManager::LoveMaxNum = 1;
  data.totalLoginDay = 3;
  data.stageClearTotal = 50;
  data.stageGameOverTotal = 30;
  data.itemUseTotal = 5;
  data.level = 10;
  ASSERT_TRUE(game.TapObject("UI Root/Header/AchieveButton"));
  ASSERT_TRUE(game.StepUntil([] { return engine::GameObject::Find("UI Root/AchieveWindow") != nullptr; }, 60));
  game.Step(40);  // the opening tween
  auto* achievements = engine::FindObjectOfType<AchieveManager>();
  std::vector<T> order;
  for (const AchieveManager::Achieve& rung : achievements->achieveAllDirect) order.push_back(rung.achieveType);
  EXPECT_EQ(order, (std::vector<T>{T::Stroke, T::Eat, T::Love, T::LoginDay, T::StageClear, T::StageGameOver, T::ItemUse,
                                   T::Level, T::CatNum, T::StageNum, T::PlayTime}));
  ASSERT_GE(achievements->achieveFrameList.size(), 8u);
  AchieveBase* last = achievements->achieveFrameList[7].get();
  ASSERT_EQ(last->achieve->achieveType, T::Level);
  engine::GameObject* get = last->getButton.get();
  EXPECT_TRUE(VisibleHubButtons(*get).empty()) << "the eighth row starts below the window";
  DragListUpFrom(*achievements->achieveFrameList[1]->gameObject());
  game.Step(30);
  ASSERT_EQ(VisibleHubButtons(*get).size(), 1u) << "scrolled into the window";
  ASSERT_TRUE(game.TapObject(*get));
  EXPECT_EQ(data.levelAchieveId, 1);
  EXPECT_EQ(data.itemUseAchieveId, 0);
}

// With the server gone, the stroke board's load ends in "Network error"; its close button takes
// the message away and the board can be asked for again.
TEST_F(CageHubGameRun, AStrokeBoardsNetworkErrorClosesAndTheBoardOpensAgain) {
  auto* ranking = engine::FindObjectOfType<RankingManager>();
  ASSERT_NE(ranking, nullptr);
  game.server()->Stop();
  ASSERT_TRUE(game.TapObject("UI Root/Header/SideButtons/StrokeRankingButton"));
  ASSERT_TRUE(game.StepUntil([&] { return ranking->messageText->text() == "Network error"; }, 600));
  game.Step(40);  // the leaderboard window's opening
  ASSERT_NO_FATAL_FAILURE(CloseTheBoardsMessage(*ranking));
  // While a board loads, its filter holds the taps on the window behind the message.
  engine::GameObject* windowClose = ranking->messageWindowPanel->window->FindChild("CloseButton");
  ranking->OpenMessageWindow("Loading...", true);
  game.Step();
  EXPECT_EQ(ui::UICamera::Raycast(*app::ScreenPointOf(*windowClose)), ranking->touchFillter.get());
  ranking->CloseMessageWindow();
  game.Step();
  ASSERT_TRUE(game.TapObject(*windowClose));
  ASSERT_TRUE(game.StepUntil([&] { return !ranking->messageWindowPanel->openFlag(); }, 60));
  game.Step(40);
  ranking->messageText->SetText("");
  ASSERT_TRUE(game.TapObject("UI Root/Header/SideButtons/StrokeRankingButton"));
  EXPECT_TRUE(game.StepUntil([&] { return ranking->messageText->text() == "Network error"; }, 600))
      << "the board was asked for again";
}

// The back key over the stroke board closes the board and leaves the player in the cage; the next
// press is the cage's own way back.
TEST_F(CageHubGameRun, TheBackKeyClosesTheStrokeBoardBeforeItLeavesTheCage) {
  auto* ranking = engine::FindObjectOfType<RankingManager>();
  ASSERT_NE(ranking, nullptr);
  ASSERT_TRUE(game.TapObject("UI Root/Header/SideButtons/StrokeRankingButton"));
  ASSERT_TRUE(game.StepUntil([&] { return ranking->messageWindowPanel->openFlag(); }, 600));
  ASSERT_TRUE(game.StepUntilNetworkQuiet());
  game.Step(61);  // the key acts at most once a second
  game.Key(engine::KeyCode::Escape);
  EXPECT_TRUE(game.StepUntil([&] { return !ranking->messageWindowPanel->openFlag(); }, 60));
  ASSERT_TRUE(game.RunUntilSceneSettled());
  ASSERT_EQ(game.ActiveScene(), "Cage") << "the press that closed the board left the cage";
  const char* back = SaveData::LiveData()->cageStartFlag ? "Title" : "StageSelect000";
  game.Step(61);
  game.Key(engine::KeyCode::Escape);
  EXPECT_TRUE(game.RunUntilScene(back));
}

// On the World tab a board not loaded yet waits with "Loading..." and asks for nothing: over the
// rows of the board shown before, the message's close button takes the tap that closes it, and
// the next board can be opened.
TEST_F(CageHubGameRun, TheLoadingMessageOverABoardsRowsClosesByItsOwnButton) {
  auto* ranking = engine::FindObjectOfType<RankingManager>();
  ASSERT_NE(ranking, nullptr);
  ASSERT_TRUE(game.TapObject("UI Root/Header/SideButtons/StrokeRankingButton"));
  ASSERT_TRUE(game.StepUntil([&] { return ranking->messageWindowPanel->openFlag(); }, 600));
  game.Step(40);
  ASSERT_TRUE(game.TapObject("UI Root/RankingWindow/Panel/TabOffset/WorldTab"));
  game.Step(20);
  ASSERT_TRUE(game.TapObject("UI Root/RankingWindow/Panel/StrokeControls/EatButton"));
  game.Step(20);
  ASSERT_TRUE(ranking->messageWindow->activeSelf());
  ASSERT_EQ(ranking->messageText->text(), "Loading...");
  ASSERT_NO_FATAL_FAILURE(CloseTheBoardsMessage(*ranking));
  // The wait asked for nothing: the boards take the next open, which waits the same way.
  ASSERT_TRUE(game.TapObject("UI Root/RankingWindow/Panel/StrokeControls/PrevButton"));
  game.Step(20);
  EXPECT_TRUE(ranking->messageWindow->activeSelf()) << "the day before's board was asked for";
  CloseTheBoardsMessage(*ranking);
}

// The cage's small windows by touch: the stamina bar tells how stamina comes back, and, out of
// lives, the first time offers lives; the dress-up lock tells when dress-up opens.
TEST_F(CageHubGameRun, TheStaminaBarAndTheDressUpLockOpenTheirWindows) {
  auto* cage = engine::FindObjectOfType<CageManager>();
  ASSERT_NE(cage, nullptr);
  EXPECT_EQ(cage->rouletteButton.get(), engine::GameObject::Find("UI Root/RouletteButton"));
  ASSERT_TRUE(game.TapObject("UI Root/TrainingLevelManager/Stamina/Bar"));
  ASSERT_TRUE(game.StepUntil([&] { return cage->userTiredWindow->openFlag(); }, 10));
  EXPECT_EQ(cage->userTiredWindow->textMesh->text(), LocalizedText("307"));
  game.Step(40);
  ASSERT_TRUE(game.TapObject(*cage->userTiredWindow->gameObject()->FindChild("CloseButton")));
  ASSERT_TRUE(game.StepUntil([&] { return !cage->userTiredWindow->gameObject()->activeSelf(); }, 60));

  SaveData::LiveData()->chancePoint = 0;
  ASSERT_TRUE(game.TapObject("UI Root/TrainingLevelManager/Stamina/Bar"));
  ASSERT_TRUE(game.StepUntil([&] { return cage->userTiredMaxWindow->openFlag(); }, 10));
  EXPECT_EQ(cage->userTiredMaxWindow->textMesh->text(), LocalizedText("308"));
  game.Step(40);
  ASSERT_TRUE(game.TapObject("UI Root/UserTiredMaxWindow/BuyLifeButton"));
  EXPECT_TRUE(game.StepUntil([] { return engine::GameObject::Find("UI Root/BuyDiamondWindow") != nullptr; }, 60))
      << "the life purchase opens";
  ASSERT_TRUE(game.StepUntil([&] { return !cage->userTiredMaxWindow->gameObject()->activeSelf(); }, 60));
  ASSERT_TRUE(game.TapObject("UI Root/BuyDiamondWindow/CloseButton"));
  ASSERT_TRUE(game.StepUntil([] { return engine::GameObject::Find("UI Root/BuyDiamondWindow") == nullptr; }, 60));

  ASSERT_TRUE(cage->dressUpLock->activeInHierarchy());  // a new player below the cage level
  ASSERT_TRUE(game.TapObject("UI Root/CageButtons/DressUpButton"));
  ASSERT_TRUE(game.StepUntil([&] { return cage->dressUpWindow->openFlag(); }, 10));
  EXPECT_EQ(cage->dressUpLabel->text(), LocalizedText("640") + LocalizedText("344") +
                                            std::to_string(DiamondShop::DressUpUnlockLevel.Get()) +
                                            LocalizedText("641"));
  EXPECT_FALSE(CageManager::DressUpScene);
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

// The help book once read, and in the dress-up view the playground's help and the race's panel,
// each reached by its header button; the furniture shop's corner button opens the help book too.
TEST_F(CageHubGameRun, TheHeadersHelpRankingAndRaceButtonsOpenTheirScreens) {
  const auto opensAndCloses = [&](const char* button, const char* shown, const char* close) {
    SCOPED_TRACE(button);
    ASSERT_TRUE(game.TapObject(button));
    ASSERT_TRUE(game.StepUntil([&] { return engine::GameObject::Find(shown) != nullptr; }, 60));
    game.Step(40);
    ASSERT_TRUE(game.TapObject(close));
    ASSERT_TRUE(game.StepUntil([&] { return engine::GameObject::Find(shown) == nullptr; }, 60));
  };
  opensAndCloses("UI Root/Header/CatHelpButton", "UI Root/CatHelpManager/Paper",
                 "UI Root/CatHelpManager/Paper/CloseButton");
  ASSERT_TRUE(game.TapObject("UI Root/Header/FurnitureShopButton"));
  game.Step(40);
  opensAndCloses("UI Root/FurnitureShopWindow/HelpButton", "UI Root/CatHelpManager/Paper",
                 "UI Root/CatHelpManager/Paper/CloseButton");
  ASSERT_TRUE(game.TapObject("UI Root/FurnitureShopWindow/CloseButton"));
  game.Step(40);

  engine::Prefs::SetInt("DressHelpFlagKey", 1);  // read before: the playground's help waits for its button
  game.Step(40);
  ASSERT_TRUE(game.TapObject("UI Root/Header/DressUpSceneButton"));
  ASSERT_TRUE(game.StepUntil([] { return CageManager::DressUpScene; }, 60));
  ASSERT_TRUE(game.RunUntilScene("Cage"));
  ASSERT_TRUE(game.RunUntilSceneSettled());
  ASSERT_TRUE(testsupport::CloseLoginBonusBoards(game));  // the hamster bonus of the dress-up view
  opensAndCloses("UI Root/Header/PlaygroundHelpButton", "UI Root/DressHelpManager/Paper",
                 "UI Root/DressHelpManager/Paper/CloseButton");
  ASSERT_TRUE(game.TapObject("UI Root/Header/RaceSceneButton"));
  auto* race = engine::FindObjectOfType<RaceRankingManager>();
  ASSERT_NE(race, nullptr);
  EXPECT_TRUE(game.StepUntil([&] { return race->eventWindow->openFlag(); }, 60));
}

TEST_F(CageHubGameRun, TheSideGroupsLevelButtonOpensTheCageLevelsBoardWhichClosesByItsButton) {
  auto* ranking = engine::FindObjectOfType<RankingManager>();
  ASSERT_NE(ranking, nullptr);
  ASSERT_TRUE(game.TapObject("UI Root/Header/SideButtons/TrainingRankingButton"));
  EXPECT_TRUE(ranking->cageLevelFlag);
  EXPECT_TRUE(game.StepUntil([&] { return ranking->messageWindowPanel->openFlag(); }, 60));
  ASSERT_TRUE(game.StepUntilNetworkQuiet());
  game.Step(60);
  ASSERT_TRUE(game.TapObject("UI Root/RankingWindow/Panel/CloseButton"));
  EXPECT_TRUE(game.StepUntil([&] { return !ranking->messageWindowPanel->window->activeSelf(); }, 60));
}

// A cage that has reached level 2 is greeted by the server's cage-level notice when the cage
// opens, over whatever else the cage opens with; its button pays the notice's diamonds.
TEST(CageLevelNoticeGameRun, TheServersCageLevelNoticeShowsWhenTheCageOpens) {
  testsupport::GameRun game;
  ASSERT_TRUE(game.Start());
  ASSERT_TRUE(game.RunUntilScene("Title"));
  ASSERT_TRUE(game.StepUntilNetworkQuiet());
  SaveData::LiveData()->trainingExp = 100000;
  ASSERT_TRUE(game.EnterFromTitle("Cage"));
  MainManager* main = MainManager::instance.get();
  ASSERT_NE(main, nullptr);
  ASSERT_TRUE(game.StepUntil([&] { return main->informationDialog->openFlag(); }, 600));
  EXPECT_EQ(main->informationDialogTitle->text(), "ケージレベルアップ！");
  const int32_t diamonds = SaveData::LiveData()->diamondPoint;
  game.Step(40);
  ASSERT_TRUE(game.TapObject(*main->informationDialogPositiveObject));
  EXPECT_EQ(SaveData::LiveData()->diamondPoint, diamonds + 3);
}

}  // namespace
