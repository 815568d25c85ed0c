// The race scene on the built master table: the course's hurdle and food pile frame by frame,
// dashes and stamina, finishing places and ties, the result with its points and best time, the
// day's count, the race items, the countdown and the first-time help.
#include <gtest/gtest.h>

#include <string>

#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "engine/SceneManager.h"
#include "minigames/MyHumsterCamera.h"
#include "minigames/RaceModeManager.h"
#include "minigames/RaceScene.h"
#include "minigames/RaceTutorial.h"
#include "minigames/RootHumSter.h"
#include "minigames/RunSpeed.h"
#include "minigames/TapPoint.h"
#include "online/RaceRankingManager.h"
#include "playerdata/DiamondShop.h"
#include "shell/MessageWindow.h"
#include "tests/support/EngineTest.h"
#include "tests/support/StartSceneObjects.h"
#include "ui/Label.h"
#include "ui/Sprite.h"

namespace {

using Mode = RaceModeManager::Mode;

// Runs the race scene frame by frame on a course with known positions. Load builds the scene and
// refreshes the race, player and tap pointers, so it comes before everything else and pointers
// taken from an earlier scene must not be used after it. Run then skips the countdown, fixes the
// course, stops the rivals and places the player; Press and the step helpers drive the race from
// there. Tests that are not about the help store the tutorial key before Load, since otherwise the
// scene waits in Mode::Tutorial.
class RaceTest : public testsupport::EngineTest {
 protected:
  ~RaceTest() override {
    // Mode, difficulty and the shop settings are static and would carry over into the next test,
    // for example the difficulty without rivals set below.
    RaceModeManager::ResetStatics();
    RaceRankingManager::ResetStatics();
    DiamondShop::ResetStatics();
  }

  // Loads the race scene on the start scene's objects (made at the first load and kept through
  // later ones); `before` runs before the race's objects are made.
  void Load(const std::function<void()>& before = {}) {
    // Registered anew on each Load so that this call's `before` is the one that runs; it is
    // captured by value because the scene builder keeps it.
    engine::SceneManager::Register("Race", [this, before] {
      // Keeping these objects lets a test write save data or worn items after one Load and see
      // them used by the next race.
      if (objects.save == nullptr) objects = testsupport::BuildStartSceneObjects(true, true);
      if (before) before();
      minigames::BuildRaceScene();
    });
    engine::SceneManager::LoadScene("Race");
    Step(2);
    race = RaceModeManager::instance.get();
    // Stops here when no race was built, because the next lines dereference it.
    ASSERT_NE(race, nullptr);
    player = race->playerHamster.get();
    tap = player->tapPoint.get();
  }

  // The race running on course 1 (hurdle 1000, food 1800) with the rivals standing still.
  void Run(float playerX) {
    RaceModeManager::CurrentMode = Mode::Run;
    race->corseNum = 1;
    // Standing rivals cannot reach the line, so they neither take a place nor bring the result
    // early.
    for (RootHumSter* rival : Rivals()) Freeze(*rival);
    At(*player, playerX);
  }
  std::array<RootHumSter*, 3> Rivals() {
    return {race->cpu1Hamster.get(), race->cpu2Hamster.get(), race->cpu3Hamster.get()};
  }
  static void Freeze(RootHumSter& runner) {
    // Both values have to go: the runner falls back to foundationspeed when a dash ends, so
    // clearing speed alone would not keep it still.
    runner.runspeed->foundationspeed = 0;
    runner.runspeed->speed = 0;
  }
  // Sets the position directly without any limit, so a test can also put a runner outside the
  // course.
  static void At(RootHumSter& runner, float x) { runner.transform().SetLocalPosition({x, 0, 0}); }
  // Looks at the object's own flag only, not at its parents, and counts an empty reference as not
  // shown.
  static bool Shown(const engine::Ref<engine::GameObject>& object) { return object && object->activeSelf(); }
  void Press() { tap->OnPress(true); }
  // Steps until the player is at or past `x` (at most `frames` frames).
  bool StepTo(float x, int frames = 600) {
    // A runner moves a whole step per frame, so it may end slightly beyond `x`; callers compare
    // with a range or take one more frame.
    return StepUntil([&] { return player->X() >= x; }, frames);
  }

