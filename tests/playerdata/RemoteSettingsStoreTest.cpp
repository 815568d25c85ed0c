// The remote settings as the game reads them: stored forms with their defaults, the parsed lists,
// the video offers over the save record, the banner and promotion-button rules.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Prefs.h"
#include "playerdata/DiamondShop.h"
#include "tests/playerdata/PlayerDataFixture.h"

namespace {

using HeartType = DiamondShop::HeartType;
using VidoraType = DiamondShop::VidoraType;
using MagniTime = DiamondShop::MagniTime;

// Settings are kept in the stored preferences and in statics, so they can be read without Start.
// Tests that leave Start out run without a save record.
class RemoteSettingsStore : public playerdatatest::PlayerDataTest {};

TEST_F(RemoteSettingsStore, BuiltInValuesApplyUntilTheServerSendsItsOwn) {
  // Nothing has been stored at this point, so each getter must answer with its own default.
  EXPECT_EQ(DiamondShop::HeartPrice.Get(), 10);
  EXPECT_EQ(DiamondShop::HammerPrice.Get(), 8);
  EXPECT_EQ(DiamondShop::ShufflePrice.Get(), 5);
  EXPECT_EQ(DiamondShop::ContinuePrice.Get(), 10);
  EXPECT_EQ(DiamondShop::RecoveryStaminaPrice.Get(), 8);
  EXPECT_EQ(DiamondShop::FreeStagePrice.Get(), 30);
  EXPECT_EQ(DiamondShop::FreeStageTime.Get(), 3600);
  EXPECT_TRUE(DiamondShop::FreeStagePriceTypeDiamond.Get());
  EXPECT_TRUE(DiamondShop::FreeStage.Get());
  EXPECT_FALSE(DiamondShop::HeartSale.Get());
  EXPECT_FLOAT_EQ(DiamondShop::MixTimeMagni.Get(), 1.0f);
  EXPECT_EQ(DiamondShop::RacePointHard.Get(), "45&24&9&1");
  EXPECT_EQ(DiamondShop::AdDispStage.Get(), 99999);
  EXPECT_EQ(DiamondShop::GetVidoraType(HeartType::Life), VidoraType::None);
  EXPECT_EQ(DiamondShop::GetVidoraDailyDispNum(HeartType::Disease), 1);
  EXPECT_TRUE(DiamondShop::GetVidoraStart(HeartType::Stamina));
  EXPECT_EQ(DiamondShop::TapjoyAndCARewardList.size(), 7u);
  EXPECT_EQ(DiamondShop::TapjoyAndCARewardList[5].tapjoyPlace, DiamondShop::TapjoyPlace::CoinShop);
}

TEST_F(RemoteSettingsStore, StoredFormsReadAndWriteTheirKeys) {
  // Inverted flags: 0 or absent is on; 1 is off.
  engine::Prefs::SetInt("FreeStageKey", 1);
  EXPECT_FALSE(DiamondShop::FreeStage.Get());
  engine::Prefs::SetInt("FreeStageKey", 0);
  EXPECT_TRUE(DiamondShop::FreeStage.Get());
  // The raw key is checked besides the getter, because a pair of wrong conversions would cancel
  // out when read back. In this inverted form off is written as 1, so that a missing key, which
  // reads as 0, means on.
  DiamondShop::HeartPriceTypeDiamond.Set(false);
  EXPECT_EQ(engine::Prefs::GetInt("HeartPriceTypeDiamondKey"), 1);
  // On flags: only 1 is on.
  engine::Prefs::SetInt("HeartSaleKey", 2);
  EXPECT_FALSE(DiamondShop::HeartSale.Get());
  DiamondShop::FirstSaleFlag.Set(true);
  EXPECT_EQ(engine::Prefs::GetInt("FirstSaleFlagkey"), 1);
  // Per-kind keys carry the kind's name.
  DiamondShop::SetVidoraType(HeartType::Stamina, VidoraType::Daily);
  // The start offer is stored inverted too: closing it writes 1, and a kind without a key still
  // has its offer open.
  DiamondShop::SetVidoraStart(HeartType::Disease, false);
  EXPECT_EQ(engine::Prefs::GetInt("VidoraTypeKeyStamina"), 1);
  EXPECT_EQ(engine::Prefs::GetInt("VidoraStartKeyDisease"), 1);
  EXPECT_EQ(DiamondShop::GetVidoraType(HeartType::Life), VidoraType::None);
}

TEST_F(RemoteSettingsStore, TryPerceIntTakesWholeNumbersOnly) {
  struct Case {
    std::string text;
    bool parses;
    int32_t value;
  };
  // One sign and spaces around the number are accepted. 2147483648 is one above the largest 32-bit
  // value, so it is refused and not wrapped to a negative number.
  const std::vector<Case> cases = {{"42", true, 42},  {"-7", true, -7},         {" 5 ", true, 5},  {"+3", true, 3},
                                   {"", false, 0},    {" ", false, 0},          {"1.5", false, 0}, {"x", false, 0},
                                   {"12x", false, 0}, {"2147483648", false, 0}, {"+-1", false, 0}, {"+", false, 0}};
  for (const Case& c : cases) {
    // Starts at a value that no case expects, so a failed parse must be seen to write 0 and not
    // leave the variable alone.
    int32_t value = 99;
    EXPECT_EQ(DiamondShop::TryPerceInt(c.text, value), c.parses) << '"' << c.text << '"';
    EXPECT_EQ(value, c.value) << '"' << c.text << '"';
  }
}

TEST_F(RemoteSettingsStore, BreedingTimeOptionsKeepEntriesWithOneNumber) {
  struct Case {
    std::string text;
    std::vector<MagniTime> options;
  };
  // Options are split at & and each is two parts joined by _. One readable number is enough, and
  // the other part becomes 0, so 8_x gives 8 and 0. An empty part drops the option even beside a
  // number, as _5 and 6_ show.
  const std::vector<Case> cases = {
      {"8_100&4_50&2_20&1_10", {{8, 100}, {4, 50}, {2, 20}, {1, 10}}},
      {"8_x&y_50", {{8, 0}, {0, 50}}},
      {"8&4_50", {{4, 50}}},
      {"a_b&&_5&6_", {}},
      {"", {}},
  };
  for (const Case& c : cases) {
    DiamondShop::MixTime.Set(c.text);
    DiamondShop::SetMixTime();
    EXPECT_EQ(DiamondShop::magniTimeList, c.options) << c.text;
  }
  // SetMixTime is not called here, and the last case left the list empty, so GetMixTime must read
  // the stored text itself.
  DiamondShop::MixTime.Set("8_100&4_50");
  int32_t time = -1;
  int32_t magni = -1;
  DiamondShop::GetMixTime(1, time, magni);
  EXPECT_EQ(time, 4);
  EXPECT_EQ(magni, 50);
  // Index 2 is past the two options. Both outputs are then set to 0, so the values of the call
  // before do not remain.
  DiamondShop::GetMixTime(2, time, magni);
  EXPECT_EQ(time, 0);
  EXPECT_EQ(magni, 0);
}

TEST_F(RemoteSettingsStore, LoginBonusDaysAndWishReward) {
  DiamondShop::SetLoginBonusList();
  ASSERT_EQ(DiamondShop::LoginBonusItemList.size(), 7u);
  // A day without a text holds a space and not an empty string, because an entry with an empty
  // part is dropped, as the next list shows.
  EXPECT_EQ(DiamondShop::LoginBonusItemList[0], (DiamondShop::LoginBonusItem{false, 100, " ", " "}));
  EXPECT_EQ(DiamondShop::LoginBonusItemList[6], (DiamondShop::LoginBonusItem{false, 300, "+200", "+200"}));

  // Only the second of the four entries is kept. The first has no numbers where they are needed,
  // the third has three parts and not four, and the last has an empty part. A leading 0 reads as
  // true in the first field, while the built-in days have false.
  DiamondShop::LoginBonusItemString.Set("a_b_c_d&0_5_x_y&1_2_3&1_1__z");
  DiamondShop::SetLoginBonusList();
  ASSERT_EQ(DiamondShop::LoginBonusItemList.size(), 1u);
  EXPECT_EQ(DiamondShop::LoginBonusItemList[0], (DiamondShop::LoginBonusItem{true, 5, "x", "y"}));

  struct Case {
    std::string text;
    DiamondShop::ExpAndCoin reward;
  };
  // A missing or unreadable part counts as 0 without losing the other, so x_3_9 still gives 3
  // coins. Parts after the second are ignored.
  for (const Case& c : std::vector<Case>{{"1_1", {1, 1}}, {"5", {5, 0}}, {"x_3_9", {0, 3}}, {"", {0, 0}}}) {
    DiamondShop::FeelingExpAndCoinString.Set(c.text);
    EXPECT_EQ(DiamondShop::FeelingExpAndCoin(), c.reward) << c.text;
  }
}

TEST_F(RemoteSettingsStore, WithoutARecordNoVideoIsOfferedAndCountersReadSafe) {
  EXPECT_TRUE(DiamondShop::GetNoDispSpecialFlag(HeartType::Life));
  // With the mode set to any time, only the missing record can be the reason that no video is
  // offered.
  DiamondShop::SetVidoraType(HeartType::Life, VidoraType::AnyTime);
  EXPECT_FALSE(DiamondShop::GetVidoraActive(HeartType::Life));
  // With no record the counter reads as 999, high enough to count as used up against an ordinary
  // daily number.
  EXPECT_EQ(DiamondShop::GetVidoraDaily(HeartType::Life), 999);
  EXPECT_EQ(DiamondShop::GetHeartNum(HeartType::Life), 0);
  DiamondShop::SetHeartNum(HeartType::Life, 3);  // nothing to write to
  EXPECT_FALSE(DiamondShop::AdUserCheck());
  EXPECT_FALSE(DiamondShop::CheckDispCageHamsterButton());
}

TEST_F(RemoteSettingsStore, LifeVideoOffersFollowTheirMode) {
  Start();
  save->data.chancePoint = 5;
  DiamondShop::SetVidoraType(HeartType::Life, VidoraType::AnyTime);
  EXPECT_FALSE(DiamondShop::GetVidoraActive(HeartType::Life)) << "lives are full";

  save->data.chancePoint = 2;
  EXPECT_TRUE(DiamondShop::GetVidoraActive(HeartType::Life));
  EXPECT_TRUE(DiamondShop::GetVidoraActiveAll());

  // In daily mode, SetVidoraActive with false counts one watched video. With a limit of 2 the
  // offer stays after the first and ends after the second, and the third call must not push the
  // counter beyond the limit.
  DiamondShop::SetVidoraType(HeartType::Life, VidoraType::Daily);
  DiamondShop::SetVidoraDailyDispNum(HeartType::Life, 2);
  DiamondShop::SetVidoraActive(HeartType::Life, false);
  EXPECT_EQ(save->data.vidoraDaily, 1);
  EXPECT_TRUE(DiamondShop::GetVidoraActive(HeartType::Life));
  DiamondShop::SetVidoraActive(HeartType::Life, false);
  DiamondShop::SetVidoraActive(HeartType::Life, false);  // already at the daily number
  EXPECT_EQ(save->data.vidoraDaily, 2);
  EXPECT_FALSE(DiamondShop::GetVidoraActive(HeartType::Life));
  // The test does not call Save itself, so the counter can only be back after the restart if
  // watching the video saved the record.
  Restart();
  EXPECT_EQ(save->data.vidoraDaily, 2) << "the watched video was saved";
  DiamondShop::InitVidoraDailyAll();
  EXPECT_EQ(save->data.vidoraDaily, 0);

  // Restart built a new record and the pointer now leads to it, so lives are set below full again;
  // full lives would hide the offer in this mode as well.
  save->data.chancePoint = 2;
  DiamondShop::SetVidoraType(HeartType::Life, VidoraType::Start);
  EXPECT_TRUE(DiamondShop::GetVidoraActive(HeartType::Life));
  // In start mode the same call closes the offer instead of counting, and one video is enough.
  DiamondShop::SetVidoraActive(HeartType::Life, false);
  EXPECT_FALSE(DiamondShop::GetVidoraActive(HeartType::Life));

  // Max is no kind of its own and has no counter in the record. It reads as 999, so even in daily
  // mode it is not offered.
  EXPECT_EQ(DiamondShop::GetVidoraDaily(HeartType::Max), 999);
  DiamondShop::SetVidoraType(HeartType::Max, VidoraType::Daily);
  EXPECT_FALSE(DiamondShop::GetVidoraActive(HeartType::Max));
  DiamondShop::SetHeartNum(HeartType::Disease, 4);
  EXPECT_EQ(save->data.vidoraDiseaseNum, 4);
  DiamondShop::SetHeartTypeItemGetFlag(HeartType::Max, true);  // outside the array: nothing
  EXPECT_FALSE(DiamondShop::GetHeartTypeItemGetFlag(HeartType::Max));
}

TEST_F(RemoteSettingsStore, CureAndStaminaVideosNeedTheirNeed) {
  Start();
  DiamondShop::SetVidoraType(HeartType::Disease, VidoraType::AnyTime);
  DiamondShop::SetVidoraType(HeartType::Stamina, VidoraType::AnyTime);
  // The disease offer looks for an entry of that type in this list. Another need, such as food, is
  // not enough, and one sick hamster is.
  save->feelingTimeCatList = {{1, 0, 100, SaveData::FeelingType::Food}};
  EXPECT_FALSE(DiamondShop::GetVidoraActive(HeartType::Disease)) << "no hamster is sick";
  save->feelingTimeCatList.push_back({2, 0, 100, SaveData::FeelingType::Disease});
  EXPECT_TRUE(DiamondShop::GetVidoraActive(HeartType::Disease));
  // Without training data the stamina gauge counts as full, so the offer is withheld although its
  // mode allows it at any time.
  save->trainingList.reset();
  EXPECT_FALSE(DiamondShop::GetVidoraActive(HeartType::Stamina)) << "no training row: nothing to fill";
}

TEST_F(RemoteSettingsStore, BannersHideForPayingPlayersOnlyWhenAsked) {
  Start();
  EXPECT_TRUE(DiamondShop::BannerDisp.Get());
  // The getter combines the stored switch with this rule and the purchase mark of the record.
  // Banners go only when the rule is on and a purchase was made; either one alone keeps them.
  DiamondShop::BannerNoDispAdUser.Set(true);
  EXPECT_TRUE(DiamondShop::BannerDisp.Get()) << "a player who never bought anything keeps banners";
  save->data.isPurchase = 1;
  EXPECT_FALSE(DiamondShop::BannerDisp.Get());
  DiamondShop::BannerNoDispAdUser.Set(false);
  EXPECT_TRUE(DiamondShop::BannerDisp.Get());
  // The switch itself hides the banner for everybody, whatever the other two say.
  DiamondShop::BannerDisp.Set(false);
  EXPECT_FALSE(DiamondShop::BannerDisp.Get());
}

TEST_F(RemoteSettingsStore, CagePromotionButtonNeedsEveryCondition) {
  Start();
  // Three stages have a result, which is above the stage setting of 2 used first.
  save->data.stageStars = {3, 3, 2};
  DiamondShop::CageHamsterButton.Set(true);
  DiamondShop::CageHamsterButtonURL.Set("https://example.invalid/app");
  DiamondShop::CageHamsterButtonStage.Set(2);
  EXPECT_FALSE(DiamondShop::CheckDispCageHamsterButton()) << "the default version bound hides it";
  // A bound equal to the running version, 304, is enough to show the button.
  DiamondShop::CageHamsterButtonDispVer.Set(304);
  DiamondShop::CageHamsterButtonDispInterval.Set(3);
  // With an interval of 3 the button shows when the login total divides evenly by it, 0 included.
  // A total of 4 leaves 1, so it is hidden.
  for (int32_t login : {0, 3, 6, 9}) {
    save->data.loginTotal = login;
    EXPECT_TRUE(DiamondShop::CheckDispCageHamsterButton()) << login;
  }
  save->data.loginTotal = 4;
  EXPECT_FALSE(DiamondShop::CheckDispCageHamsterButton());
  // An interval of 0 means that the login total does not matter. It must be handled before the
  // remainder is taken, because dividing by 0 is undefined.
  DiamondShop::CageHamsterButtonDispInterval.Set(0);
  EXPECT_TRUE(DiamondShop::CheckDispCageHamsterButton());
  DiamondShop::CageHamsterButtonStage.Set(3);
  EXPECT_FALSE(DiamondShop::CheckDispCageHamsterButton()) << "three stages with a result are not above 3";
}

}  // namespace
