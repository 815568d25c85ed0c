// The map's small components on their own: the lives row, one stage icon, the page-jump panel.
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "map/Heart.h"
#include "map/MoveMap.h"
#include "map/NoLifeWindow.h"
#include "map/StageIcon.h"
#include "map/StageIconPack.h"
#include "map/StageMapManager.h"
#include "map/StageSelectManager.h"
#include "map/WorldManager.h"
#include "shell/MainManager.h"
#include "shell/TouchMessage.h"
#include "shops/BuyDiamondButton.h"
#include "tests/map/LongStageTable.h"
#include "tests/playerdata/PlayerDataFixture.h"
#include "ui/PropertyTweens.h"
#include "ui/Sprite.h"

namespace {

using playerdatatest::PlayerDataTest;

// Builds a lives row with five hearts to buy and a target for the flying heart. Tests set the save
// before Build where the first picture depends on it.
class Lives : public PlayerDataTest {
 protected:
  // The lives row in a scene of that name.
  void Build(const std::string& scene) {
    // The callback fills `heart` and `target` when the scene loads, not when it is registered, so
    // neither may be used until Build has stepped. A second Build points both at the new scene's
    // objects.
    engine::SceneManager::Register(scene, [this] {
      auto* row = engine::GameObject::Create("Lives");
      heart = row->AddComponent<Heart>();
      heart->heartBase = engine::GameObject::Create("Base", row)->AddComponent<ui::Sprite>();
      heart->heartBase->SetDimensions(36, 36);
      heart->heartFrame = engine::GameObject::Create("Frame", row)->AddComponent<ui::Sprite>();
      heart->heartFree = engine::GameObject::Create("Free", row);
      heart->heartFree->transform().SetLocalPosition({0, -20, 0});
      for (int i = 0; i < 5; ++i) {
        heart->buyHeartList.emplace_back(
            engine::GameObject::Create("Buy" + std::to_string(i), row)->AddComponent<ui::Sprite>());
      }
      target = engine::GameObject::Create("Target");
      target->transform().SetPosition({100, -200, 0});
    });
    engine::SceneManager::LoadScene(scene);
    Step(2);  // loaded at the end of the first frame, started in the second
    // The scene lays the copies out (they keep the base's place): one every 44 units.
    for (size_t i = 0; i < heart->heartList.size(); ++i) {
      heart->heartList[i]->transform().SetLocalPosition({44.0f * static_cast<float>(i), 0, 0});
    }
    Step();
  }
  std::vector<bool> Shown() const {
    std::vector<bool> shown;
    // One flag per heart in row order, so a test compares the whole row at once and also catches a
    // row of the wrong length.
    for (const auto& h : heart->heartList) shown.push_back(h->gameObject()->activeSelf());
    return shown;
  }
  Heart* heart = nullptr;
  engine::GameObject* target = nullptr;
};

TEST_F(Lives, TheRowShowsOneHeartPerLifeWithTheFreeMarkerOnTheLastOne) {
  Start();
  save->data.chancePoint = 3;
  Build("StageSelect000");
  EXPECT_EQ(Shown(), (std::vector<bool>{true, true, true, false, false}));
  EXPECT_FALSE(heart->heartFree->activeSelf());
  save->data.stageFreeTimer = 60;
  Step();
  EXPECT_TRUE(heart->heartFree->activeSelf());
  // The third heart stands at 2 x 44 = 88, and the marker takes that x. Its y stays at the -20 it
  // was built with.
  EXPECT_FLOAT_EQ(heart->heartFree->transform().localPosition().x, 88);
  EXPECT_FLOAT_EQ(heart->heartFree->transform().localPosition().y, -20);

  save->data.chancePoint = 0;  // free play with no lives: heart 1 stays, the copy shows "life_0"
  Step();
  EXPECT_EQ(Shown(), (std::vector<bool>{true, false, false, false, false}));
  heart->PlayAnimation(target, "PlayStage", target, false);
  ASSERT_TRUE(heart->moveHeart);
  EXPECT_EQ(heart->moveHeart->gameObject()->name(), "heart_1_copy");
  EXPECT_EQ(heart->moveHeart->spriteName(), "life_0");
  EXPECT_FLOAT_EQ(heart->heartList[0]->alpha(), 1);
}

TEST_F(Lives, MoreThanFiveLivesShowTheWholeRowAndTheFlightLeavesFromTheFifth) {
  Start();
  // Eight lives on a row of five: the count has to be capped before it picks a heart, or the
  // flight would look for an eighth one.
  save->data.chancePoint = 8;
  Build("StageSelect000");
  EXPECT_EQ(Shown(), std::vector<bool>(5, true));
  heart->PlayAnimation(target, "PlayStage", target, false);
  EXPECT_EQ(heart->moveHeart->gameObject()->name(), "heart_5_copy");
  EXPECT_FLOAT_EQ(heart->heartList[4]->alpha(), 0);  // the life leaves the row
  // The comparison is exact, so the flight has to end on the target's own x and not merely near
  // it, within 90 frames.
  ASSERT_TRUE(StepUntil([&] { return heart->moveHeart->transform().position().x == 100; }, 90));
}

TEST_F(Lives, BoughtLivesDropOneByOneOnlyOnTheMapAndInTheCage) {
  Start();
  Build("Stage");
  // The flag and HeartAnimeNum are static and outlive a scene. The stage is therefore tried first,
  // while nothing is pending, and the cage build after it starts from a clear flag.
  Heart::SetBuyHeartAnimeFlag(true);
  EXPECT_FALSE(Heart::BuyHeartAnimeFlag());  // no drop animation in the stage
  Build("Cage");
  Heart::SetBuyHeartAnimeFlag(true);
  Step();
  const int32_t n = BuyDiamondButton::Row(BuyDiamondButton::ItemType::LifeUp)->addNum;
  // With a single life there would be no gap between landings to measure.
  ASSERT_GT(n, 1);
  EXPECT_EQ(Heart::HeartAnimeNum, n);
  int32_t previous = n;
  std::vector<int> landings;
  for (int frame = 0; frame < 120 && Heart::HeartAnimeNum > 0; ++frame) {
    Step();
    // A landing is a frame in which the pending count fell, however far it fell.
    if (Heart::HeartAnimeNum < previous) landings.push_back(frame);
    previous = Heart::HeartAnimeNum;
  }
  EXPECT_EQ(Heart::HeartAnimeNum, 0);
  // The row has only five hearts to drop. If more lives were bought, the count must still reach 0
  // in five landings, so some landing takes off more than one.
  ASSERT_EQ(landings.size(), static_cast<size_t>(std::min(n, 5)));
  // At 60 frames a second 0.2 s is 12 frames; one frame either way is allowed for rounding.
  for (size_t i = 1; i < landings.size(); ++i) EXPECT_NEAR(landings[i] - landings[i - 1], 12, 1);  // 0.2 s apart
}

// Makes single icons with their child sprites wired by hand. Make does not call Init, so a test
// can set the stars, the stage table and the manager that Init's result depends on first.
class Icon : public PlayerDataTest {
 protected:
  StageIcon* Make(int32_t stage) {
    auto* go = engine::GameObject::Create("Icon");
    go->AddComponent<TouchMessage>();
    auto* icon = go->AddComponent<StageIcon>();
    icon->sprite = engine::GameObject::Create("Frame", go)->AddComponent<ui::Sprite>();
    icon->lockIcon = engine::GameObject::Create("Lock", go)->AddComponent<ui::Sprite>();
    int n = 0;
    // num1 is the ones digit and num4 the thousands. All four start at x 0, so any other x a test
    // reads was set by the icon.
    for (auto* digit : {&icon->num1, &icon->num2, &icon->num3, &icon->num4}) {
      *digit = engine::GameObject::Create("Num" + std::to_string(++n), go)->AddComponent<ui::Sprite>();
      (*digit)->transform().SetLocalPosition({0, -8, -1});
    }
    icon->star1 = engine::GameObject::Create("Star1", go)->AddComponent<ui::Sprite>();
    icon->star2 = engine::GameObject::Create("Star2", go)->AddComponent<ui::Sprite>();
    icon->star3 = engine::GameObject::Create("Star3", go)->AddComponent<ui::Sprite>();
    icon->stageIndex = stage;
    icon->imageIndex = 3;
    return icon;
  }
  static float X(const engine::Ref<ui::Sprite>& s) { return s->transform().localPosition().x; }
  static bool On(const engine::Ref<ui::Sprite>& s) { return s->gameObject()->activeSelf(); }
};

TEST_F(Icon, OpenLockedAndStarredFollowTheStarListAndTheDigitsTheirPlaces) {
  Start();
  ASSERT_GE(StageData::stageTotal(), 10);
  struct Case {
    std::vector<int32_t> stars;
    int32_t stage;
    bool open;
    int32_t starTotal;
  };
  // Stage 2 opens by stage 1's entry: a missing entry or a 0 keeps it locked, a 1 opens it. In {3,
  // 2} the second entry is stage 2's own, hence its two stars.
  const Case cases[] = {
      {{}, 1, true, 0}, {{}, 2, false, 0}, {{0}, 2, false, 0}, {{1}, 2, true, 0}, {{3, 2}, 2, true, 2},
  };
  for (const Case& c : cases) {
    save->data.stageStars = c.stars;
    StageIcon* icon = Make(c.stage);
    icon->Init();
    EXPECT_EQ(icon->unlockFlag(), c.open) << c.stage;
    EXPECT_EQ(On(icon->lockIcon), !c.open);
    EXPECT_EQ(icon->GetComponent<TouchMessage>()->onClickFlag, c.open);
    EXPECT_EQ(icon->starTotal(), c.starTotal);
    EXPECT_EQ(On(icon->star1), c.open);
    if (c.open) {
      // "star_1" is the earned picture and "star_2" the empty one: two stars light the second,
      // none leaves it empty.
      EXPECT_EQ(icon->star2->spriteName(), c.starTotal >= 2 ? "star_1" : "star_2");
      EXPECT_EQ(icon->GetComponent<TouchMessage>()->sendObjects.at(0).methodName, "LoadStage");
    }
  }
  // A four-digit number needs a table this long. With exactly 1300 stages, 1234 is in range and
  // 1301 is the first one past the end.
  maptest::UseLongStageTable(1300);
  save->data.stageStars.assign(1300, 3);
  StageIcon* seven = Make(7);
  seven->Init();
  EXPECT_EQ(seven->num1->spriteName(), "num_7");
  EXPECT_FLOAT_EQ(X(seven->num1), 0);
  EXPECT_FALSE(On(seven->num2));
  StageIcon* big = Make(1234);
  big->Init();
  EXPECT_EQ(big->num4->spriteName(), "num_1");
  EXPECT_EQ(big->num1->spriteName(), "num_4");
  // Digits stand 24 apart and centred on 0, with the highest place on the left: four digits give
  // -36, -12, 12 and 36, while the single 7 above stays at 0.
  EXPECT_FLOAT_EQ(X(big->num4), -36);
  EXPECT_FLOAT_EQ(X(big->num3), -12);
  EXPECT_FLOAT_EQ(X(big->num2), 12);
  EXPECT_FLOAT_EQ(X(big->num1), 36);
  StageIcon* hidden = Make(1301);
  hidden->Init();
  EXPECT_FALSE(hidden->gameObject()->activeSelf());  // past the world's last stage
  MainManager::instance = nullptr;                   // no hamster half: frames only
  // The star list set above opens all of these, so the lock frame here does not come from a locked
  // stage. 61 and 65 show that neither the stages after 60 nor every fifth stage gets it.
  for (int32_t stage : {35, 60, 75, 90, 61, 65}) {
    StageIcon* icon = Make(stage);
    icon->Init();
    EXPECT_EQ(icon->sprite->spriteName(), stage == 61 || stage == 65 ? "frame_6_3" : "frame_6_stage_lock") << stage;
  }
  StageIcon* first = Make(1);
  first->Init();
  EXPECT_EQ(first->transform().localPosition(), StageIcon::StageOnePositionDefault);
  // Stage 401, the first after a block of 400, takes a different place from stage 1, so the two
  // constants must not be merged.
  StageIcon* loop = Make(401);
  loop->Init();
  EXPECT_EQ(loop->transform().localPosition(), StageIcon::StageOnePosition);
}

TEST_F(Icon, ACreatorPackBuildsFromTheTopDownOneIconEveryFiftieth) {
  Start();
  maptest::UseLongStageTable(450);
  auto* manager = engine::GameObject::Create("Icons")->AddComponent<StageIconManager>();
  manager->stageIconList.resize(400);
  auto* map = engine::GameObject::Create("Map")->AddComponent<StageMapManager>();
  auto* templ = engine::GameObject::Create("Template")->AddComponent<StageIconPack>();
  templ->startStageNo = 25;
  // The template holds stages 1 to 25; the creator starts with no icons of its own and builds its
  // pack from this one.
  for (int i = 0; i < 25; ++i) templ->stageIconList.emplace_back(Make(i + 1));
  auto* creator = engine::GameObject::Create("Creator")->AddComponent<StageIconPack>();
  creator->stageIconPack = templ;
  creator->stageMapManager = map;
  creator->stageIconManager = manager;
  creator->backFlag = true;
  // Time alone must not start the build: these ten frames pass before SetStageIndex and have to
  // leave curIdx at 0.
  Step(10);
  EXPECT_EQ(creator->curIdx, 0);  // not placed yet
  creator->SetStageIndex(0);
  std::vector<int32_t> order;
  for (int frame = 0; frame < 200 && !creator->Complete(); ++frame) {
    const int32_t before = creator->curIdx;
    // The short fixed step makes the wait countable in frames. 25 icons at 6 frames each need
    // about 150, which fits the limit of 200.
    Step(1, 0.01f);
    if (creator->curIdx > before) order.push_back(frame);
  }
  ASSERT_TRUE(creator->Complete());
  // A frame is noted once however many icons it made, so 25 entries for 25 icons show that no two
  // were built in the same frame.
  ASSERT_EQ(order.size(), 25u);
  // Five frames only add up to the wait itself; the next icon is expected on the sixth.
  for (size_t i = 1; i < order.size(); ++i) EXPECT_EQ(order[i] - order[i - 1], 6);  // 0.05 s at 0.01 s a frame
  EXPECT_EQ(creator->stageIconList[24]->stageIndex, 50);
  // Slots count from 0, so stage 50 is in slot 49 and the pack's first icon is 24 slots before it.
  EXPECT_EQ(manager->Slot(49), creator->stageIconList[24].get());
  EXPECT_EQ(manager->Slot(25), creator->stageIconList[0].get());
}

TEST_F(PlayerDataTest, ThePageJumpPanelListsPagesWithTheirThreeStarCountsAndGlidesToOne) {
  Start();
  // 26 entries reach one stage into page 2, and the 2 at index 3 spoils one stage of page 1.
  save->data.stageStars = std::vector<int32_t>(26, 3);
  save->data.stageStars[3] = 2;
  auto* go = engine::GameObject::Create("MoveMap");
  auto* moveMap = go->AddComponent<MoveMap>();
  auto* camera = engine::GameObject::Create("Camera");
  camera->transform().SetLocalPosition({0, 1234, 0});
  moveMap->bgCamera = camera;
  auto* panel = engine::GameObject::Create("Panel", go);
  auto* templ = engine::GameObject::Create("Button", panel);
  templ->transform().SetLocalPosition({0, 300, 0});
  auto* button = templ->AddComponent<MoveMapButton>();
  button->mapNumLabel = engine::GameObject::Create("Num", templ)->AddComponent<ui::Label>();
  button->maxNumLabel = engine::GameObject::Create("Max", templ)->AddComponent<ui::Label>();
  moveMap->moveMapButton = button;
  Step();
  // Three pages of 25 for 60 stages leave 60 - 50 = 10 on the last. The counts are then 24/25,
  // 1/25 and 0/10.
  moveMap->Create(3, 25, 60);
  EXPECT_FALSE(templ->activeSelf());
  std::vector<MoveMapButton*> pages;
  // This search passes over inactive objects. The template was just hidden by Create, so only the
  // three built pages are found.
  for (MoveMapButton* b : engine::FindObjectsOfType<MoveMapButton>()) pages.push_back(b);
  ASSERT_EQ(pages.size(), 3u);
  for (MoveMapButton* b : pages) {
    const float below = 300 - b->transform().localPosition().y;
    // The last page keeps the template's place at 300 and lower pages hang below it: page 2 by 90,
    // page 1 by 180.
    EXPECT_FLOAT_EQ(below, static_cast<float>(3 - b->mapNum) * 90);
    const char* expected = b->mapNum == 1 ? "24/25" : b->mapNum == 2 ? "1/25" : "0/10";
    EXPECT_EQ(b->maxNumLabel->text(), expected) << b->mapNum;
  }
  pages[0]->moveMap->ClickButton(1);
  // The glide covers 4000 / 60 = 66.7 units a frame, and 1234 / 66.7 = 18.5, so 19 frames. After
  // 18 the camera is still about 34 up; a full 19th step would pass 0, so the glide has to stop
  // exactly there.
  const int frames = static_cast<int>(1234.0f / (4000.0f / 60.0f)) + 1;
  Step(frames - 1);
  EXPECT_GT(camera->transform().localPosition().y, 0);
  Step();
  EXPECT_EQ(camera->transform().localPosition(), (engine::Vector3{0, 0, 0}));
  EXPECT_FALSE(moveMap->move);
}

// A glide shorter than the panel's slide out: the filter, and the panel standing on it, stay
// until the slide has ended, so the panel is seen leaving; then the filter goes.
TEST_F(PlayerDataTest, AShortGlideLeavesThePanelToFinishSlidingOut) {
  Start();
  auto* go = engine::GameObject::Create("MoveMap");
  auto* moveMap = go->AddComponent<MoveMap>();
  auto* camera = engine::GameObject::Create("Camera");
  camera->transform().SetLocalPosition({0, 100, 0});
  moveMap->bgCamera = camera;
  auto* filter = engine::GameObject::Create("Filter", go);
  moveMap->filter = filter->AddComponent<ui::Sprite>();
  filter->SetActive(false);
  auto* panel = engine::GameObject::Create("Panel", filter);
  auto* slide = panel->AddComponent<ui::PositionTween>();
  slide->from = {300, 0, 0};
  slide->to = {150, 0, 0};
  slide->duration = 0.25f;
  // The tween reports its end by method name to the object holding MoveMap. This is how the panel
  // learns that a slide is over.
  slide->onFinished.Add(go, "DispFinish");
  moveMap->tweenPosition = slide;
  Step();
  moveMap->Disp();
  // The slide lasts 0.25 s, or 15 frames, so 30 leave room for it to finish.
  Step(30);
  ASSERT_TRUE(filter->activeSelf());
  ASSERT_FALSE(slide->enabled()) << "slid in";
  moveMap->ClickButton(1);
  // 100 units take two frames at 66.7 each, while the slide out needs 15. After three frames the
  // glide is over and the panel is still on its way.
  Step(3);
  ASSERT_FALSE(moveMap->move) << "the glide of 100 units has ended";
  EXPECT_TRUE(filter->activeSelf()) << "the panel is still sliding out";
  EXPECT_GT(panel->transform().localPosition().x, 150);
  Step(30);
  EXPECT_FALSE(filter->activeSelf());
  // Sliding out ends at `from`, so the same tween serves both directions.
  EXPECT_EQ(panel->transform().localPosition().x, 300);
}

}  // namespace

