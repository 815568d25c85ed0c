// The store window on the local server: where the first pack row stands before and after the login
// bonus reported the monthly pass's days, the pass row's state for 30 days left, a failed
// catalogue request, two requests in a row, and the offer-wall entry among the packs.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "playerdata/DiamondShop.h"
#include "playerdata/SaveData.h"
#include "services/DiamondShopItem.h"
#include "shell/Header.h"
#include "shell/LocalizationCustom.h"
#include "shell/MessageWindow.h"
#include "shops/LoginBonus.h"
#include "shops/ShopPrefabs.h"
#include "tests/services/ServerFixture.h"
#include "toolkit/device/Global.h"
#include "toolkit/json/JsonManager.h"
#include "toolkit/json/URL.h"

namespace {

// Fixture for the store window against the running local server. A test builds a window, sends the
// catalogue request through ConnectSelect, steps until store->connect falls, and then reads
// positions and active flags from the live objects. Much of the state involved is static, so it is
// prepared in the constructor and put back in the destructor.
class DiamondShopWindowTest : public servicestest::ServerFixture {
 protected:
  DiamondShopWindowTest() {
    Global::deviceId = "QM-STORE-TEST-01";
    Global::country = "JP";
    engine::GameObject::Create("JsonManager")->AddComponent<Quillmarsh::Json::JsonManager>();
    SaveData::initFlag = false;
    SaveData::instance = engine::GameObject::Create("SaveData")->AddComponent<SaveData>();
  }
  // Statics outlive a test. Without this, a case that ends early on a failed assertion could leave
  // GetVipRestDay true for the next test.
  ~DiamondShopWindowTest() override {
    DiamondShop::ResetStatics();
    LoginBonus::GetVipRestDay = false;
  }

