/*
 * Works the loaded map scene as a player would, by taps, and checks which button, window or
 * booster answers. Every test opens the map first; one that needs another player state writes it
 * into the save and, where the scene must start from it, loads the map again. Windows open and
 * close over several frames, so the tests wait for them before the next tap. The world mode, the
 * event request and the list of start blocks are static and outlive a scene, which makes the order
 * of setting them and loading matter.
 */
#include <gtest/gtest.h>

#include "engine/Input.h"
#include "engine/SceneManager.h"
#include "engine/physics/BoxCollider.h"
#include "cage/CageManager.h"
#include "map/NoLifeWindow.h"
#include "online/InviteManager.h"
#include "playerdata/DiamondShop.h"
#include "online/WeeklyEventRankingManager.h"
#include "shell/CircleRotation.h"
#include "shell/Header.h"
#include "shell/ScenePrefab.h"
#include "shell/SceneManager2.h"
#include "map/StageIcon.h"
#include "map/WorldManager.h"
#include "puzzle/board/BlockManager.h"
#include "shell/ButtonTapAnimation.h"
#include "shell/TouchParticle.h"
#include "tween/Tween.h"
#include "tests/map/MapSceneFixture.h"

namespace {

using maptest::MapSceneTest;

TEST_F(MapSceneTest, ANewPlayerArrivesOnStageOneWithTheFirstPagesBuilt) {
  OpenMap();
  EXPECT_EQ(WorldManager::GetStageNumber(), 1);
  EXPECT_EQ(WorldManager::GetWorldNumber(), 0);
  EXPECT_FALSE(select().prevWorldButton->activeSelf());
  EXPECT_FALSE(select().nextWorldButton->activeSelf());
  // The expected limit comes from the same function and the table's own total, so it follows the
  // stage table in use.
  EXPECT_EQ(map().limitStageNo, StageMapManager::LimitStageNo(0, StageData::stageTotal()));
  ASSERT_NE(Icon(1), nullptr);
  EXPECT_EQ(select().targetStageIcon.get(), Icon(1));
  EXPECT_TRUE(Icon(1)->unlockFlag());
  ASSERT_NE(Icon(2), nullptr);
  EXPECT_FALSE(Icon(2)->unlockFlag());
  EXPECT_EQ(map().stageIconParentList[0]->gameObject()->name(), "Stage 1");
  // With nothing played the limit is 1, so slot 1 must be filled and slots 2 to 15 must be null.
  for (int32_t design = 1; design < 16; ++design) {
    // Only the pages up to the highest one shown are built.
    EXPECT_EQ(map().stageIconParentList[static_cast<size_t>(design)] != nullptr, design <= map().limitStageNo)
        << design;
  }
  EXPECT_TRUE(map().fingerList[0]->activeSelf());
  EXPECT_FALSE(map().fingerList[1]->activeSelf());
}

TEST_F(MapSceneTest, ATouchOnTheMapSparklesUnderTheFingerUntilItsEffectsEnd) {
  OpenMap();
  std::vector<TouchParticle*> found = engine::FindObjectsOfType<TouchParticle>(true);
  ASSERT_EQ(found.size(), 1u);
  TouchParticle& sparkles = *found.front();
  ASSERT_EQ(sparkles.particleList.size(), static_cast<size_t>(TouchParticle::ParticleMax));
  EXPECT_FALSE(sparkles.activeFalse->activeSelf());

  engine::Touch finger;
  finger.position = {380, 150};
  finger.phase = engine::TouchPhase::Began;
  // The touch is fed as Began and later Ended, not as a finished tap, so that the effect can be
  // examined while the finger is still down.
  engine::Input::QueueTouches({finger});
  Step();
  EXPECT_TRUE(sparkles.activeFalse->activeSelf());
  EXPECT_TRUE(sparkles.particle->isPlaying());
  // The effect must stand where its own touch camera puts the screen point, whatever the other
  // cameras would make of it.
  EXPECT_EQ(sparkles.move->transform().position(), sparkles.touchCamera->ScreenToWorldPoint({380, 150, 0}));

  finger.phase = engine::TouchPhase::Ended;
  engine::Input::QueueTouches({finger});
  Step();
  // Lifting the finger does not hide the effect at once, so its end is waited for.
  EXPECT_TRUE(StepUntil([&] { return !sparkles.activeFalse->activeSelf(); }, 120));
}

TEST_F(MapSceneTest, AHeaderButtonPlaysItsPressAnimationAndThenItsReleaseAnimationOnATap) {
  OpenMap();
  engine::GameObject* gear = engine::GameObject::Find("SettingButton");
  ASSERT_NE(gear, nullptr);
  auto* animation = gear->GetComponent<ButtonTapAnimation>();
  ASSERT_NE(animation, nullptr);
  EXPECT_EQ(animation->anim->runtimeAnimatorController(), nullptr);  // nothing plays at rest
  TapOnUi(*gear);
  // The controller is missing until the first press, so finding one shows that the press arrived.
  ASSERT_NE(animation->anim->runtimeAnimatorController(), nullptr);
  EXPECT_EQ(animation->anim->runtimeAnimatorController()->name(), "ButtonTapAnimation");
  EXPECT_FALSE(animation->tapEnable);  // the release followed the press
}

// A map window takes the taps beside its buttons: the bar's shop button beside the ready window
// opens nothing, and the window stays.
TEST_F(MapSceneTest, ATapBesideAMapWindowReachesNothingBehindIt) {
  OpenMap();
  save->data.chancePoint = 5;
  TapStage(1);
  TapOnUi(*engine::GameObject::Find("UI Root/Header/ShopButton"));
  // A window opened by mistake would need some frames to show, so the check that nothing opened
  // comes after a pause.
  Step(30);
  EXPECT_FALSE(Header::instance->shopWindow->openFlag());
  EXPECT_TRUE(ReadyWindowOpen());
}

// The out-of-lives window keeps the weekly event's window a stage asked for from opening over it:
// the request is dropped.
TEST_F(MapSceneTest, AnEventWindowAskedForOverTheOutOfLivesWindowIsDropped) {
  OpenMap();
  Header& header = *Header::instance;
  // Opening the map's window can hold back the header's event window only if both refer to the
  // same object.
  ASSERT_EQ(header.noLifeWindow.get(), select().noLifeWindow.get());
  select().noLifeWindow->noLifeWindow->Open();
  ASSERT_TRUE(StepUntil([&] { return select().noLifeWindow->Shown(); }, 60));
  // The request is raised after the out-of-lives window is shown, since that order is the case
  // under test.
  WeeklyEventRankingManager::EventId = 7;
  Header::WeeklyEventWindowStartOpen = true;
  Step(2);
  // Both checks are needed: a request that stayed set could still open the event window once the
  // other one closes.
  EXPECT_FALSE(Header::WeeklyEventWindowStartOpen);
  EXPECT_FALSE(header.weeklyEventRankingManager->eventWindow->openFlag());
}

// In the event world the bar's back button leads back to the world played before.
TEST_F(MapSceneTest, TheEventMapsBackButtonReturnsToTheNormalMap) {
  OpenMap();
  WorldManager::SetWorld(WorldManager::Mode::Event1);
  // The scene keeps its name from one world to the next, so the name alone would match too early.
  // The visible back button and the empty nextSceneName show that the event map is the one
  // standing.
  ASSERT_TRUE(StepUntil(
      [] {
        return engine::SceneManager::GetActiveScene().name == "StageSelect000" && Header::instance &&
               Header::instance->eventMapBackButton->activeInHierarchy() &&
               SceneManager2::instance->nextSceneName.empty();
      },
      300));
  Step(30);
  TapOnUi(*Header::instance->eventMapBackButton);
  ASSERT_TRUE(StepUntil([] { return WorldManager::worldMode == WorldManager::Mode::Normal; }, 300));
}

// The hub view's rectangle a map button covers, in the UI root's units.
struct MapHubRect {
  float left, bottom, right, top;
  // The edges count as inside, so a centre lying exactly on another button's border is taken as
  // covered.
  bool Holds(engine::Vector2 p) const { return left <= p.x && p.x <= right && bottom <= p.y && p.y <= top; }
  engine::Vector2 Centre() const { return {(left + right) / 2, (bottom + top) / 2}; }
};

// Takes two opposite corners of the collider from the button's space through world space into the
// root's. A size of 100 by 60 gives the corners (-50, -30) and (50, 30) before scaling. This
// describes the button only while it stands upright with its collider centred on it, as the lower
// corner is taken for left and bottom.
MapHubRect MapButtonRect(const engine::GameObject& root, const engine::GameObject& button) {
  const engine::Vector3 half = button.GetComponent<engine::BoxCollider>()->size * 0.5f;
  const engine::Vector3 low = root.transform().InverseTransformPoint(button.transform().TransformPoint(-half));
  const engine::Vector3 high = root.transform().InverseTransformPoint(button.transform().TransformPoint(half));
  return {low.x, low.y, high.x, high.y};
}

// Turned any way, the ring's three buttons lie within the hub view, and a tap at the centre of each
// of them and of each button beside the ring reaches only that one.
TEST_F(MapSceneTest, TheRingTurnedAnyWayLiesWithinTheViewAndClearOfTheButtonsBesideIt) {
  OpenMap();
  const engine::GameObject& root = *engine::GameObject::Find("UI Root");
  Header& header = *Header::instance;
  CircleRotation& ring = *header.circleRotation;
  // The ring and its three buttons are switched on by hand, so they are measured whether or not
  // their events are running.
  ring.gameObject()->SetActive(true);
  const std::vector<engine::GameObject*> items = {header.weeklyEventButton.get(), header.difficultButton.get(),
                                                  header.battleEventButton.get()};
  for (engine::GameObject* item : items) item->SetActive(true);
  ring.drag = true;  // held where it is put
  constexpr int kTurns = 36;
  for (int turn = 0; turn < kTurns; ++turn) {
    SCOPED_TRACE("turn " + std::to_string(turn));
    // One turn is 360 / 36 = 10 degrees, so turn 9 stands a quarter of the way round.
    ring.angle = -CircleRotation::TwoPI * static_cast<float>(turn) / kTurns;
    // Called directly to place the buttons for the new angle without stepping the rest of the
    // scene.
    ring.Update();
    for (engine::GameObject* item : items) {
      const MapHubRect box = MapButtonRect(root, *item);
      // Positions are measured from the root's middle, so the view reaches half its width to
      // either side.
      EXPECT_GE(box.left, -shell::kHubUiWidth / 2.0f) << item->name();
      EXPECT_LE(box.right, shell::kHubUiWidth / 2.0f) << item->name();
      for (const char* beside : {"SaleButton", "Header/SettingButton", "Header/EventButton"}) {
        const MapHubRect other = MapButtonRect(root, *root.FindChild(beside));
        // Rectangles may overlap at their rims. What matters is that neither centre lies in the
        // other button, so a tap aimed at the middle has one taker.
        EXPECT_FALSE(other.Holds(box.Centre())) << item->name() << " lies under " << beside;
        EXPECT_FALSE(box.Holds(other.Centre())) << beside << " lies under " << item->name();
      }
    }
  }
  const MapHubRect sale = MapButtonRect(root, *root.FindChild("SaleButton"));
  const MapHubRect event = MapButtonRect(root, *root.FindChild("Header/EventButton"));
  EXPECT_FALSE(sale.Holds(event.Centre()) || event.Holds(sale.Centre()));
}

// A player who has played, with the weekly event and the invitations switched on: the ring's
// weekly button opens the weekly event's window, and the bar's invitation button the rewards.
TEST_F(MapSceneTest, TheRingsWeeklyButtonAndTheInvitationButtonOpenTheirWindows) {
  OpenMap();
  CloseLoginBonusBoard();  // every reply in, the remote switches among them
  CageManager::SetCatTutorialFlag(true);
  // Set after the replies are in, because a late remote switch could undo it, and before the
  // reload, so that the new scene starts with it.
  DiamondShop::InviteButtonFlag = true;
  Played(3, 3);
  ReturnToMap();
  // The reload can ask the server again and bring the board back, and an open board would stand in
  // the way of the taps below.
  CloseLoginBonusBoard();
  Header& header = *Header::instance;
  WeeklyEventRankingManager& weekly = *header.weeklyEventRankingManager;
  // The button takes taps only once the weekly event's data has been answered, so its collider is
  // the sign to wait for.
  ASSERT_TRUE(StepUntilAnswered([&] { return weekly.eventButtonCollider; }, 600));
  ASSERT_TRUE(header.weeklyEventButton->activeInHierarchy());
  Step(60);  // the ring turns to its place
  TapOnUi(*header.weeklyEventButton);
  EXPECT_TRUE(StepUntil([&] { return weekly.eventWindow->openFlag(); }, 60));
  Step(40);  // the opening
  TapOnUi(*weekly.eventWindow->window->FindChild("CloseButton"));
  // The window being hidden is not enough: ReadyActive has to drop as well before another button
  // is tried.
  ASSERT_TRUE(StepUntil(
      [&] { return !weekly.eventWindow->window->activeInHierarchy() && !StageSelectManager::ReadyActive; }, 120));

  ASSERT_TRUE(header.inviteWindowButton->activeInHierarchy());
  auto* invite = engine::FindObjectOfType<InviteManager>();
  ASSERT_NE(invite, nullptr);
  // The rewards come from the server, and the window is asked for only once the list has entries.
  ASSERT_TRUE(StepUntilAnswered([&] { return !invite->rewardList.empty(); }, 600));
  TapOnUi(*header.inviteWindowButton);
  EXPECT_TRUE(StepUntil([&] { return invite->inviteRewardWindow->openFlag(); }, 60));
}

}  // namespace

