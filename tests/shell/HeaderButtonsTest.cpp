// The header bar's buttons: what the first frame shows, the level gate, the furniture shop's
// alternating help, hiding part of the bar, event windows opened on arrival and the back key, and
// the difficult world's ring.

#include <gtest/gtest.h>

#include "cage/CageManager.h"
#include "cage/VisitManager.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Prefs.h"
#include "map/NoLifeWindow.h"
#include "map/StageSelectManager.h"
#include "map/WorldManager.h"
#include "online/FingerPrefs.h"
#include "online/WeeklyEventRankingManager.h"
#include "playerdata/DiamondShop.h"
#include "shell/AndroidBackButtonCustom.h"
#include "shell/Header.h"
#include "shell/LocalizationCustom.h"
#include "shell/ScenePrefab.h"
#include "tests/shell/HubFixture.h"
#include "tests/support/UiScreen.h"

namespace {

using shelltest::HubTest;
using testsupport::UiScreen;


// Turns on the four switches for the event and difficult-world buttons, so that a button still
// hidden in a test is hidden by the player's progress or the scene and not by its switch.
void SwitchEverythingOn() {
  DiamondShop::EventButtonActive = true;
  DiamondShop::WeeklyEventButtonActive = true;
  DiamondShop::BattleEventButtonActive = true;
  DiamondShop::DifficultStageButtonActive = true;
}

TEST_F(HubTest, ANewPlayerOnTheMapSeesOnlyTheBasics) {
  SwitchEverythingOn();
  Header& bar = LoadHub("StageSelect000");
  // The list holds pointers to the bar's own members, hence the double dereference; the streamed
  // name tells which button failed.
  for (const auto* object : {&bar.sceneMoveButton, &bar.furnitureShopButton, &bar.eventButton, &bar.weeklyEventButton,
                             &bar.battleEventButton, &bar.achieveButton, &bar.difficultButton}) {
    EXPECT_FALSE((*object)->activeSelf()) << (*object)->name();
  }
  EXPECT_FALSE(bar.circleRotation->gameObject()->activeSelf());
  EXPECT_TRUE(bar.fingerSprite->activeSelf());  // no name entered yet
}

TEST_F(HubTest, ANewPlayerStartingInTheCageGetsTheCageButtons) {
  SwitchEverythingOn();
  // Both flags have to be set before LoadHub, because the bar is checked as its first frames leave
  // it.
  data().cageStartFlag = true;
  CageManager::SetCatTutorialFlag(true);
  Header& bar = LoadHub("Cage");
  EXPECT_TRUE(bar.sceneMoveButton->activeSelf());
  EXPECT_TRUE(bar.furnitureShopButton->activeSelf());
  EXPECT_TRUE(bar.achieveButton->activeSelf());
  EXPECT_TRUE(bar.catHousePanel->activeSelf());
  EXPECT_FALSE(bar.eventButton->activeSelf());  // events live on the map
  EXPECT_FALSE(bar.difficultButton->activeSelf());
  EXPECT_FALSE(bar.lifePointBuyButton->gameObject()->activeSelf());
  // The scene move leads to the map, and says so to analytics.
  EXPECT_EQ(bar.SceneMoveButtonMessage->nextSceneName, "StageSelect000");
  EXPECT_EQ(bar.sceneMoveAnalyticsButton->label, "Cage_StageSelect");
  EXPECT_TRUE(bar.sceneMoveButtonSprite->activeSelf());
  EXPECT_FALSE(bar.sceneMoveHouseButtonSprite->activeSelf());
}

TEST_F(HubTest, APlayerWhoHasPlayedSeesTheMapButtonsTheServerSwitchesOn) {
  // Two stage entries are enough to count as having played. The event and battle switches stay
  // off, which shows that progress alone does not bring those two buttons up.
  data().stageStars = {3, 2};
  DiamondShop::WeeklyEventButtonActive = true;
  DiamondShop::DifficultStageButtonActive = true;
  Header& bar = LoadHub("StageSelect000");
  EXPECT_TRUE(bar.circleRotation->gameObject()->activeSelf());
  EXPECT_TRUE(bar.weeklyEventButton->activeSelf());
  EXPECT_TRUE(bar.difficultButton->activeSelf());
  EXPECT_FALSE(bar.eventButton->activeSelf());
  EXPECT_FALSE(bar.battleEventButton->activeSelf());
  EXPECT_EQ(bar.SceneMoveButtonMessage->nextSceneName, "Cage");
  EXPECT_EQ(bar.sceneMoveAnalyticsButton->label, "StageSelect_Cage");
  // A new player at level 10 or below sees the difficult world locked.
  EXPECT_TRUE(bar.difficultButtonLevelLockSprite->activeSelf());
  // The expected sprite name itself comes from the localization table, so the check holds in
  // whichever language is current.
  EXPECT_EQ(bar.difficultButtonSprite->spriteName(),
            LocalizationCustom::Get("Sprite2", LocalizationCustom::LocalizeType::Button));
  EXPECT_EQ(bar.difficultBaloonLabel->text(), LocalizationCustom::Get("342", LocalizationCustom::LocalizeType::Normal));
}

TEST_F(HubTest, TheLevelGateRefusesNewPlayersBelowItsLevelWithItsMessage) {
  Header& bar = LoadHub("StageSelect000");
  struct Case {
    int32_t newUser;
    int32_t level;
    bool pass;
  };
  // The gate is 3: a new user at level 2 is refused and at exactly 3 passes, so the bound is
  // inclusive. With newUser 0 even level 1 passes, because the gate applies to new users alone.
  const Case cases[] = {{1, 2, false}, {1, 3, true}, {1, 9, true}, {0, 1, true}};
  for (const Case& c : cases) {
    data().newUser = c.newUser;
    data().level = c.level;
    // The second argument, false, keeps the shortage window shut on a refusal; the check after the
    // loop relies on it.
    EXPECT_EQ(Header::CheckLevel(3, false), c.pass) << c.newUser << "/" << c.level;
  }
  EXPECT_FALSE(bar.levelShortageWindow->openFlag());  // refused silently

  data().newUser = 1;
  data().level = 2;
  // The message reaches the handler by name and carries the level as text, so renaming the method
  // or changing its string form would break this path without a compile error. Unlike the silent
  // call, it opens the window.
  bar.gameObject()->SendMessage("CheckLevel", std::string("3"));  // a gated button's text form
  EXPECT_TRUE(bar.levelShortageWindow->openFlag());
  const std::string expected = LocalizationCustom::Get("340", LocalizationCustom::LocalizeType::Normal) + "3\n" +
                               LocalizationCustom::Get("341", LocalizationCustom::LocalizeType::Normal);
  EXPECT_EQ(bar.levelShortageWindow->text(), expected);
  // Guards the comparison above: if the lookup merely returned its key, both sides could agree on
  // \"340\" and prove nothing about the text.
  EXPECT_NE(LocalizationCustom::Get("340", LocalizationCustom::LocalizeType::Normal), "340");
}

TEST_F(HubTest, TheFurnitureShopAlternatesHelpAndOfferWallWhenTheWallIsOn) {
  MessageWindow* shop = nullptr;
  engine::GameObject* help = nullptr;
  engine::GameObject* wall = nullptr;
  // With the wall's place switched on, the two objects take turns; the flag is set before loading
  // so that it holds from the first frame.
  DiamondShop::TapjoyAndCARewardList[static_cast<size_t>(DiamondShop::TapjoyPlace::FurnitureShop)].show = true;
  data().cageStartFlag = true;
  // The extra builder runs after the header exists, so it can hang the shop window and its two
  // children on it.
  Header& bar = LoadHub("Cage", [&](engine::GameObject& root) {
    shop = shell::MakePopup("FurnitureShop", &root, {}, "", 0, 0);
    help = engine::GameObject::Create("Help", shop->window.get());
    wall = engine::GameObject::Create("Wall", shop->window.get());
    header->furnitureShopWindow = shop;
    header->furnitureHelpObject = help;
    header->furnitureShopTapJoyObject = wall;
  });
  ASSERT_TRUE(bar.furnitureShopButton->activeSelf());
  // Three openings show that the turn comes round again: help, wall, help. Exactly one of the two
  // objects is shown each time.
  const bool expectedHelp[] = {true, false, true};
  for (bool helpShown : expectedHelp) {
    UiScreen::Tap({120, 70});  // the furniture-shop button
    EXPECT_TRUE(shop->openFlag());
    EXPECT_EQ(help->activeSelf(), helpShown);
    EXPECT_EQ(wall->activeSelf(), !helpShown);
    shop->Close();
    // Gives the closing window 40 frames to finish before the next tap, so that the next round
    // starts from a closed window.
    Step(40);
  }
}

TEST_F(HubTest, HidingPartOfTheBarIsStoredAndVisitsHideTheWholeBar) {
  data().cageStartFlag = true;
  Header& bar = LoadHub("Cage");
  ASSERT_FALSE(bar.hideHeaderObjectList.empty());
  const engine::GameObject* hideable = bar.hideHeaderObjectList.front().get();
  EXPECT_TRUE(hideable->activeSelf());
  UiScreen::Tap({40, 480});  // the hide button
  EXPECT_TRUE(Header::HideHeaderFlag());
  // The stored integer must follow the flag, since the choice has to outlive the scene.
  EXPECT_EQ(engine::Prefs::GetInt("HideHeaderFlagKey"), 1);
  EXPECT_FALSE(hideable->activeSelf());
  UiScreen::Tap({40, 480});
  EXPECT_FALSE(Header::HideHeaderFlag());
  EXPECT_TRUE(hideable->activeSelf());

  Header::SetHideHeaderFlag(true);  // read again at the next cage load
  // Loading builds a new bar, so the check goes through its own list; hideable belongs to the
  // earlier bar and must not be read from here on.
  Header& again = LoadHub("Cage");
  EXPECT_FALSE(again.hideHeaderObjectList.front()->activeSelf());
  // Visit mode hides the bar's root object itself, whatever the stored hide flag says about its
  // parts.
  VisitManager::VisitMode = true;
  Header& visiting = LoadHub("Cage");
  EXPECT_FALSE(visiting.gameObject()->activeSelf());
}

// Adds to the map scene a weekly event manager with its two windows and an out-of-lives window,
// all wired to the header. The weekly pointer is null until LoadMap has run, and the statics a
// test needs at arrival must be set before that call.
class HubEventTest : public HubTest {
 protected:
  void LoadMap(bool noLifeShown = false) {
    LoadHub("StageSelect000", [&](engine::GameObject& root) {
      auto* managerObject = engine::GameObject::Create("WeeklyEvent", &root);
      weekly = managerObject->AddComponent<WeeklyEventRankingManager>();
      weekly->SetEnabled(false);  // the window's own event check is not what these tests look at
      weekly->eventWindow = shell::MakePopup("EventWindow", managerObject, {}, "", 0, 0);
      weekly->rankingWindow = shell::MakePopup("RankingWindow", managerObject, {}, "", 0, 0);
      // Stands for the event's information having arrived; without it the bar refuses to open the
      // window, as one test below checks by clearing it.
      weekly->eventButtonCollider = true;
      header->weeklyEventRankingManager = weekly;
      auto* noLife = engine::GameObject::Create("NoLife", &root)->AddComponent<NoLifeWindow>();
      noLife->noLifeWindow = shell::MakePopup("NoLifeWindow", noLife->gameObject(), {}, "", 0, 0);
      // The popup's inner window is switched directly, so it already counts as shown on the first
      // frame, without an opening motion.
      noLife->noLifeWindow->window->SetActive(noLifeShown);
      header->noLifeWindow = noLife;
    });
  }
  WeeklyEventRankingManager* weekly = nullptr;
};

TEST_F(HubEventTest, AStartOpenRequestWaitsForItsEventThenOpensTheWindowOnce) {
  Header::WeeklyEventWindowStartOpen = true;
  // Sets the finger hint beforehand so that its clearing can be seen once the window opens.
  FingerPrefs::SetFingerPrefsKey(static_cast<int32_t>(FingerPrefs::FingerType::WeeklyEvent));
  LoadMap();
  // The request must survive frames without an event id; dropping it early would lose the window
  // when the id arrives late.
  Step(3);
  EXPECT_TRUE(Header::WeeklyEventWindowStartOpen);  // no event id yet
  EXPECT_FALSE(weekly->eventWindow->openFlag());

  WeeklyEventRankingManager::EventId = 12;
  Step();
  EXPECT_FALSE(Header::WeeklyEventWindowStartOpen);
  EXPECT_TRUE(weekly->eventWindow->openFlag());
  // Opening marks the map as occupied, the same flag that makes OpenWeeklyEventWindow refuse while
  // another window is up.
  EXPECT_TRUE(StageSelectManager::ReadyActive);
  EXPECT_FALSE(FingerPrefs::GetFingerPrefsKey(FingerPrefs::FingerType::WeeklyEvent));
}

TEST_F(HubEventTest, AStartOpenRequestMeetingTheOutOfLivesWindowIsDropped) {
  Header::WeeklyEventWindowStartOpen = true;
  // The event id is already there, so the out-of-lives window is the one thing left that can stop
  // the opening. The request is cleared rather than kept for later.
  WeeklyEventRankingManager::EventId = 12;
  LoadMap(true);
  EXPECT_FALSE(Header::WeeklyEventWindowStartOpen);
  EXPECT_FALSE(weekly->eventWindow->openFlag());
}

TEST_F(HubEventTest, WindowsOpenOnlyWithTheirInformationAndNoMapWindowOpen) {
  LoadMap();
  // Blocks one condition at a time and ends with both met, so each refusal has a single cause. No
  // event id is set here; a direct call does not wait for one.
  weekly->eventButtonCollider = false;
  header->OpenWeeklyEventWindow();
  EXPECT_FALSE(weekly->eventWindow->openFlag());
  weekly->eventButtonCollider = true;
  StageSelectManager::ReadyActive = true;
  header->OpenWeeklyEventWindow();
  EXPECT_FALSE(weekly->eventWindow->openFlag());
  StageSelectManager::ReadyActive = false;
  header->OpenWeeklyEventWindow();
  EXPECT_TRUE(weekly->eventWindow->openFlag());
}

TEST_F(HubEventTest, TheBackKeyClosesAnOpenRankingAndStaysInTheScene) {
  LoadMap();
  weekly->rankingWindow->Open();
  // Lets the opening finish; by then the flag that tells the back key about the ranking must be
  // up.
  Step(40);
  EXPECT_TRUE(AndroidBackButtonCustom::WeeklyEventRankingFlag);
  engine::Input::QueueKeyDown(engine::KeyCode::Escape);
  Step();
  // The key is released so that the press does not carry over into the 40 frames that follow.
  engine::Input::QueueKeyUp(engine::KeyCode::Escape);
  EXPECT_FALSE(weekly->rankingWindow->openFlag());
  // The window counts as closed at once, but its back-key flag is checked only after the closing
  // has had time to end.
  Step(40);
  EXPECT_FALSE(AndroidBackButtonCustom::WeeklyEventRankingFlag);
}

TEST_F(HubTest, TheDifficultWorldRingOffersOnlyTheWayBack) {
  data().stageStars = {3};
  DiamondShop::DifficultStageButtonActive = true;
  // The free offer is on, so the hidden free badge below is due to the difficult mode and not to a
  // missing offer.
  DiamondShop::DifficultStageFree = true;
  WorldManager::worldMode = WorldManager::Mode::Difficult;
  FingerPrefs::SetFingerPrefsKey(static_cast<int32_t>(FingerPrefs::FingerType::Difficlt));
  Header& bar = LoadHub("StageSelect000");
  EXPECT_TRUE(bar.circleRotation->onlyMode);
  // With onlyMode set the ring is limited to the entry at index 1, which leaves the player a way
  // back to the normal world.
  EXPECT_EQ(bar.circleRotation->onlyIndex, 1);
  EXPECT_FALSE(bar.difficultBaloon->activeSelf());
  EXPECT_FALSE(bar.difficultFree->activeSelf());
  EXPECT_EQ(bar.difficultButtonSprite->spriteName(),
            LocalizationCustom::Get("Sprite12", LocalizationCustom::LocalizeType::Button));

  // Called from the difficult world it switches back to normal. The mode being left is kept in
  // prevWorldMode, and the finger hint set above is cleared.
  bar.SetDifficultWorld();
  EXPECT_EQ(WorldManager::worldMode, WorldManager::Mode::Normal);
  EXPECT_EQ(WorldManager::prevWorldMode, WorldManager::Mode::Difficult);
  EXPECT_FALSE(FingerPrefs::GetFingerPrefsKey(FingerPrefs::FingerType::Difficlt));
}

TEST_F(HubTest, AButtonWithoutItsScreenLogsAndDoesNothing) {
  data().cageStartFlag = true;
  Header& bar = LoadHub("Cage");
  // LoadHub gets no extra builder here, so these windows are not in the scene. Each call must
  // return after logging instead of using a null window.
  bar.OpenShopWindow();
  bar.OpenDressUpWindow();
  bar.OpenDiamondShopWindow();
  bar.OpenRaceWindow();
  bar.PlaySpecialAd("x");
  EXPECT_TRUE(log.Contains("Header: the item shop is not in this scene"));
  EXPECT_TRUE(log.Contains("Header: the race window is not in this scene"));
  EXPECT_TRUE(log.Contains("PlaySpecialAd"));
}

}  // namespace
