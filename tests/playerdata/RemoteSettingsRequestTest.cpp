// The remote settings request against the local game server, and the entries of a reply applied
// one by one.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "playerdata/DiamondShop.h"
#include "services/ContactManager.h"
#include "shell/Setting.h"
#include "shell/TitleManager.h"
#include "shops/BuyDiamondButton.h"
#include "shops/CoinShop.h"
#include "tests/playerdata/PlayerDataFixture.h"
#include "tests/support/TestServer.h"
#include "toolkit/device/Global.h"
#include "toolkit/json/JsonManager.h"
#include "toolkit/json/URL.h"

namespace {

using ProductData = DiamondShop::ProductInfo::ProductData;
using ItemType = BuyDiamondButton::ItemType;

// Which field means what depends on the entry's id: for 143 volume is the price and priceJp the
// currency, while for 124 priceJp is the price. Fields not passed here, such as productId, keep
// the defaults of the struct.
ProductData ProductEntry(int32_t id, int32_t volume = 0, int32_t priceJp = 0, std::string price = "",
                         std::string descriptionJp = "", std::string description = "") {
  ProductData entry;
  entry.id = id;
  entry.volume = volume;
  entry.priceJp = priceJp;
  entry.price = std::move(price);
  entry.descriptionJp = std::move(descriptionJp);
  entry.description = std::move(description);
  return entry;
}

// The coin list stays empty, which leaves the coin packs as they are.
DiamondShop::ProductInfo Others(std::vector<ProductData> entries) {
  DiamondShop::ProductInfo info;
  info.othersList = std::move(entries);
  return info;
}

class RemoteSettingsRequest : public playerdatatest::PlayerDataTest {
 protected:
  // The server member is built before this body runs, so its host is already known. The host is
  // set before a test can send a request.
  RemoteSettingsRequest() {
    Quillmarsh::Json::URL::SetServerHost(server.server().BaseHost());
    Global::deviceId = "device-0001";
  }

  // Only tests that really send a request need the JsonManager; the entry tests further down hand
  // their data straight to ApplyProductInfo.
  void StartWithManager() {
    Start();
    engine::GameObject::Create("JsonManager")->AddComponent<Quillmarsh::Json::JsonManager>();
  }

  // Sends the request and steps frames (with short real pauses for the server) until it is done.
  void LoadAndWait() {
    // The flag is set when the request ends, whether it succeeded or not, so this wait also works
    // for a request that the server fails. What the reply changes is left to the two shop
    // handlers, the same ones for each load.
    bool finished = false;
    auto op = Quillmarsh::Json::JsonManager::Create(
        Quillmarsh::Json::URL::LoadProductInfo(), &DiamondShop::SuccessLoadProductInfo,
        &DiamondShop::FailureLoadProductInfo, [&](Quillmarsh::Json::JsonOperation&) { finished = true; },
        {"device_id", Global::deviceId});
    ASSERT_TRUE(op);
    op->Start();
    ASSERT_TRUE(StepUntilAnswered([&] { return finished; }));
  }

  // Writes straight into the server's database, so the change shows in the next reply and not in
  // settings already loaded.
  void ServerSql(const std::string& sql) { ASSERT_TRUE(server.server().database().Exec(sql)); }

