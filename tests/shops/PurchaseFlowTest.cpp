// The purchase flow: a buy button fills the shared window, the yes button checks the balance,
// takes the price and runs the success calls in order; grants through the catalogue row, the
// currency-use log on the local server, and the save.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Messages.h"
#include "map/Heart.h"
#include "map/WorldManager.h"
#include "shell/MessageWindow.h"
#include "shops/BuyCheckWindow.h"
#include "shops/BuyDiamondButton.h"
#include "shops/BuyDiamondWindow.h"
#include "tests/shops/ShopsFixture.h"

namespace {

using ItemType = BuyDiamondButton::ItemType;
using Currency = BuyDiamondButton::CurrencyType;
using shopstest::ShopsTest;

// Records the by-name calls it receives, in order, across every recorder.
class CallRecorder : public engine::Component {
 public:
  // The list is static, so recorders on different objects append to one sequence and a test can
  // compare the order of calls between them. It also outlives each test's objects, which is why
  // SetUp and TearDown both clear it.
  static inline std::vector<std::string> calls;
  void Record(const std::string& what) { calls.push_back(what); }
  void OnClickExecuteOnCode() { calls.push_back("store purchase"); }
  // Calls by name are resolved through this table, so a new method of this class needs an entry
  // here before a method list can reach it. The base component's table is passed along so that the
  // inherited messages stay reachable.
  const engine::MessageTable& Messages() const override {
    static const engine::MessageTable table(
        {{"Record", &CallRecorder::Record}, {"OnClickExecuteOnCode", &CallRecorder::OnClickExecuteOnCode}},
        Component::Messages());
    return table;
  }
};

// Wires a buy window, a not-enough dialog and a recorder the way a scene would. The windows have
// none of their labels or sprites set, so these tests look at balances, flags, logs and call
// order, not at what is drawn.
class PurchaseFlowTest : public ShopsTest {
 protected:
  void SetUp() override {
    CallRecorder::calls.clear();
    Start();
    auto* windowObject = engine::GameObject::Create("BuyDiamondWindow");
    popup = windowObject->AddComponent<MessageWindow>();
    window = windowObject->AddComponent<BuyDiamondWindow>();
    window->window = popup;
    // This recorder shares the window's object and offers OnClickExecuteOnCode there, so a
    // purchase that goes on to the store leaves "store purchase" in the shared list instead of
    // needing a real store.
    windowObject->AddComponent<CallRecorder>();
    auto* checkObject = engine::GameObject::Create("BuyCheckWindow");
    checkPopup = checkObject->AddComponent<MessageWindow>();
    check = checkObject->AddComponent<BuyCheckWindow>();
    check->messageWindow = checkPopup;
    // The dialog's panel starts hidden, as in the scenes.
    auto* panel = engine::GameObject::Create("Panel", checkObject);
    panel->SetActive(false);
    checkPopup->window = panel;
    window->checkWindow = check;
    recorder = engine::GameObject::Create("Recorder");
    recorder->AddComponent<CallRecorder>();
    // The close call is recorded after a purchase that went through. A refused one leaves the list
    // empty, so the tests can tell the two outcomes apart by this entry.
    window->buyCloseMethodList.emplace_back(recorder, "Record", "close call");
    // The step comes after all the wiring, so the components run their first frame with their
    // references already set.
    Step();
  }
  void TearDown() override { CallRecorder::calls.clear(); }

  // Each call makes a new object, but all the buttons share the one window. The window therefore
  // holds the values of whichever button was clicked last.
  BuyDiamondButton& Button(ItemType type) {
    auto* button = engine::GameObject::Create("BuyButton")->AddComponent<BuyDiamondButton>();
    button->itemType = type;
    button->buyDiamondWindow = window;
    return *button;
  }
  // Clicks the button and the window's yes button.
  void Buy(BuyDiamondButton& button) {
    // The order matters: the button's click hands its item, price and calls to the window, and the
    // window's click acts on what it was handed. An immediate button already buys in its own
    // click, so its test doesn't go through here.
    button.OnClick();
    window->OnClick();
  }
  // The log arrives from the server later than the purchase, so this waits until count entries
  // exist. The count is the total since the test began: a second purchase passes 2. After a
  // timeout with no entries it returns an empty entry, so the field checks fail instead of reading
  // past the end.
  server::HistoryRoutes::Entry LastLog(size_t count) {
    EXPECT_TRUE(WaitForUserItemsLogs(count));
    auto logs = UserItemsLogs();
    return logs.empty() ? server::HistoryRoutes::Entry{} : logs.back();
  }