  testsupport::StartSceneObjects objects;
  RaceModeManager* race = nullptr;
  RootHumSter* player = nullptr;
  TapPoint* tap = nullptr;
};

TEST_F(RaceTest, APressInTheBubbleJumpsTheHurdleAndNoPressStumblesBehindIt) {
  engine::Prefs::SetInt(RaceModeManager::RaceTutorialKey, 1);
  Load();
  Run(900);
  ASSERT_TRUE(StepTo(940));
  EXPECT_FALSE(player->hukidashi->openFlag()) << "the bubble shows from 940 only";
  // The frame that reaches 940 does not open the bubble yet; the following one does.
  Step();
  EXPECT_TRUE(player->hukidashi->openFlag());
  Press();
  // The press only arms the jump. The runner goes on to the hurdle at 1000, where the jump figure
  // replaces the running one.
  EXPECT_TRUE(player->jumpFlag);
  EXPECT_FALSE(player->hukidashi->openFlag());
  EXPECT_EQ(player->animationLabel->text(), "Good!");
  ASSERT_TRUE(StepUntil([&] { return Shown(player->hurdle); }, 120));
  const float start = player->X();
  EXPECT_GE(start, 1000);
  EXPECT_LE(start, 1050);
  EXPECT_FALSE(Shown(player->run));
  EXPECT_FALSE(Shown(player->hurdleobj));
  // The jump figure stays between 80 and 95 frames. The runner's position is held all that time
  // and then moves on by 300 at once; the upper limit of 301 leaves room for one frame of running.
  Step(80);
  EXPECT_EQ(player->X(), start) << "the runner stands while the jump figure carries it";
  ASSERT_TRUE(StepUntil([&] { return !Shown(player->hurdle); }, 15));
  EXPECT_GE(player->X(), start + 300);
  EXPECT_LE(player->X(), start + 301);
  EXPECT_TRUE(Shown(player->run));
  EXPECT_FALSE(player->missFlag);

  At(*player, 900);  // the same stretch again, without a press
  // Cleared by hand so that the second approach counts as one without a press.
  player->jumpFlag = false;
  ASSERT_TRUE(StepTo(1001));
  Step();
  EXPECT_TRUE(player->missFlag);
  EXPECT_FALSE(player->hukidashi->openFlag());
  EXPECT_EQ(player->animationLabel->text(), "Miss");
  EXPECT_TRUE(tap->changeSpriteFlag) << "the button turns red on a miss";
  // The miss is noted just behind the hurdle, but the runner goes on to about 1080 before it
  // falls.
  ASSERT_TRUE(StepUntil([&] { return Shown(player->giveUp); }, 120));
  const float stumble = player->X();
  EXPECT_GE(stumble, 1080);
  EXPECT_LT(stumble, 1082);
  // The fall lasts between 170 and 190 frames, after which the running figure returns and the miss
  // is cleared.
  Step(170);
  EXPECT_EQ(player->X(), stumble);
  EXPECT_FALSE(Shown(player->run));
  ASSERT_TRUE(StepUntil([&] { return Shown(player->run); }, 20));
  EXPECT_FALSE(Shown(player->giveUp));
  EXPECT_FALSE(player->missFlag);
}

TEST_F(RaceTest, TheFoodPileTakesAThousandFramesAndEachPressTenMore) {
  engine::Prefs::SetInt(RaceModeManager::RaceTutorialKey, 1);
  Load();
  Run(1840);
  player->gluttonous = 99;  // still one bite a frame
  Step();
  // The pile starts at 1000 and loses one per frame, whatever the gluttony value is.
  EXPECT_EQ(player->eatNum, 999);
  EXPECT_TRUE(Shown(player->eat));
  EXPECT_FALSE(Shown(player->run));
  EXPECT_TRUE(tap->changeSpriteFlag);
  EXPECT_EQ(player->food->spriteName(), "food_1_1");
  const float stamina = player->staminaCurrent;
  Press();
  EXPECT_EQ(player->eatNum, 989);
  EXPECT_EQ(player->runspeed->speed, player->runspeed->foundationspeed) << "a press at the pile is no dash";
  // 989 less 988 frames leaves 1, the last count at which the runner still eats.
  Step(988);
  EXPECT_EQ(player->eatNum, 1);
  EXPECT_EQ(player->food->spriteName(), "food_1_3");
  EXPECT_EQ(player->X(), 1840);
  EXPECT_EQ(player->staminaCurrent, stamina) << "no drain while eating";
  Step();
  EXPECT_EQ(player->eatNum, 0);
  // Reaching 0 and leaving the pile are separate frames: one brings the count to 0, the next swaps
  // the figures, and only the third moves the runner.
  Step();
  EXPECT_TRUE(Shown(player->run));
  EXPECT_FALSE(Shown(player->eat));
  EXPECT_FALSE(player->food->gameObject()->activeSelf());
  Step();
  EXPECT_GT(player->X(), 1840);
}

TEST_F(RaceTest, DashesLastASecondAfterTheLastPressAndTheStartDashIsFiveTimes) {
  engine::Prefs::SetInt(RaceModeManager::RaceTutorialKey, 1);
  Load();
  RunSpeed& mover = *player->runspeed;
  const float base = mover.foundationspeed;
  RaceModeManager::CurrentMode = Mode::Go;
  Press();
  EXPECT_EQ(mover.speed, base * 5);
  Press();
  EXPECT_EQ(mover.speed, base * 5) << "only the first press in the go window is the start dash";
  // One dash costs 5 stamina. Two presses were made and 95 is left, so the ignored one was free as
  // well.
  EXPECT_EQ(player->staminaCurrent, 95);
  Run(0);
  Step(30);
  Press();  // less than a second after the start: the start dash speed is kept
  Step();
  EXPECT_EQ(mover.currentspeed.x, base * 5);
  // With the single step before it this makes 62 frames since the last press, just over a second
  // at 60 frames a second.
  Step(61);
  EXPECT_EQ(mover.currentspeed.x, base);

  // Taken after the start dash, so the sum below covers only the six presses that follow.
  const float before = player->staminaCurrent;
  // Pressing every 30 frames renews the dash before its second is over, so the speed stays at 2.5
  // times the base throughout.
  for (int i = 0; i < 6; ++i) {
    Press();
    Step(30);
    EXPECT_EQ(mover.currentspeed.x, base * 2.5f) << i;
  }
  // Six presses cost 30, and 180 frames drain 0.04 times the current speed each; with a base of 1
  // that is 180 x 0.04 x 2.5 = 18, or 48 in all.
  EXPECT_NEAR(player->staminaCurrent, before - 6 * 5 - 180 * 0.04f * base * 2.5f, 0.1f);
  Step(31);
  EXPECT_EQ(mover.currentspeed.x, base);
}

TEST_F(RaceTest, LowStaminaTiresTheRunnerAndEmptyStaminaStopsItUntilFull) {
  engine::Prefs::SetInt(RaceModeManager::RaceTutorialKey, 1);
  Load();
  Run(0);
  RunSpeed& mover = *player->runspeed;
  player->guts = 50;
  // Just above the 20 mark, so the ordinary drain of a few frames carries it below.
  player->staminaCurrent = 20.02f;
  Step(3);
  EXPECT_EQ(mover.staminaFlag, 1);
  EXPECT_TRUE(Shown(player->sweat));
  Step();
  // With guts 50 the divisor is 2 - 0.5 = 1.5; more guts bring it closer to 1 and cost less speed.
  EXPECT_FLOAT_EQ(mover.currentspeed.x, mover.speed / 1.5f) << "tired: slower by 2 - guts / 100";
  // Tiredness starts near 20 but ends only above 60, so a runner close to one limit does not
  // flicker between the states. The sweat mark is already gone at 60 while the slower speed
  // remains.
  player->staminaCurrent = 60;
  Step();
  EXPECT_EQ(mover.staminaFlag, 1) << "still tired at 60 %";
  EXPECT_FALSE(Shown(player->sweat));
  player->staminaCurrent = 61;
  Step();
  EXPECT_EQ(mover.staminaFlag, 0);

  player->staminaCurrent = 0;
  Step(2);
  EXPECT_EQ(mover.staminaFlag, 2);
  EXPECT_TRUE(Shown(player->giveUp));
  EXPECT_TRUE(Shown(player->hukidashi2_2));
  EXPECT_FALSE(Shown(player->run));
  const float x = player->X();
  Press();  // an exhausted hamster is helped up by 2 %
  // The press gives 2, and one frame of recovery at 7 a second adds 0.07 x 100 / 60, about 0.117,
  // which makes roughly 2.117.
  EXPECT_NEAR(player->staminaCurrent, 2 + 0.07f * 100 / 60 * 1, 0.01f);
  // 7 % a second for the player (with guts below 100) until full.
  ASSERT_TRUE(StepUntil([&] { return mover.staminaFlag == 0; }, 900));
  EXPECT_GT(player->staminaCurrent, player->staminaMAX - 0.1f) << "full, less this frame's drain";
  EXPECT_LE(player->X(), x + mover.speed);
  EXPECT_TRUE(Shown(player->run));
  EXPECT_FALSE(Shown(player->giveUp));
}

TEST_F(RaceTest, RunnersReachingTheLineInOneFrameArePlacedPlayerFirstThenTheRivalsInOrder) {
  engine::Prefs::SetInt(RaceModeManager::RaceTutorialKey, 1);
  Load();
  // Half a unit before the line at 2900, so that at speed 1 all four cross it in the same frame
  // and only the order of checking decides the places.
  Run(2899.5f);
  player->eatNum = 0;  // past the food pile
  for (RootHumSter* rival : Rivals()) {
    // Undoes the freeze from Run; the base speed is set too, since the runner returns to it.
    rival->runspeed->foundationspeed = rival->runspeed->speed = 1;
    rival->eatNum = 0;
    At(*rival, 2899.5f);
  }
  Step(2);
  EXPECT_EQ(player->ranking, 1);
  EXPECT_EQ(race->cpu1Hamster->ranking, 2);
  EXPECT_EQ(race->cpu2Hamster->ranking, 3);
  EXPECT_EQ(race->cpu3Hamster->ranking, 4);
  EXPECT_EQ(RaceModeManager::CurrentMode, Mode::Result) << "the fourth place decides the result";
  Step();
  // A finisher is placed at 2990, behind the line, with a figure that depends on its place: jump,
  // stroke, none and giveUp for first to fourth.
  EXPECT_EQ(player->X(), 2990);
  EXPECT_TRUE(Shown(player->jump));
  EXPECT_TRUE(Shown(race->cpu1Hamster->stroke));
  EXPECT_TRUE(Shown(race->cpu2Hamster->none));
  EXPECT_TRUE(Shown(race->cpu3Hamster->giveUp));
  EXPECT_EQ(race->cpu3Hamster->rankSprite->spriteName(), "race_ranking_4");
  EXPECT_TRUE(race->cpu3Hamster->rankWindow->openFlag());
}

TEST_F(RaceTest, TheResultComesFourSecondsAfterThePlayersGoalWithItsPointsAndBestTime) {
  engine::Prefs::SetInt(RaceModeManager::RaceTutorialKey, 1);
  Load();
  // The rivals stand still and do not finish, so the result can come only from the wait after the
  // player's goal, not from a fourth place.
  Run(2850);
  player->eatNum = 0;
  ASSERT_TRUE(StepUntil([&] { return player->goleFlag; }, 120));
  const float goal = race->scoreTime;
  ASSERT_TRUE(StepUntil([&] { return RaceModeManager::CurrentMode == Mode::Result; }, 300));
  // The tolerance of 0.02 seconds is a little more than one frame.
  EXPECT_NEAR(race->scoreTime - goal, 4, 0.02f) << "the clock runs on after the goal";
  EXPECT_FLOAT_EQ(engine::Prefs::GetFloat(RaceModeManager::NewRecordKry), race->scoreTime);
  Step();
  EXPECT_TRUE(Shown(race->newRecordLogo));
  EXPECT_EQ(race->rankSprite->spriteName(), "race_ranking_1");
  EXPECT_EQ(race->getPointLabel->text(), "+15");
  EXPECT_TRUE(race->resultWindow->openFlag());
  EXPECT_EQ(race->timeLabel->text(), RaceModeManager::TimeText(race->scoreTime));
  const float clock = race->scoreTime;
  Step(60);
  EXPECT_EQ(race->scoreTime, clock) << "the clock stops at the result";
  // Set to true first so that the change to false made by SendAction can be seen.
  RaceRankingManager::SaveSuccess = true;
  race->SendAction();
  EXPECT_FALSE(RaceRankingManager::SaveSuccess) << "the points went to the entry window's upload";

  // The wait after the goal alone takes longer than 1.5 seconds, so this race cannot beat the
  // stored time.
  engine::Prefs::SetFloat(RaceModeManager::NewRecordKry, 1.5f);  // a faster record stands
  Load();
  Run(2850);
  player->eatNum = 0;
  ASSERT_TRUE(StepUntil([&] { return RaceModeManager::CurrentMode == Mode::Result; }, 400));
  EXPECT_FALSE(Shown(race->newRecordLogo));
  EXPECT_EQ(engine::Prefs::GetFloat(RaceModeManager::NewRecordKry), 1.5f);
}

TEST_F(RaceTest, EachStartCountsTheDayAndTheLimitGreysTheRetry) {
  engine::Prefs::SetInt(RaceModeManager::RaceTutorialKey, 1);
  DiamondShop::RaceDaily.Set(3);
  DiamondShop::RacePointEasy.Set("15&8&3");  // not four numbers: the default stands
  // This first load only creates the start scene's objects, because the item rows below need their
  // data access.
  Load();
  // Worn: head 1 at level 2 (speed 2), face 2 at level 12 (counted as 10: gluttony 30, guts 10).
  objects.access->InsertDataItem(15, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1);
  objects.access->InsertDataItem(17, 2, 12, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1);
  // The count is set before the race is built and raised by its start, so 1 becomes 2, still under
  // the limit of 3 and the retry stays bright.
  Load([this] { objects.save->data.raceDaily = 1; });
  EXPECT_EQ(objects.save->data.raceDaily, 2);
  EXPECT_EQ(race->retryBackGround->color().r, 1);
  EXPECT_EQ(race->pointList, (std::vector<std::string>{"15", "8", "3", "1"}));
  EXPECT_EQ(race->statusLabel->text(), "2,0,30,10");
  // Speed points count as hundredths on top of 1, so speed 2 gives 1.02; the rivals use the same
  // formula with their own rows.
  EXPECT_FLOAT_EQ(player->runspeed->foundationspeed, 1.02f);
  EXPECT_EQ(player->gluttonous, 30);
  EXPECT_EQ(player->guts, 10);
  for (RootHumSter* rival : Rivals()) {
    ASSERT_TRUE(rival->rivalData);
    EXPECT_EQ(rival->rivalData->difficult, 1);
    EXPECT_FLOAT_EQ(rival->runspeed->foundationspeed, 1 + static_cast<float>(rival->rivalData->speed) / 100);
  }
  EXPECT_EQ(race->rival1Label->text().substr(0, race->rival1Label->text().find(',')),
            std::to_string(race->cpu1Hamster->rivalData->speed));
  race->SetEventData();
  EXPECT_TRUE(race->raceRedy->openFlag());

  // From 2 the start reaches the limit of 3: the retry is drawn at half brightness and asking for
  // another race opens the daily notice instead of the entry window.
  Load([this] { objects.save->data.raceDaily = 2; });
  EXPECT_EQ(objects.save->data.raceDaily, 3) << "the third race of the day";
  EXPECT_EQ(race->retryBackGround->color().r, 0.5f);
  EXPECT_EQ(race->retryLogo->color().g, 0.5f);
  race->SetEventData();
  EXPECT_FALSE(race->raceRedy->openFlag());
  EXPECT_TRUE(race->raceDaily->openFlag());

  RaceModeManager::difficult = 9;  // no rival rows: no race and no count
  Load([this] { objects.save->data.raceDaily = 0; });
  EXPECT_EQ(objects.save->data.raceDaily, 0);
  EXPECT_TRUE(log.Contains("fewer than three rivals"));
  EXPECT_EQ(RaceModeManager::CurrentMode, Mode::Stop);
  // In a race that was set up these calls would start or resume the run; here the mode has to stay
  // at Stop.
  race->GoWindowClose();
  race->StopFinish();
  EXPECT_EQ(RaceModeManager::CurrentMode, Mode::Stop);
}

TEST_F(RaceTest, ItemsCostThreeDiamondsAndOpenTheStoreWhenShort) {
  engine::Prefs::SetInt(RaceModeManager::RaceTutorialKey, 1);
  // The store's catalogue is known, so the store opens at once with its packs.
  DiamondShop::MstProductJson catalogue;
  catalogue.mstProduct.push_back({.id = 101, .productId = "diamond1", .volume = 10, .priceJp = 120, .price = "0.99"});
  DiamondShop::AddList(catalogue);
  Load();
  MessageWindow& store = *race->diamondShopWindow->messageWindow;
  Run(0);
  SaveData& save = *objects.save;
  // One diamond short of the price, so using the item opens the store and changes neither diamonds
  // nor stamina.
  save.data.diamondPoint = 2;
  player->staminaCurrent = 10;
  race->StaminaItemOpenWindow();
  EXPECT_EQ(race->itemSprite->spriteName(), "race_item_1");
  EXPECT_EQ(race->itemType, 1);
  race->ItemUse();
  EXPECT_TRUE(store.openFlag());
  EXPECT_EQ(save.data.diamondPoint, 2);
  EXPECT_EQ(player->staminaCurrent, 10);

  save.data.diamondPoint = 7;
  // Closed and given time to finish, so that the later check shows the paid use did not open it
  // again.
  store.Close();
  Step(30);
  race->ItemUse();
  EXPECT_EQ(player->staminaCurrent, player->staminaMAX);
  EXPECT_EQ(save.data.diamondPoint, 4);
  EXPECT_FALSE(race->itemWindow->openFlag());
  EXPECT_FALSE(store.openFlag());
  race->SpeedUpItemOpenWindow();
  EXPECT_EQ(race->itemType, 2);
  const float base = player->runspeed->foundationspeed;
  // Exactly enough for two uses: 6 to 3 to 0. The base speed is doubled each time, 1 to 2 to 4
  // times, so unlike a dash the gain does not run out after a second.
  save.data.diamondPoint = 6;
  race->ItemUse();
  race->ItemUse();
  EXPECT_EQ(player->runspeed->foundationspeed, base * 4) << "each use doubles again";
  EXPECT_EQ(player->runspeed->speed, base * 4);
  EXPECT_EQ(save.data.diamondPoint, 0);
  race->ItemUse();
  EXPECT_EQ(player->runspeed->foundationspeed, base * 4) << "no diamonds left: nothing bought";
  EXPECT_TRUE(store.openFlag());
}

TEST_F(RaceTest, TheHelpOfTheFirstRaceRunsBeforeTheCountdownAndTheGoWindowStartsTheRace) {
  // The tutorial key is not set here, which is what makes the scene open the help.
  Load();
  EXPECT_EQ(RaceModeManager::CurrentMode, Mode::Tutorial);
  RaceTutorial& help = *race->raceTutorial;
  EXPECT_TRUE(help.firstWindow->openFlag());
  Step(120);
  EXPECT_EQ(RaceModeManager::CurrentMode, Mode::Tutorial) << "no countdown during the help";
  help.HelpStart();
  EXPECT_TRUE(help.helpWindow->activeSelf());
  // Each NextHelp turns to the following page; the call on the last one closes the help, stores
  // the key and lets the countdown begin.
  for (size_t page = 0; page < help.helpList.size(); ++page) {
    EXPECT_TRUE(help.helpList[page]->activeSelf()) << page;
    help.NextHelp();
  }
  EXPECT_FALSE(help.helpWindow->activeSelf());
  EXPECT_EQ(engine::Prefs::GetInt(RaceModeManager::RaceTutorialKey), 1);
  EXPECT_EQ(RaceModeManager::CurrentMode, Mode::Ready);

  const char* countdown[] = {"tx_race_3", "tx_race_2", "tx_race_1"};
  for (const char* sprite : countdown) {
    // The first 30 frames lead to the middle of the first digit and each further 60 to the middle
    // of the next, so a frame more or less does not matter.
    Step(sprite == countdown[0] ? 30 : 60);
    EXPECT_EQ(race->readyLabel->spriteName(), sprite);
    EXPECT_TRUE(race->readyLabel->gameObject()->activeSelf());
  }
  ASSERT_TRUE(StepUntil([&] { return RaceModeManager::CurrentMode == Mode::Go; }, 40));
  EXPECT_FALSE(race->readyLabel->gameObject()->activeSelf());
  EXPECT_TRUE(race->goWindow->openFlag());
  EXPECT_EQ(player->X(), 0);
  ASSERT_TRUE(StepUntil([&] { return RaceModeManager::CurrentMode == Mode::Run; }, 120));
  race->StopGame();
  // One frame passes before the position is read, so a move still due in that frame is not
  // mistaken for running while stopped.
  Step();
  const float x = player->X();
  Step(10);
  EXPECT_EQ(player->X(), x) << "nothing moves while stopped";
  race->StopFinish();
  Step();
  EXPECT_GT(player->X(), x);
}

TEST_F(RaceTest, CamerasFollowThePlayerWithinTheCourseAndMoveTheBackgrounds) {
  engine::Prefs::SetInt(RaceModeManager::RaceTutorialKey, 1);
  Load();
  MyHumsterCamera& camera = *race->camera;
  EXPECT_EQ(camera.cameraMaxposition, 2660);
  EXPECT_EQ(race->hurdlePositionobj->transform().localPosition().x, RaceModeManager::MapX(race->HurdleX()));
  Run(500);
  Step();
  // The camera follows the running figure's world position, not the runner's own local x.
  EXPECT_NEAR(camera.transform().localPosition().x, player->run->transform().position().x, 0.001f);
  // The backgrounds move against the camera at different rates to give depth: at 400 they stand at
  // -200 and -80.
  EXPECT_NEAR(camera.BackGround2->transform().localPosition().x, -0.5f * camera.oldposX, 0.001f);
  EXPECT_NEAR(camera.BackGround3->transform().localPosition().x, -0.2f * camera.oldposX, 0.001f);
  EXPECT_NEAR(race->playerPositionobj->transform().localPosition().x, RaceModeManager::MapX(500), 0.01f);
  // Positions before the start and near the goal show the two limits: the camera stays at 0 and at
  // 2660 although the player is outside that range.
  At(*player, -200);
  Step();
  EXPECT_EQ(camera.transform().localPosition().x, 0);
  At(*player, 2950);
  Step();
  EXPECT_EQ(camera.transform().localPosition().x, 2660);
}

TEST(RaceTexts, ClockAndMiniMapFormulas) {
  EXPECT_EQ(RaceModeManager::TimeText(0), "0");
  // The time is cut after three decimals, not rounded, which would give 12.346. Trailing zeros are
  // dropped, and a minute or more still reads as plain seconds.
  EXPECT_EQ(RaceModeManager::TimeText(12.3459f), "12.345");
  EXPECT_EQ(RaceModeManager::TimeText(7.5f), "7.5");
  EXPECT_EQ(RaceModeManager::TimeText(61.0f), "61");
  EXPECT_EQ(RaceModeManager::MapX(0), -216);
  EXPECT_EQ(RaceModeManager::MapX(2900), 212);
  // The course of 2900 maps evenly onto the 428 units from -216 to 212, so its middle is -216 +
  // 214 = -2.
  EXPECT_EQ(RaceModeManager::MapX(1450), -2);
}

}  // namespace
