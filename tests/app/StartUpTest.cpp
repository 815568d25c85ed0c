// The whole game from a fresh data folder against the local server, driven as a player would.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/GameObject.h"
#include "playerdata/SaveData.h"
#include "server/GameServer.h"
#include "shell/MainManager.h"
#include "shell/TitleManager.h"
#include "ui/Sprite.h"
#include "tests/support/GameRun.h"

namespace {

std::vector<std::string> Sorted(std::vector<std::string> v) {
  std::sort(v.begin(), v.end());
  return v;
}

TEST(StartUp, FirstSceneLeadsThroughStartToTheTitle) {
  testsupport::GameRun game;
  ASSERT_TRUE(game.Start());
  game.Step();
  EXPECT_EQ(game.ActiveScene(), "First");
  ASSERT_TRUE(game.RunUntilScene("Title", 120));
  EXPECT_EQ(game.session().scenesVisited(), (std::vector<std::string>{"First", "Start", "Title"}));
  // The title hamster blinks while the title waits.
  engine::GameObject* hamster = engine::GameObject::Find("TitleHamster");
  ASSERT_NE(hamster, nullptr);
  const ui::Sprite& picture = *hamster->GetComponent<ui::Sprite>();
  EXPECT_EQ(picture.spriteName(), "title_cat_1");
  EXPECT_TRUE(game.StepUntil([&] { return picture.spriteName() == "title_cat_2"; }, 120));
}

// The first frame of "Start" sends the start-up's requests together; the news is asked for once
// the version check has answered.
TEST(StartUp, SendsItsRequestsInOrderOnAFreshInstall) {
  testsupport::GameRun game;
  ASSERT_TRUE(game.Start());
  ASSERT_TRUE(game.RunUntilScene("Title"));
  auto count = [&](const std::string& path) {
    const auto paths = game.ServerPaths();
    return std::count(paths.begin(), paths.end(), path);
  };
  ASSERT_TRUE(game.StepUntil([&] { return count("/user/loadIncentiveFlgResource") == 2; }));
  const auto requests = game.ServerRequests();
  std::vector<std::string> first;
  for (size_t i = 0; i < 6 && i < requests.size(); ++i) first.push_back(requests[i].path);
  // First install: the status is downloaded (which gives the device id) instead of uploaded; the
  // ad layer asks for its placement list as it wakes.
  EXPECT_EQ(Sorted(first), Sorted({"/user/loadUserStatusJoin", "/user/loadAdStatus", "/user/loadIncentiveFlgResource",
                                   "/user/loadProductInfo", "/user/loadGaccaList", "/NewAd/GetAdList"}));
  std::vector<std::string> dialogTypes;
  for (const auto& r : requests) {
    if (r.path == "/user/loadIncentiveFlgResource") dialogTypes.push_back(r.Field("disp_type"));
  }
  EXPECT_EQ(dialogTypes, (std::vector<std::string>{"3", "4"})) << "version check, then news";
  for (const auto& r : requests) {
    if (r.path == "/user/loadIncentiveFlgResource") {
      EXPECT_EQ(r.Field("country_code"), "jp");
    } else if (r.path == "/user/loadAdStatus") {
      EXPECT_EQ(r.Field("country_code"), "JP");
    }
  }
}

TEST(StartUp, TitleTapPauseResumeAndASecondRunTwoHoursLater) {
  testsupport::GameRun game;
  ASSERT_TRUE(game.Start());
  ASSERT_TRUE(game.RunUntilScene("Title"));
  EXPECT_EQ(SaveData::instance->data.loginTotal, 1);

  // Lives spent, then the phone goes to sleep for a minute.
  SaveData::instance->data.chancePoint = 0;
  SaveData::instance->data.addChanceTimer = 100;
  game.Pause();
  EXPECT_EQ(game.SaveInt(SaveData::tbl_data_int_index::chancePoint), 0);
  game.clock->ShiftWall(60);
  game.Resume();
  EXPECT_TRUE(game.log.Contains("60 s away; lives 0 -> 0, next life in 40 s"));

  ASSERT_TRUE(game.TapObject("TouchToStart"));
  EXPECT_TRUE(game.StepUntil([] { return TitleManager::SceneChangeFlag; }, 10));
  game.Pause();

  // The app is killed in the background and started two hours later.
  game.clock->ShiftWall(7200);
  ASSERT_TRUE(game.Restart());
  ASSERT_TRUE(game.RunUntilScene("Title"));
  // Under 40 s left on the timer when it paused, minus 7,200 s: four whole intervals of 1,800 s.
  EXPECT_EQ(SaveData::instance->data.chancePoint, 4);
  EXPECT_TRUE(game.log.Contains("7200 s away; lives 0 -> 4, next life in 3")) << game.log.Joined();
  EXPECT_EQ(SaveData::instance->data.loginTotal, 2);
}

TEST(StartUp, AClosedServerStillReachesTheTitleAndLosesNothing) {
  int closedPort = 0;
  {
    testsupport::TempDir folder;
    server::GameServer probe;
    closedPort = probe.Start({.dataDir = folder.path(), .tls = false});
    probe.Stop();
  }
  ASSERT_GT(closedPort, 0);
  testsupport::GameRun::Options options;
  options.server = "127.0.0.1:" + std::to_string(closedPort);
  testsupport::GameRun game(options);
  ASSERT_TRUE(game.Start());
  ASSERT_TRUE(game.RunUntilScene("Title"));
  SaveData::instance->data.coinNum = 1234;
  ASSERT_TRUE(game.TapObject("TouchToStart"));
  game.Step(60);
  EXPECT_TRUE(TitleManager::SceneChangeFlag);
  game.Pause();
  ASSERT_TRUE(game.Restart());
  ASSERT_TRUE(game.RunUntilScene("Title"));
  EXPECT_EQ(SaveData::instance->data.coinNum, 1234);
}

}  // namespace
