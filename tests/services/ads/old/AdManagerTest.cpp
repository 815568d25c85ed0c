// The older ad layer's table: the built-in table's placements and draws, the row variants by
// country, the stored twelve-field form, and the server's table taken into force and stored.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "device/DeviceProfile.h"
#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "engine/Random.h"
#include "services/ads/old/AdManager.h"
#include "tests/services/ServerFixture.h"
#include "toolkit/json/quill/JsonManager.h"

namespace {

using Quill::AdSetting;
using Quill::Android::Ad::AdManager;
using Row = Quill::AdTable::Status;

class AdManagerTest : public servicestest::ServerFixture {
 protected:
  // A manager that wakes with the stored table and does not fetch (no request manager).
  void Wake() { engine::GameObject::Create("AdManager")->AddComponent<AdManager>(); }

  static std::map<int, int> Draws(AdSetting setting, int times) {
    std::map<int, int> counts;
    for (int i = 0; i < times; ++i) AdManager::Judge(setting, [&](int network, const auto&) { ++counts[network]; });
    return counts;
  }
};

TEST_F(AdManagerTest, TheBuiltInTableEnablesItsOnRowsAndDrawsItsWeights) {
  Wake();
  ASSERT_TRUE(AdManager::IsLoaded());
  struct Case {
    AdSetting setting;
    bool enabled;
  } cases[] = {{AdSetting::Mediation, true},
               {AdSetting::ResultInterstitical, true},
               {AdSetting::PurchaseResultInterstitical, true},
               {AdSetting::TitleExitDialog, false},
               {AdSetting::CageCatInterstitialIcon, false}};
  for (const Case& c : cases) EXPECT_EQ(AdManager::AdEnabled(c.setting), c.enabled) << static_cast<int>(c.setting);

  engine::Random::InitState(7);
  std::map<int, int> japan = Draws(AdSetting::ResultInterstitical, 10000);
  EXPECT_NEAR(japan[1], 1700, 150);
  EXPECT_NEAR(japan[7], 100, 40);
  EXPECT_EQ(japan[1] + japan[7] + japan[0], 10000);

  device::Device::Edit().countryCode = "US";  // row 1008: network 1 only
  std::map<int, int> abroad = Draws(AdSetting::ResultInterstitical, 10000);
  EXPECT_NEAR(abroad[1], 1700, 150);
  EXPECT_EQ(abroad[1] + abroad[0], 10000);

  std::map<int, int> purchase = Draws(AdSetting::PurchaseResultInterstitical, 100);
  EXPECT_EQ(purchase[0], 100);
}

TEST_F(AdManagerTest, VariantRowsFollowTheCountryAndTheStoredFormKeepsTwelveFields) {
  Quill::AdTable table;
  table.list = std::vector<std::optional<Row>>{
      Row(5, 1, 100, 0, 0, 0, 0, "", "", "", "", ""), Row(1005, 1, 0, 100, 0, 0, 0, "", "", "", "", ""),
      Row(2005, 1, 0, 0, 100, 0, 0, "", "", "", "", ""), Row(9, 2, 0, 0, 0, 0, 0, 0, 100, 0, 0, 0, "", "", "", "", "")};
  AdManager::SetOldAdTable(&table);
  Wake();
  struct Case {
    const char* country;
    int network;
  } cases[] = {{"JP", 1}, {"US", 2}, {"TW", 3}};
  for (const Case& c : cases) {
    device::Device::Edit().countryCode = c.country;
    int network = -1;
    AdManager::Judge(5, [&](int n, const auto&) { network = n; });
    EXPECT_EQ(network, c.network) << c.country;
  }
  // Weights 6 to 10 are not stored: row 9's only weight is gone, and active 2 is no "on".
  int network = -1;
  AdManager::Judge(9, [&](int n, const auto& row) {
    network = n;
    EXPECT_TRUE(row);
  });
  EXPECT_EQ(network, 0);
  EXPECT_FALSE(AdManager::AdEnabled(static_cast<AdSetting>(9)));

  // A text holding "," would shift every later field: such a table is not stored.
  const std::string stored = engine::Prefs::GetString(AdManager::OldAdTableKey);
  Quill::AdTable comma;
  comma.list = std::vector<std::optional<Row>>{Row(3, 1, 0, 100, 0, 0, 0, "market://x", "Yes, new", "", "", "")};
  AdManager::SetOldAdTable(&comma);
  EXPECT_EQ(engine::Prefs::GetString(AdManager::OldAdTableKey), stored);
  EXPECT_EQ(log.Count(engine::LogType::Warning, "holds \",\""), 1);

  // 25 fields read back as two rows.
  AdManager::Reset();
  engine::Prefs::SetString(AdManager::OldAdTableKey, stored + ",7");
  EXPECT_EQ(AdManager::OldAdTable()->List()->size(), 4u);
  AdManager::Reset();
  engine::Prefs::SetString(AdManager::OldAdTableKey, "1,1,100,0,0,0,0,,,,,,2,1,x,0,0,0,0,a,b,c,d,e,9");
  ASSERT_EQ(AdManager::OldAdTable()->List()->size(), 2u);
  EXPECT_EQ((*AdManager::OldAdTable()->List())[1]->state01, 0);  // "x" reads as 0
  EXPECT_EQ((*AdManager::OldAdTable()->List())[1]->string05, "e");
}

TEST_F(AdManagerTest, TheServersTableComesIntoForceAndIsStored) {
  engine::GameObject::Create("JsonManager")->AddComponent<Quill::JsonManager>();
  const Quill::AdTable* received = nullptr;
  bool called = false;
  AdManager::StartExecute.Add(nullptr, [&](const Quill::AdTable* table) {
    called = true;
    received = table;
  });
  Wake();
  ASSERT_TRUE(StepUntilAnswered([&] { return called; }));
  EXPECT_TRUE(AdManager::IsConnect);
  ASSERT_NE(received, nullptr);
  EXPECT_EQ(received, AdManager::AdTable());
  EXPECT_TRUE(AdManager::AdEnabled(AdSetting::ScreenSwitchingInterstitical));
  EXPECT_FALSE(AdManager::StartExecute);
  const std::string stored = engine::Prefs::GetString(AdManager::OldAdTableKey);
  EXPECT_EQ(stored.rfind("1,1,100,0,0,0,0,,,,,,2,1,100,", 0), 0u);  // rows by id, as the server sends them
}

}  // namespace
