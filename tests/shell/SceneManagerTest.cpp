/*
 * Drives the page switcher and its fader one frame at a time and reads the fader's mode after each
 * step. The two objects point at each other: the switcher asks for a fade, the fader reports when
 * the screen is black, and the pages are swapped then. Scene and development values must be set
 * before Wake, because the first frame acts on them.
 */
#include "shell/SceneManager.h"

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "shell/LoadManager.h"
#include "tests/support/EngineTest.h"
#include "toolkit/device/Global.h"
#include "ui/Sprite.h"

namespace {

using Page = SceneManager::Scene;
using Mode = LoadManager::Mode;

// The older page switcher with two pages and its fader, made inactive so the test can set the
// scene values before they wake.
class SceneManagerTest : public testsupport::EngineTest {
 protected:
  SceneManagerTest() {
    root = engine::GameObject::Create("Pages");
    root->SetActive(false);
    switcher = root->AddComponent<SceneManager>();
    auto* loadObject = engine::GameObject::Create("Load", root);
    fader = loadObject->AddComponent<LoadManager>();
    fader->background = loadObject->AddComponent<ui::Sprite>();
    fader->scene = switcher;
    fader->mode = Mode::None;
    switcher->load = fader;
    // Both pages start without a parent, so finding them under the switcher's root later shows
    // that the switcher moved them there.
    title = engine::GameObject::Create("TitlePage");
    game = engine::GameObject::Create("GamePage");
    switcher->sceneObject = {{title, Page::Title}, {game, Page::Game}};
  }
  void Wake() {
    root->SetActive(true);
    Step();  // first frame: pages put away
  }

  engine::GameObject* root = nullptr;
  SceneManager* switcher = nullptr;
  LoadManager* fader = nullptr;
  engine::GameObject* title = nullptr;
  engine::GameObject* game = nullptr;
};

TEST_F(SceneManagerTest, WithoutDevelopSettingsThePagesArePutAwayAndNothingShows) {
  Wake();
  EXPECT_EQ(Global::scene.get(), switcher);
  EXPECT_EQ(title->parent(), root);
  EXPECT_FALSE(title->activeSelf());
  EXPECT_FALSE(game->activeSelf());
  EXPECT_EQ(fader->mode, Mode::None);
}

TEST_F(SceneManagerTest, ADevelopmentStartOnNoPageStartsOnTheTitleAndStoresIt) {
  switcher->develop = SceneManager::Develop{true, Page::None};
  switcher->scene = Page::Game;
  Wake();
  EXPECT_EQ(switcher->develop->scene, Page::Title);
  EXPECT_EQ(switcher->scene, Page::Title);
  EXPECT_EQ(switcher->scene, SceneManager::INIT_SCENE);
}

TEST_F(SceneManagerTest, APageChangeFadesToBlackOnRealTimeSwapsPagesAndFadesBack) {
  switcher->develop = SceneManager::Develop{false, Page::Title};
  switcher->scene = Page::Title;
  engine::Time::SetTimeScale(0);  // fades run on real time all the same
  Wake();
  EXPECT_EQ(fader->mode, Mode::FadeOut);  // the first frame set the fade up
  ASSERT_TRUE(fader->fade);
  EXPECT_EQ(fader->background->color(), engine::Color::clear());
  Step(1, 0.25f);
  // The fade takes half a second, so 0.25 s gives alpha 0.25 / 0.5 = 0.5. The next step brings the
  // total to 0.55 s, past the end, and the colour stops at plain black.
  EXPECT_NEAR(fader->background->color().a, 0.5f, 1e-4f);
  Step(1, 0.3f);
  EXPECT_EQ(fader->mode, Mode::FinishFadeOut);
  EXPECT_EQ(fader->background->color(), engine::Color::black());
  Step();  // pages switch, fade-in asked
  EXPECT_EQ(switcher->current.get(), title);
  EXPECT_EQ(title->parent(), nullptr);
  EXPECT_TRUE(title->activeSelf());
  EXPECT_EQ(title->transform().localScale(), engine::Vector3::one());
  EXPECT_EQ(fader->mode, Mode::FadeInSet);

  Step();  // fade-in made
  EXPECT_EQ(fader->mode, Mode::FadeIn);
  Step(1, 0.6f);
  EXPECT_EQ(fader->mode, Mode::FinishFadeIn);
  EXPECT_EQ(fader->background->color(), engine::Color::clear());
  Step();
  EXPECT_EQ(fader->mode, Mode::None);
  EXPECT_FALSE(fader->background->enabled());
  EXPECT_FALSE(fader->gameObject()->activeSelf());

  switcher->SceneChange(Page::Game);
  EXPECT_TRUE(fader->gameObject()->activeSelf());
  // Four frames cover the whole fade-out: one sets it up, two bring it to 0.3 s and 0.6 s, which
  // is past its half second, and the fourth swaps the pages.
  Step(4, 0.3f);
  EXPECT_EQ(switcher->current.get(), game);
  EXPECT_FALSE(title->activeSelf());
  EXPECT_EQ(title->parent(), root);
  // A page put away is shrunk almost to nothing as well as deactivated, while a shown page is back
  // at scale one.
  EXPECT_FLOAT_EQ(title->transform().localScale().x, 0.0001f);
}

}  // namespace