  MessageWindow* popup = nullptr;
  BuyDiamondWindow* window = nullptr;
  MessageWindow* checkPopup = nullptr;
  BuyCheckWindow* check = nullptr;
  engine::GameObject* recorder = nullptr;
};

TEST_F(PurchaseFlowTest, BuyingLivesTakesThePriceGrantsLogsAndSaves) {
  data().chancePoint = 3;
  data().diamondPoint = 12;
  BuyDiamondButton& button = Button(ItemType::LifeUp);
  // The two clicks are made separately here, not through Buy, so that the filled window can be
  // checked before the price is taken.
  button.OnClick();
  EXPECT_TRUE(popup->openFlag());
  EXPECT_EQ(window->itemPrise, 10);
  EXPECT_EQ(window->currency, Currency::Diamond);
  window->OnClick();
  EXPECT_EQ(log.Count(engine::LogType::Log, "OnClickBuy"), 1);
  EXPECT_EQ(data().chancePoint, 8);  // nothing caps them here
  EXPECT_EQ(data().diamondPoint, 2);
  EXPECT_FALSE(Heart::BuyHeartAnimeFlag());  // the drop animation plays only on the map and in the cage
  EXPECT_FALSE(popup->openFlag());

  const auto entry = LastLog(1);
  EXPECT_EQ(entry.Field("item_category"), "5");
  EXPECT_EQ(entry.Field("item_id"), "0");
  EXPECT_EQ(entry.Field("coin_type"), "0");
  // For a counted item the three state fields are the amount added, the count before and the count
  // after: 5 lives on top of 3 make 8.
  EXPECT_EQ(entry.Field("user_state01"), "5");
  EXPECT_EQ(entry.Field("user_state02"), "3");
  EXPECT_EQ(entry.Field("user_state03"), "8");
  EXPECT_EQ(entry.Field("coin_usage"), "10");
  // The balance before is the one from before the price was taken: 12 - 10 = 2. The purchase has
  // already lowered the diamonds in the record by the time the log is read here.
  EXPECT_EQ(entry.Field("coin_before"), "12");
  EXPECT_EQ(entry.Field("coin_after"), "2");

  // Restarting reads the record back from the database, so these two values hold only if the
  // purchase itself saved. Nothing in the test calls Save.
  Restart();
  EXPECT_EQ(data().chancePoint, 8);
  EXPECT_EQ(data().diamondPoint, 2);
}

TEST_F(PurchaseFlowTest, TooFewDiamondsOpensTheNotEnoughDialogAndTakesNothing) {
  // One diamond short of the price of 10, the nearest balance that must be refused.
  data().diamondPoint = 9;
  data().chancePoint = 3;
  Buy(Button(ItemType::LifeUp));
  EXPECT_EQ(data().diamondPoint, 9);
  EXPECT_EQ(data().chancePoint, 3);
  EXPECT_TRUE(checkPopup->openFlag());
  EXPECT_EQ(check->currencyType, Currency::Diamond);
  EXPECT_TRUE(CallRecorder::calls.empty());

  // The bed costs 700 coins, so 10 are too few. The dialog is still open from the first refusal,
  // so this half checks its currency and the untouched balance, not the open flag.
  data().coinNum = 10;
  Buy(Button(ItemType::Bed3));
  EXPECT_EQ(data().coinNum, 10);
  EXPECT_EQ(check->currencyType, Currency::Coin);
}

TEST_F(PurchaseFlowTest, SuccessCallsRunInOrderThenTheWindowCloses) {
  data().diamondPoint = 100;
  BuyDiamondButton& button = Button(ItemType::Bomb);
  button.buySccessMethodList.emplace_back(recorder, "Record", "scene call");
  // An entry with an empty method name is dropped when the window takes over the calls. The window
  // ends up with two entries, the grant and the scene call, although the button's list has two of
  // its own.
  button.buySccessMethodList.emplace_back(recorder, "", "skipped");
  CallRecorder::calls.clear();
  // The button's grant is the first call: the bombs are there when the scene call runs.
  button.buySccessMethodList.front().stringParam = "scene call";
  Buy(button);
  EXPECT_EQ(CallRecorder::calls, (std::vector<std::string>{"scene call", "close call"}));
  // The size is asserted before the first element is read, since a shorter list would make the
  // index invalid. The grant has to come first so that later calls already see the new count.
  ASSERT_EQ(window->buySccessMethodList.size(), 2u);
  EXPECT_EQ(window->buySccessMethodList[0].methodName, "BuySccessItem");
  EXPECT_EQ(data().bombPoint, 3);
  // The three bombs cost 15 diamonds as one purchase: 100 - 15 = 85.
  EXPECT_EQ(data().diamondPoint, 85);
  EXPECT_FALSE(popup->openFlag());
}

TEST_F(PurchaseFlowTest, ImmediateButtonsBuyWithoutShowingTheWindow) {
  // Exactly the price of one shuffle. A balance equal to the price is enough, and the second click
  // then finds 0 diamonds and opens the dialog instead.
  data().diamondPoint = 5;
  BuyDiamondButton& button = Button(ItemType::Shuffle);
  button.immediateFlag = true;
  button.OnClick();
  EXPECT_EQ(data().shuffleNum, 1);
  EXPECT_EQ(data().diamondPoint, 0);
  EXPECT_FALSE(popup->openFlag());
  button.OnClick();
  EXPECT_EQ(data().shuffleNum, 1);
  EXPECT_TRUE(checkPopup->openFlag());

  // With this flag off a click does nothing at all. The balance is raised to 50 first, so that a
  // lack of diamonds can't be the reason why nothing was bought.
  button.onClickFlag = false;
  data().diamondPoint = 50;
  button.OnClick();
  EXPECT_EQ(data().diamondPoint, 50);
}

TEST_F(PurchaseFlowTest, PlayLockPurchaseOpensTheNextRangeAndLogsTheStep) {
  data().diamondPoint = 30;
  data().playLockStage = 35;
  Buy(Button(ItemType::StagePlayUnlock));
  // The lock moves from one fixed bound to the next, not by an equal step: 35 to 60 is 25 stages,
  // and 60 to 75 is 15. The log carries that step in its first state field, with the old and new
  // bounds after it.
  EXPECT_EQ(data().playLockStage, 60);
  auto entry = LastLog(1);
  EXPECT_EQ(entry.Field("item_category"), "31");
  EXPECT_EQ(entry.Field("user_state01"), "25");
  EXPECT_EQ(entry.Field("user_state02"), "35");
  EXPECT_EQ(entry.Field("user_state03"), "60");
  EXPECT_EQ(entry.Field("coin_before"), "30");
  EXPECT_EQ(entry.Field("coin_after"), "20");

  Buy(Button(ItemType::StagePlayUnlock));
  EXPECT_EQ(data().playLockStage, 75);
  // Waits for two entries in total. With 1 it could return at once with the entry of the first
  // purchase.
  entry = LastLog(2);
  EXPECT_EQ(entry.Field("user_state01"), "15");
  EXPECT_EQ(entry.Field("user_state02"), "60");
  EXPECT_EQ(entry.Field("user_state03"), "75");
  EXPECT_EQ(UserItemsLogs().size(), 2u);  // logged once each, inside the grant
}

TEST_F(PurchaseFlowTest, BreedingShorteningWithoutBreedingLogsNoKinds) {
  data().diamondPoint = 10;
  data().couplingFree = 0;
  Buy(Button(ItemType::CouplingShortening));
  EXPECT_EQ(data().couplingFree, 1);
  const auto entry = LastLog(1);
  EXPECT_EQ(entry.Field("item_category"), "71");
  // With no breeding under way there are no kinds to report, and -1 stands in both fields. The
  // purchase is still counted and logged.
  EXPECT_EQ(entry.Field("user_state02"), "-1");
  EXPECT_EQ(entry.Field("user_state03"), "-1");
}

TEST_F(PurchaseFlowTest, FurnitureIsLoggedAsACoinPurchaseOfItsNumber) {
  data().coinNum = 1000;
  Buy(Button(ItemType::Bed3));
  EXPECT_EQ(data().coinNum, 300);
  const auto entry = LastLog(1);
  EXPECT_EQ(entry.Field("item_category"), "42");
  // Item id 4 marks a payment in coins here; the purchase of lives with diamonds is logged with 0.
  EXPECT_EQ(entry.Field("item_id"), "4");
  EXPECT_EQ(entry.Field("user_state01"), "3");
  EXPECT_EQ(entry.Field("user_state02"), "0");
  EXPECT_EQ(entry.Field("user_state03"), "3");
  EXPECT_EQ(entry.Field("coin_before"), "1000");
  EXPECT_EQ(entry.Field("coin_after"), "300");
  const auto rows = access->GetDataItemList(ORMAccess::CategoryType::Bed, 3);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].state03, 0);

  // A second copy gets its own copy number instead of sharing the first one's key.
  data().coinNum = 700;
  // The 700 coins cover the price exactly, so this purchase goes through and leaves none.
  Buy(Button(ItemType::Bed3));
  const auto both = access->GetDataItemList(ORMAccess::CategoryType::Bed, 3);
  ASSERT_EQ(both.size(), 2u);
  // The copy numbers are compared with each other, not with fixed values, so the order in which
  // the rows come back doesn't matter.
  EXPECT_NE(both[0].state03, both[1].state03);
}

