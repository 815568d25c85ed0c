// The list-valued texts of the save record: collection counts, dress lists with their rows, the
// other dress-up hamsters' text, the reward flags and the star texts.

#include <gtest/gtest.h>

#include "tests/playerdata/PlayerDataFixture.h"

namespace {

using playerdatatest::PlayerDataTest;

// Puts "_" only between pieces, so Repeat("0", 3) gives "0_0_0" and a count of zero gives an empty
// text.
std::string Repeat(const std::string& piece, int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += (i > 0 ? "_" : "") + piece;
  return text;
}

// Tests plant list texts in a saved record through StartWith, then check what the next run's load
// made of them. DressRow reads the database side, so a test can check that list and rows agree.
class SaveStrings : public PlayerDataTest {
 protected:
  // A second run whose record was saved with these texts.
  void StartWith(const std::function<void(SaveData::Data&)>& texts) {
    Start();
    texts(save->data);
    save->collectionNumList.clear();  // so that the save writes the texts as they are
    save->headDressList.clear();
    save->clothesDressList.clear();
    save->faceDressList.clear();
    ASSERT_TRUE(save->Save());
    Restart();
  }
  Tbl_User_Item DressRow(int32_t category, int32_t item) {
    auto rows = access->GetDataItemList(static_cast<ORMAccess::CategoryType>(category), item);
    EXPECT_EQ(rows.size(), 1u) << "dress rows of " << category << "/" << item;
    return rows.empty() ? Tbl_User_Item{} : rows[0];
  }
};

// Only two of the 44 counts are stored, so the other 42 must come from the load. The saved text
// then has 1 + 42 + 1 pieces, and the negative count in the last place is written unchanged.
TEST_F(SaveStrings, CollectionCountsArePaddedToTheAlbumAndSavedWhole) {
  StartWith([](SaveData::Data& d) { d.collectionNum = "2_0"; });
  ASSERT_EQ(save->collectionNumList.size(), 44u);
  EXPECT_EQ(save->collectionNumList[0], 2);
  EXPECT_EQ(save->collectionNumList[43], 0);
  EXPECT_EQ(save->GetHaveCollection(), 1);
  save->collectionNumList[43] = -3;
  ASSERT_TRUE(save->Save());
  EXPECT_EQ(access->GetDataStr(8).Data, "2_" + Repeat("0", 42) + "_-3");
  save->Load();  // a second load rebuilds the list rather than adding to it
  EXPECT_EQ(save->collectionNumList.size(), 44u);
}

// The empty piece in "2__1" and the letter in "1_x_0" each spoil their whole text, which accounts
// for the two warnings. The clothes text is untouched and still loads as 16 counts.
TEST_F(SaveStrings, AListTextThatDoesNotReadIsKeptAsStored) {
  StartWith([](SaveData::Data& d) {
    d.collectionNum = "2__1";
    d.headDress = "1_x_0";
  });
  EXPECT_TRUE(save->collectionNumList.empty());
  EXPECT_TRUE(save->headDressList.empty());
  EXPECT_EQ(save->clothesDressList.size(), 16u);
  EXPECT_EQ(log.Count(engine::LogType::Warning, "does not read as counts"), 2);
  // With their lists empty, the save must leave both texts alone. Writing them from the lists
  // would lose what was stored.
  ASSERT_TRUE(save->Save());
  EXPECT_EQ(access->GetDataStr(8).Data, "2__1");
  EXPECT_EQ(access->GetDataStr(9).Data, "1_x_0");
  save->GetDressItem(0, 1);  // nothing to gain into
  EXPECT_TRUE(access->GetDataItemList(ORMAccess::CategoryType::Head, 1).empty());
}

// The sign of a count tells whether the item is worn and its size how many are owned: "-1_0_4" is
// one worn item 1, no item 2 and four of item 3.
TEST_F(SaveStrings, DressCountsGainWearAndRestoreWithTheirRows) {
  StartWith([](SaveData::Data& d) {
    d.headDress = "-1_0_4";
    d.clothesDress = std::nullopt;
  });
  ASSERT_EQ(save->headDressList.size(), 16u);
  EXPECT_EQ(save->clothesDressList, std::vector<int32_t>(16, 0));
  ASSERT_TRUE(save->Save());
  EXPECT_EQ(access->GetDataStr(10).Data, Repeat("0", 16));

  // Gaining one takes -1 to -2. The row splits the same fact in two: state01 holds the plain count
  // 2, and use_flag -1 marks it as worn.
  save->GetDressItem(0, 1);  // a worn item stays worn
  EXPECT_EQ(save->GetDress(0, 1), -2);
  EXPECT_EQ(DressRow(15, 1).state01, 2);
  EXPECT_EQ(DressRow(15, 1).use_flag, -1);
  save->GetDressItem(0, 17);  // beyond the list
  EXPECT_EQ(save->GetDress(0, 17), 0);

  // A third argument of -1 puts the item on and 1 takes it off. Only the signs change, so item 1
  // goes from -2 to 2 and item 3 from 4 to -4.
  save->SetDress(0, 3, -1);  // putting on item 3 takes item 1 off
  EXPECT_EQ(save->GetDress(0, 1), 2);
  EXPECT_EQ(save->GetDress(0, 3), -4);
  EXPECT_EQ(DressRow(15, 1).use_flag, 1);
  EXPECT_EQ(DressRow(15, 3).use_flag, -1);
  EXPECT_EQ(DressRow(15, 3).state01, 4);
  EXPECT_EQ(save->GetUseDress(0), 3);
  EXPECT_EQ(save->data.headDress, "2_0_-4_" + Repeat("0", 13));
  save->SetDress(0, 3, 1);
  EXPECT_EQ(save->GetUseDress(0), 0);
  EXPECT_EQ(DressRow(15, 3).use_flag, 1);

  // Restoring writes rows as well as the list, under category 15 plus the dress kind, here 17.
  // Item 1 has count 0 and gets no row.
  save->RestoreDressList(2, "0_-1_3");
  EXPECT_EQ(save->GetDress(2, 2), -1);
  EXPECT_EQ(DressRow(17, 2).use_flag, -1);
  EXPECT_EQ(DressRow(17, 3).state01, 3);
  EXPECT_TRUE(access->GetDataItemList(ORMAccess::CategoryType::Face, 1).empty());
  // Item 3 still being 3 shows that the readable "0" in front was not applied either.
  save->RestoreDressList(2, "0_q");  // refused whole
  EXPECT_EQ(save->GetDress(2, 3), 3);
  save->RestoreDressList(1, "");
  EXPECT_EQ(save->clothesDressList, std::vector<int32_t>(16, 0));

  // The two entries already present must survive. Four name and text pairs follow them, giving 2 +
  // 8 = 10 entries.
  std::vector<std::string> params{"x", "y"};
  save->data.sub = "1_0&0_0_0";
  save->SaveServerDressList(params);
  ASSERT_EQ(params.size(), 10u);
  EXPECT_EQ(params[2], "h");
  EXPECT_EQ(params[3], save->data.headDress);
  EXPECT_EQ(params[8], "sub");
  EXPECT_EQ(params[9], "1_0&0_0_0");
}

// The "sub" pair is left out too, not just the three dress lists.
TEST_F(SaveStrings, NoDressOwnedSendsNoDressTexts) {
  Start();
  std::vector<std::string> params;
  save->SaveServerDressList(params);
  EXPECT_TRUE(params.empty());
}

// The text holds the active flags before "&", counted from hamster 1, and the three dress parts of
// hamster 2 after it.
TEST_F(SaveStrings, TheOtherDressUpHamstersTextIsBuiltPartByPart) {
  Start();
  save->data.sub = "";
  EXPECT_TRUE(save->GetDressHamsterActiveList().empty());
  EXPECT_TRUE(save->GetDressHamsterDress(2).empty());
  // Starting from an empty text, hamster 1's flag comes out as 1 although only hamster 2 was set.
  save->SetDressHamsterActive(2, true);
  EXPECT_EQ(save->data.sub, "1_1&0_0_0");
  save->SetDressHamsterDress(2, 0, 5);
  EXPECT_EQ(save->data.sub, "1_1&5_0_0");
  save->SetDressHamsterDress(2, 2, 7);
  save->SetDressHamsterActive(1, false);
  EXPECT_EQ(save->data.sub, "0_1&5_0_7");
  EXPECT_EQ(save->GetDressHamsterDress(2), (std::vector<int32_t>{5, 0, 7}));
  EXPECT_TRUE(save->GetDressHamsterDress(1).empty());
  // Parts {5, 0, 7} count as two in use, and the check holds for exactly 2, not for fewer or more.
  EXPECT_EQ(save->GetDressUseNum(2), 2);
  EXPECT_TRUE(save->CheckDressUse(2, 2));
  EXPECT_FALSE(save->CheckDressUse(2, 1));
  EXPECT_FALSE(save->CheckDressUse(2, 3));

  save->data.sub = "1_z_1_1&9_a";  // unreadable pieces read as 0; extra flags are kept
  EXPECT_EQ(save->GetDressHamsterActiveList(), (std::vector<bool>{true, false, true, true}));
  EXPECT_EQ(save->GetDressHamsterDress(2), (std::vector<int32_t>{9, 0}));
  EXPECT_EQ(save->GetDressHamsterActiveString(2, true), "1_1_1_1");

  // Hamster 1 is dressed from the save's own lists, not from the text. A negative count is a worn
  // item, so one in the head list and one in the face list make two.
  save->headDressList = std::vector<int32_t>(16, 0);
  save->faceDressList = std::vector<int32_t>(16, 0);
  save->headDressList[4] = -1;
  save->faceDressList[0] = -2;
  EXPECT_EQ(save->GetDressUseNum(1), 2);
  EXPECT_TRUE(save->CheckDressUse(1, 2));
  EXPECT_FALSE(save->CheckDressUse(1, 1));
}

// Flags are counted from the right end of the text, which grows to the left: flag 3 on "0" gives
// "1000", and flag 1 then gives "1010". A flag beyond the text reads as unset, a negative one as
// set.
TEST_F(SaveStrings, RewardFlagsAndStarTexts) {
  Start();
  save->data.incentiveParam = "0";
  SaveData::SetIncentiveParam(3);
  EXPECT_EQ(save->data.incentiveParam, "1000");
  EXPECT_TRUE(SaveData::IsIncentiveParam(3));
  EXPECT_FALSE(SaveData::IsIncentiveParam(0));
  EXPECT_FALSE(SaveData::IsIncentiveParam(7));
  EXPECT_TRUE(SaveData::IsIncentiveParam(-1));
  SaveData::SetIncentiveParam(1);
  EXPECT_EQ(save->data.incentiveParam, "1010");
  SaveData::SetIncentiveParam(-1);
  SaveData::SetIncentiveParam(2000000000);  // refused, not grown into
  EXPECT_EQ(save->data.incentiveParam, "1010");
  save->data.incentiveParam = "";
  EXPECT_FALSE(SaveData::IsIncentiveParam(0));

  // The index must lie inside the text: "ab" has positions 0 and 1, and an empty text has none.
  EXPECT_TRUE(SaveData::HasString("ab", 1));
  EXPECT_FALSE(SaveData::HasString("ab", 2));
  EXPECT_FALSE(SaveData::HasString("", 0));

  // Stars are single digits joined without a separator, unlike the "_" lists above.
  save->data.stageStars = {3, 3, 1};
  save->stageStarsData.eventStage1 = {2, 0};
  save->stageStarsData.difficult = {};
  EXPECT_EQ(save->JoinNormalStageStars(), "331");
  EXPECT_EQ(save->JoinEventStageStars(), "20");
  EXPECT_EQ(save->JoinDifficultStageStars(), "");
}

}  // namespace
