// The whole game: a player out of lives comes to the map, where the out-of-lives window offers
// the game to friends through LINE and Twitter; a tap opens the app's share link with the text,
// or, with the app missing, tells the player so.

#include <gtest/gtest.h>

#include <string>

#include "device/DeviceProfile.h"
#include "engine/Application.h"
#include "engine/World.h"
#include "map/NoLifeWindow.h"
#include "playerdata/SaveData.h"
#include "services/share/LineSendMessageButtonCustom.h"
#include "services/share/ShareText.h"
#include "services/share/TweetButtonCustom.h"
#include "shell/MainManager.h"
#include "shell/MessageWindow.h"
#include "tests/support/CageWelcome.h"
#include "tests/support/GameRun.h"
#include "toolkit/android/UrlScheme.h"
#include "tween/Tween.h"

namespace {

bool ShareAppWindowStands(const MessageWindow& window) {
  return window.GetWindowActiveInHierarchy() && !tween::Tween::IsTweening(window.window.get());
}

// From a fresh folder to the map with no life left, the server's ad status asking for the
// out-of-lives window every time; null when a step did not come in time.
NoLifeWindow* ReachTheMapOutOfLives(testsupport::GameRun& game) {
  if (!game.Start() || !game.RunUntilScene("Title") || !game.EnterFromTitle("Cage") ||
      !testsupport::PlayCageWelcome(game)) {
    return nullptr;
  }
  if (!game.StepUntil([] { return MainManager::instance && MainManager::instance->GetAdFlag(NoLifeWindow::kAdId); })) {
    return nullptr;
  }
  for (auto& ad : MainManager::instance->adList->adList) {
    if (ad.id == NoLifeWindow::kAdId) ad.percentage = 100;
  }
  SaveData::instance->data.chancePoint = 0;
  if (!game.TapObject("UI Root/Header/SceneMoveButton") || !game.RunUntilScene("StageSelect000") ||
      !game.RunUntilSceneSettled()) {
    return nullptr;
  }
  auto* window = engine::FindObjectOfType<NoLifeWindow>();
  if (window == nullptr || !game.StepUntil([&] { return ShareAppWindowStands(*window->noLifeWindow); }, 300))
    return nullptr;
  return window;
}

std::string GameShareText() {
  return ShareText::Line1() + "\n\n" + ShareText::Line2() +
         ShareText::LinkBlocks(ShareText::AndroidStoreURL, ShareText::IosStoreURL);
}

TEST(ShareAppButtonsGameRun, TheOutOfLivesWindowSharesTheGameThroughLineAndTwitter) {
  testsupport::GameRun game;
  NoLifeWindow* window = ReachTheMapOutOfLives(game);
  ASSERT_NE(window, nullptr) << game.ActiveScene();
  device::Device::Edit().installedApps = {{"jp.naver.line.android", "LINE"}, {"com.twitter.android", "Twitter"}};
  auto* line = engine::FindObjectOfType<LineSendMessageButtonCustom>();
  auto* tweet = engine::FindObjectOfType<TweetButtonCustom>();
  ASSERT_NE(line, nullptr);
  ASSERT_NE(tweet, nullptr);
  EXPECT_EQ(window->facebookButtonLabel->text(), "トーク");
  EXPECT_FALSE(window->tweetButtonLabel->text().empty());

  const std::string text = Quill::Android::UrlScheme::Escape(GameShareText());
  ASSERT_TRUE(game.TapObject(*line->gameObject()));
  ASSERT_FALSE(engine::Application::openedUrls().empty());
  EXPECT_EQ(engine::Application::openedUrls().back(), "line://msg/text/" + text);
  ASSERT_TRUE(game.TapObject(*tweet->gameObject()));
  EXPECT_EQ(engine::Application::openedUrls().back(), "twitter://post?message=" + text);
}

TEST(ShareAppButtonsGameRun, WithTheAppMissingATapTellsThePlayerAndOpensNothing) {
  testsupport::GameRun game;
  NoLifeWindow* window = ReachTheMapOutOfLives(game);
  ASSERT_NE(window, nullptr) << game.ActiveScene();
  device::Device::Edit().installedApps.clear();
  auto* line = engine::FindObjectOfType<LineSendMessageButtonCustom>();
  ASSERT_NE(line, nullptr);
  const size_t opened = engine::Application::openedUrls().size();
  ASSERT_TRUE(game.TapObject(*line->gameObject()));
  MessageWindow& error = *line->errorWindow;
  ASSERT_TRUE(game.StepUntil([&] { return ShareAppWindowStands(error); }, 120));
  EXPECT_EQ(line->errorLabel->text(), "インストールしてないよ！");
  EXPECT_EQ(engine::Application::openedUrls().size(), opened);
  ASSERT_TRUE(game.TapObject(*error.window->FindChild("OkButton")));
  EXPECT_TRUE(game.StepUntil([&] { return !error.GetWindowActiveInHierarchy(); }, 120));
}

}  // namespace
