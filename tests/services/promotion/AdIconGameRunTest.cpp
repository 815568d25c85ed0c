// The whole game: the title fetches the older ad layer's table and keeps it; on the next start the
// title's and the cage's animated ad icons show for the placements it switches on, and a tap on
// the title's cat plays its placement's interstitial through the plug-in.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "device/plugin/MakerPlugin.h"
#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "services/ads/old/AdManager.h"
#include "tests/support/GameRun.h"

namespace {

using device::plugin::MakerPlugin;
using Quill::Android::Ad::AdManager;

bool Shown(const std::string& path) {
  engine::GameObject* icon = engine::GameObject::Find(path);
  return icon != nullptr && icon->activeInHierarchy();
}

TEST(AdIconGameRun, TheKeptTableShowsTheIconsOnTheNextStartAndATapPlaysTheInterstitial) {
  testsupport::GameRun game;
  ASSERT_TRUE(game.Start());
  ASSERT_TRUE(game.RunUntilScene("Title"));
  ASSERT_TRUE(game.StepUntil([] { return AdManager::IsConnect; }, 600));
  EXPECT_FALSE(Shown("Title UI Root/AdCatIcon")) << "the built-in table has no icon placements";
  const std::string kept = engine::Prefs::GetString(AdManager::OldAdTableKey);
  EXPECT_NE(kept.find(",24,1,100,"), std::string::npos);

  ASSERT_TRUE(game.Restart());
  ASSERT_TRUE(game.RunUntilScene("Title"));
  ASSERT_TRUE(game.RunUntilSceneSettled());
  EXPECT_TRUE(Shown("Title UI Root/AdCatIcon"));
  EXPECT_TRUE(Shown("Title UI Root/AdHamsterIcon"));

  // A tap on the cat plays its placement's interstitial, loaded with the show request; the title stays.
  ASSERT_TRUE(game.TapObject("Title UI Root/AdCatIcon"));
  const auto interstitial = [] {
    const auto& ads = MakerPlugin::ads();
    return std::find_if(ads.begin(), ads.end(), [](const auto& ad) { return ad.className == "AdMobInterstitial"; });
  };
  ASSERT_TRUE(game.StepUntil([&] { return interstitial() != MakerPlugin::ads().end(); }, 60));
  EXPECT_EQ(interstitial()->loads, 1);
  EXPECT_EQ(interstitial()->loadArgs.at(0).ToText(), "AdManager");
  EXPECT_EQ(interstitial()->loadArgs.at(2).ToText(), "true");
  game.Step(10);
  EXPECT_EQ(game.ActiveScene(), "Title");

  ASSERT_TRUE(game.TapObject("TouchToStart"));
  ASSERT_TRUE(game.RunUntilScene("Cage"));
  ASSERT_TRUE(game.RunUntilSceneSettled());
  EXPECT_TRUE(Shown("UI Root/CageButtons/AdCatIcon"));
}

}  // namespace
