/*
 * Checks the app-wide manager on a bare engine world: the filter object that switches itself off
 * after three seconds, the rule that a second manager gives way to the first, and the choice of
 * language at start. The fixture supplies the localization table from code and builds the manager
 * on an inactive object, so that its filter is wired before it wakes. The tests then use static
 * calls and MainManager::instance, and the language tests also depend on what is stored in the
 * preferences from one start to the next.
 */
#include "shell/MainManager.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "shell/LocalizationCustom.h"
#include "tests/support/EngineTest.h"
#include "toolkit/device/Global.h"

namespace {

using Type = LocalizationCustom::LocalizeType;

class MainManagerTest : public testsupport::EngineTest {
 protected:
  // The table has one row, 460, with a different letter for each language, so a label read back
  // shows which column was chosen.
  MainManagerTest() {
    LocalizationCustom::loadFunction = [](const std::string&) -> std::optional<std::string> {
      return std::string("KEY,Japanese,English,Chinese,Taiwan\n460,J,E,C,T\n");
    };
  }
  // A manager with a filter object, woken at once.
  MainManager* MakeManager() {
    auto* go = engine::GameObject::Create("MainManager");
    // While the object is inactive the manager cannot wake, so displayFillter is already set when
    // SetActive(true) below wakes it.
    go->SetActive(false);
    auto* manager = go->AddComponent<MainManager>();
    filter = engine::GameObject::Create("DisplayFillter", go);
    filter->SetActive(false);
    manager->displayFillter = filter;
    go->SetActive(true);
    return manager;
  }
  engine::GameObject* filter = nullptr;
};

TEST_F(MainManagerTest, DisplayFilterRisesAndDropsItselfAfterThreeSeconds) {
  MainManager* manager = MakeManager();
  MainManager::DisplayFillter(true);
  EXPECT_TRUE(filter->activeSelf());
  EXPECT_FLOAT_EQ(manager->displayFillterTimer, 3.0f);
  // The timer goes 3, 2, 1, 0.5 with the filter still up, and the last half second brings it to
  // zero, which must already count as run out.
  Step(1, 1.0f);
  Step(1, 1.0f);
  Step(1, 0.5f);
  EXPECT_TRUE(filter->activeSelf());
  Step(1, 0.5f);
  EXPECT_FALSE(filter->activeSelf());
  EXPECT_LE(manager->displayFillterTimer, 0.0f);

  // Lowering the filter by hand must also put the timer back to exactly zero, not leave the rest
  // of the three seconds running.
  MainManager::DisplayFillter(true);
  MainManager::DisplayFillter(false);
  EXPECT_FALSE(filter->activeSelf());
  EXPECT_EQ(manager->displayFillterTimer, 0.0f);

  // Without a filter object nothing happens.
  manager->displayFillter = nullptr;
  MainManager::DisplayFillter(true);
  EXPECT_EQ(manager->displayFillterTimer, 0.0f);
}

TEST_F(MainManagerTest, ASecondManagerDestroysItselfAndTheFirstStays) {
  MainManager* first = MakeManager();
  // This object is active, so the copy wakes inside AddComponent and finds the first manager in
  // place. It switches its object off at once, but destruction waits for the frame, hence the Step
  // before the reference is tested.
  auto* copy = engine::GameObject::Create("Copy")->AddComponent<MainManager>();
  engine::Ref<MainManager> copyRef = copy;
  EXPECT_FALSE(copy->gameObject()->activeSelf());
  Step();
  EXPECT_FALSE(copyRef);
  EXPECT_EQ(MainManager::instance.get(), first);
  EXPECT_EQ(engine::Time::targetFrameRate(), 60);
}

struct LanguageCase {
  const char* country;
  std::optional<int32_t> stored;  // "Setting_Language_Key"
  const char* language;
};

TEST_F(MainManagerTest, FirstLanguageFollowsTheCountryAndTheStoredKey) {
  // For jp and us the stored number decides: us with 0 gives Japanese and jp with 1 gives English.
  // A 7 with us falls back to English, and tw stays Taiwan despite a stored 0.
  const LanguageCase cases[] = {
      {"jp", std::nullopt, "Japanese"},
      {"JP", std::nullopt, "Japanese"},
      {"us", std::nullopt, "English"},
      {"jp", 1, "English"},
      {"us", 0, "Japanese"},
      {"us", 7, "English"},
      {"cn", std::nullopt, "Chinese"},
      {"tw", 0, "Taiwan"},
      {"fr", std::nullopt, "English"},
      {"", std::nullopt, "English"},
  };
  for (const LanguageCase& c : cases) {
    // Without this, a number stored by an earlier row would leak into a row that expects none.
    engine::Prefs::DeleteKey(MainManager::settingLanguageKey);
    if (c.stored) engine::Prefs::SetInt(MainManager::settingLanguageKey, *c.stored);
    EXPECT_EQ(MainManager::FirstLanguage(c.country, MainManager::settingLanguageKey), c.language)
        << c.country << " stored " << c.stored.value_or(-1);
  }
}

TEST_F(MainManagerTest, TheFirstStartPicksBothSlotsOnce) {
  Global::country = "TW";
  MakeManager();
  EXPECT_EQ(LocalizationCustom::GetLanguage(Type::Normal), "Taiwan");
  EXPECT_EQ(LocalizationCustom::GetLanguage(Type::Button), "Taiwan");
  EXPECT_EQ(MainManager::instance->GetTweetButtonLabel(), "T");
  EXPECT_TRUE(MainManager::instance->SettingInitLanguageFlag());

  // Later starts keep the player's choice.
  LocalizationCustom::SetLanguage("English", Type::Normal);
  engine::World::Reset();
  LocalizationCustom::loadFunction = [](const std::string&) -> std::optional<std::string> {
    return std::string("KEY,Japanese,English,Chinese,Taiwan\n460,J,E,C,T\n");
  };
  // The country now differs from the first start, yet neither slot turns Japanese: Normal keeps
  // the English set by hand and Button keeps the Taiwan picked at first.
  Global::country = "jp";
  MakeManager();
  EXPECT_EQ(LocalizationCustom::GetLanguage(Type::Normal), "English");
  EXPECT_EQ(LocalizationCustom::GetLanguage(Type::Button), "Taiwan");
}

}  // namespace