  // The test framework builds a new fixture for each test, so each test also has a server object
  // of its own.
  testsupport::TestServer server;
};

TEST_F(RemoteSettingsRequest, TheServersSettingsReachFlagsStoreCatalogueAndCoinShop) {
  StartWithManager();
  // For entry 143, volume is the price of a life refill and priceJp 1 means that it is paid in
  // coins.
  ServerSql("UPDATE product_info_entry SET volume = 12, priceJp = 1 WHERE list = 'others' AND id = 143");
  // On a coin entry, deleteFlg 2 marks a sale: it sets the pack's own saleFlag and the shop-wide
  // CoinSaleFlag checked at the end.
  ServerSql("UPDATE product_info_entry SET deleteFlg = 2 WHERE list = 'coin' AND position = 1");
  DiamondShop::LoadProductInfo();
  EXPECT_FALSE(DiamondShop::firstLoad);
  // LoadProductInfo offers no callback to wait for. The first load turns this flag off before
  // sending, so seeing it on means that the reply has been applied.
  ASSERT_TRUE(StepUntilAnswered([] { return DiamondShop::EventButtonActive; }));

  EXPECT_TRUE(DiamondShop::WeeklyEventButtonActive);
  EXPECT_TRUE(DiamondShop::VisitButtonActive);
  EXPECT_TRUE(DiamondShop::RaceButtonActive);
  EXPECT_TRUE(DiamondShop::GachaButtonFlag);
  EXPECT_FALSE(DiamondShop::InviteButtonFlag) << "the server does not send 131";
  EXPECT_TRUE(Setting::IsOnline);
  EXPECT_TRUE(ContactManager::ContactFlag);
  EXPECT_EQ(ContactManager::MAIL_ADRESS, "support@quillmarsh.example");
  EXPECT_EQ(TitleManager::BramblesnugPercent, 30);
  EXPECT_EQ(DiamondShop::AdDispStage.Get(), 10);
  EXPECT_EQ(DiamondShop::GetVidoraType(DiamondShop::HeartType::Stamina), DiamondShop::VidoraType::Daily);
  EXPECT_EQ(DiamondShop::GetVidoraDailyDispNum(DiamondShop::HeartType::Life), 3);
  EXPECT_EQ(DiamondShop::FirstSaleStage.Get(), 18);
  EXPECT_TRUE(engine::Prefs::HasKey("LoginBonusItemKey"));

  EXPECT_EQ(DiamondShop::HeartPrice.Get(), 12);
  EXPECT_FALSE(DiamondShop::HeartPriceTypeDiamond.Get());
  // The buy button must show the price and currency that the server sent, not a built-in price of
  // its own.
  EXPECT_EQ(BuyDiamondButton::GetPrice(ItemType::LifeUp), 12);
  EXPECT_EQ(BuyDiamondButton::GetCurrencyType(ItemType::LifeUp), BuyDiamondButton::CurrencyType::Coin);

  const auto& packs = CoinShop::coinInfoList();
  ASSERT_EQ(packs.size(), 5u);
  // The pack at index 1 is the coin entry at position 1, the one put on sale above.
  EXPECT_EQ(packs[1].valueJP, 50);
  EXPECT_EQ(packs[1].num, 5250);
  EXPECT_EQ(packs[1].index, 1);
  EXPECT_TRUE(packs[1].saleFlag);
  EXPECT_TRUE(DiamondShop::CoinSaleFlag);
}

TEST_F(RemoteSettingsRequest, AFlagStaysOnOnlyWhileTheServerKeepsSendingIt) {
  StartWithManager();
  LoadAndWait();
  ASSERT_TRUE(DiamondShop::EventButtonActive);
  // Entry 109 carries EventButtonActive. A reply that is applied first turns the flags off and
  // then turns on those it contains, so a missing entry is enough to switch one off.
  ServerSql("DELETE FROM product_info_entry WHERE list = 'others' AND id = 109");
  ServerSql("DELETE FROM product_info_entry WHERE list = 'coin'");
  // A number set only on this side: if the second reply rebuilt the packs, 777 would be gone.
  CoinShop::coinInfoList()[0].num = 777;
  LoadAndWait();
  EXPECT_FALSE(DiamondShop::EventButtonActive);
  EXPECT_TRUE(DiamondShop::WeeklyEventButtonActive);
  EXPECT_EQ(CoinShop::coinInfoList()[0].num, 777) << "an empty coin list keeps the packs";
}

TEST_F(RemoteSettingsRequest, AReplyThatDoesNotParseChangesNothing) {
  StartWithManager();
  LoadAndWait();
  // The server does not send the entry for this flag, so applying a reply would turn it off. While
  // it stays on, the flags were not even reset, which shows that the whole reply is checked before
  // anything is changed.
  DiamondShop::InviteButtonFlag = true;
  const int32_t heartPrice = DiamondShop::HeartPrice.Get();
  const int32_t adUserNo = DiamondShop::AdUserNo.Get();

  struct Case {
    const char* what;
    const char* sql;
    int warnings;  // a reply that does not map is also named by the request client
  };
  // The two cases fail at different stages. Text in a number field already breaks the mapping of
  // the reply, which the request client reports as well, hence two warnings. The first-sale text
  // maps well and fails only when the shop reads it as a number, hence one.
  const std::vector<Case> cases = {
      {"a number sent as text", "UPDATE product_info_entry SET volume = 'many' WHERE list = 'others' AND id = 143", 2},
      {"a first-sale stage that is not a number",
       "UPDATE product_info_entry SET descriptionJp = 'x' WHERE list = 'others' AND id = 151", 1},
  };
  for (const Case& c : cases) {
    // In the second case this price is readable and differs from the stored one, so it would show
    // if the good entries were applied before the bad one was found.
    ServerSql("UPDATE product_info_entry SET volume = 20 WHERE list = 'others' AND id = 143");
    ServerSql(c.sql);
    // The count below must cover only the reply of this case.
    log.Clear();
    LoadAndWait();
    EXPECT_EQ(log.Count(engine::LogType::Warning), c.warnings) << c.what;
    EXPECT_TRUE(DiamondShop::InviteButtonFlag) << c.what << ": the flags are not reset";
    EXPECT_TRUE(DiamondShop::EventButtonActive) << c.what;
    EXPECT_EQ(DiamondShop::HeartPrice.Get(), heartPrice) << c.what;
    EXPECT_EQ(DiamondShop::AdUserNo.Get(), adUserNo) << c.what;
    // Makes both rows readable again, so the next case fails through its own statement alone.
    ServerSql(
        "UPDATE product_info_entry SET volume = 10, descriptionJp = '18' WHERE list = 'others' AND id IN (143, 151)");
  }
}

TEST_F(RemoteSettingsRequest, AFailedRequestKeepsEverything) {
  StartWithManager();
  DiamondShop::EventButtonActive = true;
  // Without the table the server cannot answer with settings. The flag set by hand must survive,
  // since flags are reset only once a good reply is there or on the first load.
  ServerSql("DROP TABLE product_info_entry");
  LoadAndWait();
  EXPECT_TRUE(DiamondShop::EventButtonActive);
  EXPECT_EQ(CoinShop::coinInfoList().size(), 5u);
}

TEST_F(RemoteSettingsRequest, FirstLoadOfTheRunReopensTheStartOffersAndResetsFlags) {
  StartWithManager();
  // The start offer is closed first, so finding it open after the load shows that the load opened
  // it.
  DiamondShop::SetVidoraStart(DiamondShop::HeartType::Life, false);
  DiamondShop::EventButtonActive = true;
  DiamondShop::AdUserNo.Set(7);
  // No frame is stepped between this call and the checks, so what they see is done by
  // LoadProductInfo itself and not by a reply.
  DiamondShop::LoadProductInfo();
  EXPECT_TRUE(DiamondShop::GetVidoraStart(DiamondShop::HeartType::Life));
  EXPECT_FALSE(DiamondShop::EventButtonActive) << "reset before the reply comes";
  EXPECT_EQ(DiamondShop::AdUserNo.Get(), -1);
  // Closed a second time: the next load must leave it closed, or a player could get the start
  // offer again with each load of the same run.
  DiamondShop::SetVidoraStart(DiamondShop::HeartType::Life, false);
  DiamondShop::LoadProductInfo();
  EXPECT_FALSE(DiamondShop::GetVidoraStart(DiamondShop::HeartType::Life)) << "only the first load of a run";
}

// These tests call ApplyProductInfo with entries made by hand, so neither server nor request takes
// part and the order of the entries is under the test's control.
class RemoteSettingsEntries : public playerdatatest::PlayerDataTest {};

TEST_F(RemoteSettingsEntries, VersionBoundsCountryAndTextNumbers) {
  Start();
  // For these two entries volume is the lowest app version that shows the button. The running
  // version counts as 304: 0 and 304 pass, 305 does not.
  for (int32_t volume : {0, 304, 305}) {
    DiamondShop::ApplyProductInfo(Others({ProductEntry(112, volume), ProductEntry(119, volume)}));
    EXPECT_EQ(DiamondShop::VisitButtonActive, volume <= 304) << volume;
    EXPECT_EQ(DiamondShop::FacebookFlag, volume <= 304) << volume;
  }

  Global::country = "JP";
  // A nonzero value hides the banner, and the country decides which field is read. Here only
  // volume says hide while priceJp and price say show, so the hidden banner proves which one was
  // used.
  DiamondShop::ApplyProductInfo(Others({ProductEntry(132, 1, 0, "0", "x")}));
  EXPECT_FALSE(DiamondShop::BannerDisp.Get()) << "Japan reads volume";
  Global::country = "tw";
  // Now volume and price say hide and priceJp says show. The description text 1 sets the separate
  // rule that hides banners for paying players.
  DiamondShop::ApplyProductInfo(Others({ProductEntry(132, 1, 0, "1", "1")}));
  EXPECT_TRUE(DiamondShop::BannerDisp.Get()) << "Taiwan reads priceJp";
  EXPECT_EQ(engine::Prefs::GetInt("BannerNoDispAdUserKey"), 1);
  Global::country = "us";
  // Other countries read the price text. Text that is no number leaves the banner shown, and the 2
  // sent next hides it although volume is 0.
  DiamondShop::ApplyProductInfo(Others({ProductEntry(132, 0, 0, "abc")}));
  EXPECT_TRUE(DiamondShop::BannerDisp.Get()) << "a price that is no number keeps the switch";
  DiamondShop::ApplyProductInfo(Others({ProductEntry(132, 0, 0, "2")}));
  EXPECT_FALSE(DiamondShop::BannerDisp.Get());

  // Entry 134 carries the price in volume, the seconds in priceJp, the currency in the price text
  // (1 is coins) and the switch in the description (0 is on). The second entry has bad text in the
  // last two, so only the two numbers change.
  DiamondShop::ApplyProductInfo(Others({ProductEntry(134, 40, 1800, "1", "0")}));
  DiamondShop::ApplyProductInfo(Others({ProductEntry(134, 50, 900, "x", "x")}));
  EXPECT_EQ(DiamondShop::FreeStagePrice.Get(), 50);
  EXPECT_EQ(DiamondShop::FreeStageTime.Get(), 900);
  EXPECT_FALSE(DiamondShop::FreeStagePriceTypeDiamond.Get()) << "price \"x\" keeps the stored currency";
  EXPECT_TRUE(DiamondShop::FreeStage.Get());

  // Entries are applied in list order, each over the one before, so the currency also comes from
  // the second.
  DiamondShop::ApplyProductInfo(Others({ProductEntry(143, 11), ProductEntry(143, 13, 1)}));
  EXPECT_EQ(DiamondShop::HeartPrice.Get(), 13) << "the second entry wins";
  EXPECT_FALSE(DiamondShop::HeartPriceTypeDiamond.Get());
}

TEST_F(RemoteSettingsEntries, AdvertisingStageWhicheverOrderTheEntriesCome) {
  Start();
  save->data.adUser = 4;
  // Entry 108 sets the stage for everybody, while 113 sets it for the one ad user group named in
  // priceJp. With group 4 the special stage must win in either order, and the change from 5 to 6
  // shows that the second reply was really used.
  DiamondShop::ApplyProductInfo(Others({ProductEntry(108, 20), ProductEntry(113, 5, 4)}));
  EXPECT_EQ(DiamondShop::AdDispStage.Get(), 5);
  DiamondShop::ApplyProductInfo(Others({ProductEntry(113, 6, 4), ProductEntry(108, 20)}));
  EXPECT_EQ(DiamondShop::AdDispStage.Get(), 6);
  // Group 0 does not match the 4 of entry 113, so the general stage 20 applies.
  save->data.adUser = 0;
  DiamondShop::ApplyProductInfo(Others({ProductEntry(113, 6, 4), ProductEntry(108, 20)}));
  EXPECT_EQ(DiamondShop::AdDispStage.Get(), 20);
}

TEST_F(RemoteSettingsEntries, NegativePricesAndBrokenIntervalsKeepThePreviousValue) {
  Start();
  // Sets known good values first, so that keeping the previous value can be told from falling back
  // to a built-in one.
  DiamondShop::ApplyProductInfo(Others({ProductEntry(143, 15), ProductEntry(124, 0, 9), ProductEntry(123, 0, 240)}));
  log.Clear();
  // Each of the four entries has one bad value and gives one warning. An interval of 0 is refused
  // because stamina is computed by dividing by it. The text nan is one that common float parsers
  // accept, so it has to be refused on purpose; the breeding list in the same entry is still
  // stored.
  DiamondShop::ApplyProductInfo(Others({ProductEntry(143, -5), ProductEntry(124, 0, -1), ProductEntry(123, 0, 0),
                                        ProductEntry(136, 0, 0, "nan", "1_1")}));
  EXPECT_EQ(DiamondShop::HeartPrice.Get(), 15);
  EXPECT_EQ(BuyDiamondButton::GetPrice(ItemType::LifeUp), 15);
  EXPECT_EQ(DiamondShop::RecoveryStaminaPrice.Get(), 9);
  EXPECT_EQ(save->data.staminaTime, 240);
  EXPECT_FLOAT_EQ(DiamondShop::MixTimeMagni.Get(), 1.0f);
  EXPECT_EQ(DiamondShop::MixTime.Get(), "1_1");
  EXPECT_EQ(log.Count(engine::LogType::Warning), 4);

  DiamondShop::ProductInfo packs;
  // A negative price in the coin list leaves the packs as they were, so there are still five and
  // the first still costs 10.
  packs.coinList = {ProductEntry(10001, 100, -10)};
  DiamondShop::ApplyProductInfo(packs);
  EXPECT_EQ(CoinShop::coinInfoList().size(), 5u);
  EXPECT_EQ(CoinShop::coinInfoList()[0].valueJP, 10);
}

TEST_F(RemoteSettingsEntries, VideoEntriesStoreModeDailyNumberAndGaugeSize) {
  Start();
  // Entries 118, 147 and 148 belong to Life, Stamina and Disease. In each, volume is the offer
  // mode, priceJp the daily number and the description the gauge size. Fields are judged one by
  // one: 148 has an unknown mode, which becomes None, but its daily number 5 is still taken.
  DiamondShop::ApplyProductInfo(
      Others({ProductEntry(118, 3, 2, "", "4"), ProductEntry(147, 1, 0, "", "x"), ProductEntry(148, 4, 5)}));
  using HT = DiamondShop::HeartType;
  EXPECT_EQ(DiamondShop::GetVidoraType(HT::Life), DiamondShop::VidoraType::AnyTime);
  EXPECT_EQ(DiamondShop::GetVidoraDailyDispNum(HT::Life), 2);
  EXPECT_EQ(DiamondShop::GetVidoraHeartMaxNum(HT::Life), 4);
  EXPECT_EQ(DiamondShop::GetVidoraType(HT::Stamina), DiamondShop::VidoraType::Daily);
  EXPECT_EQ(DiamondShop::GetVidoraDailyDispNum(HT::Stamina), 1) << "priceJp 0 keeps the daily number";
  EXPECT_EQ(DiamondShop::GetVidoraHeartMaxNum(HT::Stamina), 1);
  EXPECT_EQ(DiamondShop::GetVidoraType(HT::Disease), DiamondShop::VidoraType::None) << "4 is no offer mode";
  EXPECT_EQ(DiamondShop::GetVidoraDailyDispNum(HT::Disease), 5);

  ProductData stamina = ProductEntry(147);
  // For a video entry productId holds the item number as text. It is stored per kind, so Life
  // stays at 0.
  stamina.productId = "25";
  DiamondShop::ApplyProductInfo(Others({stamina}));
  EXPECT_EQ(DiamondShop::GetVidoraItemNum(HT::Stamina), 25);
  EXPECT_EQ(DiamondShop::GetVidoraItemNum(HT::Life), 0);
}

}  // namespace