namespace {

TEST_F(PlayerDataTest, TheOutOfLivesWindowOpensByTheAdChanceOncePerRun) {
  Start();
  // The app-wide manager only as the keeper of the ad status: its object stays inactive, so it
  // never wakes and runs no start-up of its own.
  auto* holder = engine::GameObject::Create("MainManager");
  holder->SetActive(false);
  MainManager::instance = holder->AddComponent<MainManager>();
  // A failed ASSERT returns from the test at once. The destructor clears the static instance on
  // that path too, so later tests do not find this manager.
  struct Reset {
    ~Reset() { MainManager::instance = nullptr; }
  } reset;
  save->data.chancePoint = 0;
  auto setChance = [](int32_t percentage) {
    MainManager::AdList list;
    // The first entry has a full chance under another id. It must not open the window, so the
    // chance has to be looked up by kAdId.
    list.adList.push_back({.id = 3, .appearanceId = 3, .percentage = 100});
    list.adList.push_back({.id = NoLifeWindow::kAdId, .appearanceId = 22, .percentage = percentage});
    MainManager::instance->adList = list;
  };
  // Each call builds a new window and runs 40 frames for it to start and decide. Whatever carries
  // over from one call to the next is therefore held outside the window.
  auto open = [&] {
    auto* go = engine::GameObject::Create("NoLife");
    auto* window = go->AddComponent<NoLifeWindow>();
    window->noLifeWindow = go->AddComponent<MessageWindow>();
    auto* panel = engine::GameObject::Create("Panel", go);
    panel->SetActive(false);
    window->noLifeWindow->window = panel;
    window->titleLabel = engine::GameObject::Create("Title", panel)->AddComponent<ui::Label>();
    Step(40);
    return window;
  };
  // The closed cases have to come first: once a window has opened, later ones stay shut whatever
  // the chance, and these checks would prove nothing.
  EXPECT_FALSE(open()->Shown());  // no ad status yet: never
  setChance(0);
  EXPECT_FALSE(open()->Shown());  // a chance of 0 never opens it
  // A chance of 100 takes luck out of the draw.
  setChance(100);
  NoLifeWindow* first = open();
  EXPECT_TRUE(first->Shown());
  ASSERT_TRUE(first->adFlag);
  EXPECT_EQ(first->adFlag->id, NoLifeWindow::kAdId);
  EXPECT_TRUE(NoLifeWindow::NoLifeFlag());
  EXPECT_FALSE(first->titleLabel->text().empty());
  // The chance is still 100 here, so only the earlier opening can keep this window closed.
  EXPECT_FALSE(open()->Shown());  // not again in the same run
}

}  // namespace