namespace {

using ItemType = BuyDiamondButton::ItemType;

using ReadyWindow = MapSceneTest;

TEST_F(ReadyWindow, AnUnownedBoosterIsReservedFreedChosenAgainAndBoughtOnceWhenPlayStarts) {
  OpenMap();
  Played(20, 2);  // the next stage is 21: bomb, cross and rainbow are open
  save->data.diamondPoint = 30;
  save->data.bombPoint = 0;
  save->data.chancePoint = 3;
  // The map is loaded after the points are set, so the ready window starts from these balances.
  OpenOn(21);
  TapStage(21);
  EXPECT_EQ(select().stageNumLabel->text(), "STAGE:21");
  StageItem& bomb = Slot(&StageSelectManager::bombBlock);
  EXPECT_FALSE(bomb.Locked());
  // Passes when the slow block shows its lock, and also when it shows none but is not chosen.
  EXPECT_TRUE(Slot(&StageSelectManager::slowBlock).lockSprite->gameObject()->activeSelf() ||
              !Slot(&StageSelectManager::slowBlock).Chosen());
  const int32_t price = BuyDiamondButton::GetPriceButton(ItemType::BombOne);
  // A price of 0 would let the checks on reserving and paying pass without proving anything.
  ASSERT_GT(price, 0);

  // Taps on the booster switch the reservation on, off and on again, and the save's diamonds stay
  // untouched. At a price of 5, for example, diamondDummy would go 5, 0, 5 while diamondPoint
  // stays 30, and starting play would leave 25.
  TapOnUi(*bomb.gameObject());
  EXPECT_TRUE(bomb.Chosen());
  EXPECT_EQ(select().header->diamondDummy, price);
  EXPECT_EQ(BlockManager::startCreateBlocks, std::vector<BlockType>{BlockType::Bomb});
  TapOnUi(*bomb.gameObject());
  EXPECT_FALSE(bomb.Chosen());
  EXPECT_EQ(select().header->diamondDummy, 0);
  EXPECT_TRUE(BlockManager::startCreateBlocks.empty());
  TapOnUi(*bomb.gameObject());
  EXPECT_TRUE(bomb.Chosen());
  EXPECT_EQ(save->data.diamondPoint, 30);  // only reserved so far

  // The payment is settled within this tap, before the scene changes: the diamonds go down, the
  // bomb is added and the reservation is cleared together.
  TapOnUi(*select().playButton);
  EXPECT_EQ(save->data.diamondPoint, 30 - price);
  EXPECT_EQ(save->data.bombPoint, 1);  // bought; the board places it and counts it down
  EXPECT_EQ(select().header->diamondDummy, 0);
  EXPECT_EQ(stageLoads, 0);  // the heart is still flying
  ASSERT_TRUE(StepUntil([&] { return stageLoads == 1; }, 240));
  EXPECT_EQ(BlockManager::startCreateBlocks, std::vector<BlockType>{BlockType::Bomb});
  // Read again after the load, because the change of scene must not charge a second time.
  EXPECT_EQ(save->data.diamondPoint, 30 - price);
  // Waiting for the first log and then counting them tells one purchase from a repeated one.
  ASSERT_TRUE(WaitForUserItemsLogs(1));
  const auto logs = UserItemsLogs();
  ASSERT_EQ(logs.size(), 1u);  // one purchase logged
}

TEST_F(ReadyWindow, APlayThatCannotPayItsReservedBoostersBuysNothingAndDoesNotStart) {
  OpenMap();
  Played(20, 2);
  save->data.diamondPoint = 30;
  save->data.bombPoint = save->data.crossPoint = 0;
  OpenOn(21);
  TapStage(21);
  TapOnUi(*Slot(&StageSelectManager::bombBlock).gameObject());
  TapOnUi(*Slot(&StageSelectManager::crossBlock).gameObject());
  // The second booster must be accepted while 30 diamonds are there, so that the failure below
  // comes from the balance and not from the choice.
  ASSERT_TRUE(Slot(&StageSelectManager::crossBlock).Chosen());
  // The reservations were made against 30, so the balance has to be checked anew when play starts.
  save->data.diamondPoint = 1;  // spent elsewhere meanwhile
  TapOnUi(*select().playButton);
  EXPECT_EQ(save->data.diamondPoint, 1);
  EXPECT_EQ(save->data.bombPoint, 0);
  EXPECT_TRUE(select().buyCheckWindow->messageWindow->openFlag());
  // A started play reaches the stage only after some frames, so the load count is read after a
  // long pause.
  Step(200);
  EXPECT_EQ(stageLoads, 0);
}

TEST_F(ReadyWindow, BoostersLockByTheNextNormalStageAndNeverInTheDifficultWorld) {
  OpenMap();
  struct Case {
    int32_t played;
    WorldManager::Mode world;
    bool bomb, cross, rainbow;
  };
  // The lock looks at the next stage, one above the number played. After 5 stages all three are
  // closed, after 6 the bomb is open, by 11 the cross and by 16 the rainbow. The difficult world
  // opens them even with nothing played.
  const Case cases[] = {
      {5, WorldManager::Mode::Normal, false, false, false}, {6, WorldManager::Mode::Normal, true, false, false},
      {11, WorldManager::Mode::Normal, true, true, false},  {16, WorldManager::Mode::Normal, true, true, true},
      {0, WorldManager::Mode::Difficult, true, true, true},
  };
  for (const Case& c : cases) {
    Played(c.played, 1);
    // Assigned directly and not through SetWorld, which would change the scene; the lock check
    // needs just the mode.
    WorldManager::worldMode = c.world;
    EXPECT_EQ(!StageSelectManager::LockedByStage(StageSelectManager::UNLOCK_BOMB_BLOCK), c.bomb) << c.played;
    EXPECT_EQ(!StageSelectManager::LockedByStage(StageSelectManager::UNLOCK_CROSS_BLOCK), c.cross) << c.played;
    EXPECT_EQ(!StageSelectManager::LockedByStage(StageSelectManager::UNLOCK_RAINBOW_BLOCK), c.rainbow) << c.played;
    // The slow block stays locked in the normal world for all the counts tried here, and opens in
    // the difficult one.
    EXPECT_EQ(!StageSelectManager::LockedByStage(StageSelectManager::UNLOCK_SLOW_BLOCK),
              c.world != WorldManager::Mode::Normal);
  }
  // The mode is static, so it is put back for the tests that run after this one in the same
  // process.
  WorldManager::worldMode = WorldManager::Mode::Normal;
}

}  // namespace