TEST_F(PurchaseFlowTest, EventContinueTicketIsLoggedAsTheEventOneButCountedAsAContinue) {
  data().diamondPoint = 10;
  // The mode has to be set before the purchase because the log's category depends on it. The count
  // doesn't: the ticket goes to continuePoint, and eventContinueTicket stays at 0.
  WorldManager::worldMode = WorldManager::Mode::Event1;
  Buy(Button(ItemType::ContinueTicket));
  EXPECT_EQ(data().continuePoint, 1);
  EXPECT_EQ(data().eventContinueTicket, 0);
  EXPECT_EQ(LastLog(1).Field("item_category"), "33");
}

TEST_F(PurchaseFlowTest, ShopPurchaseOfSlowAddsWhereTheRewardGrantDoesNot) {
  data().diamondPoint = 15;
  Buy(Button(ItemType::Slow));
  EXPECT_EQ(data().slowPoint, 3);
  // The same category and amount given through the reward path leave the count at 3. The two
  // grants are separate code, so a change to one doesn't carry over to the other.
  BuyDiamondWindow::GetItem(BuyDiamondWindow::Category::Slow, 0, 3, 0, false);
  EXPECT_EQ(data().slowPoint, 3);
}

// The shop's own grant counts what the reward grant leaves alone, and nothing for a draw or a
// guild; it never saves.
TEST_F(PurchaseFlowTest, AddItemCountsCapacitiesAndReturnsMinusOneWhereNothingIsCounted) {
  // AddItem goes by the category it is passed, not by the button's own item type, so one button
  // serves for all the cases below.
  BuyDiamondButton& button = Button(ItemType::CatCapacity2);
  const int cats = data().catCapacityCurrent;
  const int babies = data().babyCatCapacityCurrent;
  const int playground = data().playgroundCatCapacityCurrent;
  using Category = BuyDiamondButton::Category;
  EXPECT_EQ(button.AddItem(Category::CatCapacity, 1), cats + 1);
  EXPECT_EQ(button.AddItem(Category::BabyCatCapacity, 5), babies + 5);
  EXPECT_EQ(button.AddItem(Category::PlaygroundCatCapacity, 1), playground + 1);
  for (Category category : {Category::Collection, Category::DressUpGacha, Category::DifficultStageUnlock,
                            Category::TrainingStamina, Category::CollectionGacha, Category::WheelGame,
                            Category::DiseaseMedicine, Category::Skill, Category::GuildCreate})
    EXPECT_EQ(button.AddItem(category, 1), -1) << static_cast<int>(category);
  data().coinNum = 5;
  // The pack's size comes from the pack, not from the 1 passed in: 5 + 65000 = 65005. The return
  // value is the new balance, while the next pack has nothing to count and gives -1.
  EXPECT_EQ(button.AddItem(Category::CoinPack5, 1), 65005);
  EXPECT_EQ(button.AddItem(Category::CoinPack6, 1), -1);
  // The raised capacities are lost on restart because AddItem changes the record in memory alone.
  // A caller that wants to keep them has to save afterwards.
  Restart();
  EXPECT_EQ(data().catCapacityCurrent, cats);
}