  // A fresh store window, built as the scenes build it (its header never wakes).
  static DiamondShop* BuildWindow() {
    // Resetting first keeps an earlier window's statics out of the new one. The offer-wall
    // settings are made before this call and have to survive it.
    DiamondShop::ResetStatics();
    engine::GameObject* header = engine::GameObject::Create("Header");
    // Switched off before the component is added, because a component added to an active object
    // could wake.
    header->SetActive(false);
    return shops::BuildStore(engine::GameObject::Create("UI Root"), *header->AddComponent<Header>());
  }
  // The pack rows are siblings of the row template, so the template's parent is the board that
  // holds them.
  static engine::GameObject& Board(DiamondShop& store) {
    return store.diamondShopItemBase->gameObject()->transform().parent()->gameObject();
  }
  // The active pack rows, top first.
  static std::vector<engine::GameObject*> Packs(DiamondShop& store) {
    std::vector<engine::GameObject*> packs;
    for (engine::GameObject* child : Board(store).children()) {
      auto* row = child->GetComponent<DiamondShopItem>();
      // The pass row carries the same component as the packs, so it is left out by identity; the
      // tests check it on its own.
      if (row != nullptr && child->activeSelf() && row != store.vip.get()) packs.push_back(child);
    }
    // Sorted by height, so the checks do not depend on the order in which the rows were added.
    std::sort(packs.begin(), packs.end(), [](auto* a, auto* b) { return Y(*a) > Y(*b); });
    return packs;
  }
  static float Y(engine::GameObject& object) { return object.transform().localPosition().y; }
  // Counts over the server's whole journal, so a caller compares two readings instead of expecting
  // a fixed number.
  size_t Fetches() {
    const auto paths = server.server().journal().Paths();
    return static_cast<size_t>(std::count(paths.begin(), paths.end(), "/Purchase/GetMstProduct"));
  }
};

TEST_F(DiamondShopWindowTest, RowsPassStateAndRequestGuardFollowTheCatalogueRequest) {
  struct Case {
    const char* what;
    std::optional<int32_t> passDays;  // the login bonus reported the pass's days left
    bool serverDown;
    bool secondCall;
    // expected
    size_t fetches;
    bool opened;
    float firstPackY;  // NaN: no rows
    bool passShown;
  } cases[] = {
      {"before the login bonus answers", std::nullopt, false, false, 1, true, 125, false},
      {"a pass with 30 days left", 30, false, false, 1, true, 70, true},
      {"a failed request", std::nullopt, true, false, 0, false, NAN, false},
      {"two requests in a row", std::nullopt, false, true, 1, true, 125, false},
  };
  // Kept aside because the failed-request case points the client elsewhere; each case then sets
  // its own host again.
  const std::string host = server.server().BaseHost();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LoginBonus::GetVipRestDay = c.passDays.has_value();
    SaveData::instance->monthlyBonusRestDay = c.passDays.value_or(-1);
    Quillmarsh::Json::URL::SetServerHost(c.serverDown ? "127.0.0.1:9" : host);
    DiamondShop* store = BuildWindow();
    const size_t before = Fetches();
    int firstRuns = 0, secondRuns = 0;
    store->ConnectSelect(true, [&] { ++firstRuns; });
    // Sent before any frame has run, so the first request is still open. It must neither fetch
    // again nor replace the first action.
    if (c.secondCall) store->ConnectSelect(true, [&] { ++secondRuns; });
    ASSERT_TRUE(StepUntilAnswered([&] { return !store->connect; }));
    Step(2);

    EXPECT_EQ(Fetches() - before, c.fetches);
    EXPECT_EQ(store->messageWindow->openFlag(), c.opened);
    EXPECT_EQ(firstRuns, c.opened ? 1 : 0);
    EXPECT_EQ(secondRuns, 0) << "the second caller's action is not kept";
    const std::vector<engine::GameObject*> packs = Packs(*store);
    // NaN is unequal even to itself, so the "no rows" mark has to be tested with isnan.
    if (std::isnan(c.firstPackY)) {
      EXPECT_TRUE(packs.empty());
    } else {
      ASSERT_EQ(packs.size(), 6u);
      EXPECT_FLOAT_EQ(Y(*packs[0]), c.firstPackY);
    }
    engine::GameObject& pass = *store->vip->gameObject();
    EXPECT_EQ(pass.activeSelf(), c.passShown);
    if (c.passShown) {
      // With the pass shown the packs start at 70 instead of 125, and the pass row stands at 70 +
      // 180 = 250.
      EXPECT_FLOAT_EQ(Y(pass), c.firstPackY + 180);
      EXPECT_TRUE(store->boughtLabel->activeSelf());
      EXPECT_FALSE(store->yesButton->activeSelf());
      EXPECT_EQ(store->vipLeftDays->text(),
                LocalizationCustom::Format("708", LocalizationCustom::LocalizeType::Normal, 30));
    }
    engine::GameObject::Destroy(store->gameObject());
  }
}

// Rows are 90 apart. With the entry first it takes 125 and the first pack moves to 35; otherwise
// the six packs fill 125 down to -325 and the entry follows at 125 - 540 = -415.
TEST_F(DiamondShopWindowTest, TheOfferWallEntryStandsFirstOrAfterThePacksWhileTheSettingsAskForIt) {
  DiamondShop::ShopTapjoy.Set(true);
  for (const bool top : {true, false}) {
    SCOPED_TRACE(top ? "first" : "after the packs");
    DiamondShop::ShopTapjoyTop.Set(top);
    DiamondShop* store = BuildWindow();
    Step(1);  // the window's first frame shows the entry
    store->ConnectSelect(true, nullptr);
    ASSERT_TRUE(StepUntilAnswered([&] { return !store->connect; }));
    const std::vector<engine::GameObject*> packs = Packs(*store);
    ASSERT_EQ(packs.size(), 6u);
    engine::GameObject& offer = *store->shopTapJoyObject;
    EXPECT_TRUE(offer.activeSelf());
    EXPECT_FLOAT_EQ(Y(offer), top ? 125 : 125 - 6 * 90);
    EXPECT_FLOAT_EQ(Y(*packs[0]), top ? 125 - 90 : 125);
    engine::GameObject::Destroy(store->gameObject());
  }
  DiamondShop::ShopTapjoy.Set(false);
}

}  // namespace