TEST_F(PurchaseFlowTest, DirectModeShortOfDiamondsStartsTheStorePurchase) {
  data().diamondPoint = 3;
  data().chancePoint = 1;
  BuyDiamondButton& button = Button(ItemType::LifeUp);
  button.directFlag = true;
  Buy(button);
  EXPECT_EQ(data().chancePoint, 1);
  EXPECT_EQ(data().diamondPoint, 3);
  // The whole list is compared, so this also shows that the close call did not run: going on to
  // the store doesn't count as a finished purchase.
  EXPECT_EQ(CallRecorder::calls, (std::vector<std::string>{"store purchase"}));
  EXPECT_FALSE(checkPopup->openFlag());

  // Now the balance equals the price of 10, and the same direct button buys as usual: 1 + 5 = 6
  // lives.
  data().diamondPoint = 10;
  Buy(button);
  EXPECT_EQ(data().chancePoint, 6);
}

TEST_F(PurchaseFlowTest, CheckCurrencyByRowAndUnknownCurrency) {
  data().coinNum = 100;
  data().diamondPoint = 0;
  // The first argument decides whether a refusal opens the dialog. With false the check is silent,
  // so both rows can be tried while the dialog stays closed.
  EXPECT_TRUE(window->CheckCurrency(false, ItemType::WheelGameEasy));
  EXPECT_FALSE(window->CheckCurrency(false, ItemType::WheelGameNormal));
  EXPECT_FALSE(checkPopup->openFlag());
  // Currency 2 is neither coins nor diamonds. It is refused even with 0 as the last argument, and
  // with true in front the refusal opens the dialog.
  EXPECT_FALSE(window->CheckCurrency(true, static_cast<Currency>(2), 0));
  EXPECT_TRUE(checkPopup->openFlag());
}

}  // namespace
