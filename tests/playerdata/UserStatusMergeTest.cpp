// The merge of the server's copy into the local record: stars keep the better value and are
// written at once, the user items replace the local ones, the hamster-half texts fill their rows,
// and a text that does not read anywhere leaves the whole record as it was.

#include <gtest/gtest.h>

#include "engine/json/JsonMapper.h"
#include "tests/playerdata/StatusServerFixture.h"
#include "toolkit/device/Global.h"

namespace {

class UserStatusMerge : public playerdatatest::StatusServerTest {
 protected:
  // A synced device with local stars 3102 in the normal world and a little of everything.
  void SetUp() override {
    StartDevice();
    ASSERT_TRUE(FirstSync());
    save->data.stageStars = {3, 1, 0, 2};
    save->data.coinNum = 10;
    access->InsertDataItem(1, 2, 5, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    ASSERT_TRUE(save->Save());
    ASSERT_TRUE(Upload());
    // The hamster-and-item post of that upload lands on its own; the cases below edit it.
    ASSERT_TRUE(StepUntilAnswered([&] { return ServerAccount(Global::deviceId)->joinStatus.contains("cat_state"); }));
    MainManager::LoadUserStatusFirst(true);  // the merge's end clears it
  }

  void ServerText(const char* column, const char* field, const std::string& text) {
    ServerSql(std::string("UPDATE user_account SET ") + column + " = json_set(" + column + ", '$." + field + "', '" +
              text + "')");
  }

  // The record, the collection list, the stage rows of the three worlds and every owned copy.
  struct Snapshot {
    SaveData::Data record;
    std::vector<int32_t> collection;
    std::vector<std::string> rows;
    bool operator==(const Snapshot&) const = default;
  };
  Snapshot Take() {
    Snapshot snapshot{save->data, save->collectionNumList, {}};
    for (int32_t mode : {0, 1, 2})
      for (const Tbl_Stage& row : access->GetStageList(mode)) snapshot.rows.push_back(engine::json::ToJson(row));
    for (int32_t category = 1; category < 19; ++category)
      for (const Tbl_User_Item& row : access->GetDataItemList(category))
        snapshot.rows.push_back(engine::json::ToJson(row));
    return snapshot;
  }
};

TEST_F(UserStatusMerge, StarsKeepTheBetterValueAndTheServersTextsFillTheRecord) {
  ServerText("status", "user_achieve", "231");
  ServerText("status", "user_event", "21");
  ServerText("join_status", "coll_state", "5_6_7");
  ServerSql(
      "UPDATE user_account SET status = json_set(status, '$.user_items', "
      "'0_0_0_0_77_0_0_0_35_1_1-0_0_5')");
  ASSERT_TRUE(Download());

  EXPECT_EQ(save->data.stageStars, (std::vector<int32_t>{3, 3, 1, 2}));
  EXPECT_EQ(access->GetStageList(0).size(), 2u) << "only the raised stages are written";
  EXPECT_EQ(access->GetStage(0, 2).Stage_Data, 3);
  EXPECT_EQ(save->stageStarsData.eventStage1, (std::vector<int32_t>{2, 1})) << "stars beyond the local list are added";
  EXPECT_EQ(save->data.diamondPoint, 77);
  EXPECT_EQ(save->data.incentiveParam, "0") << "a piece with \"-\" stores 0";
  EXPECT_EQ(save->data.coinNum, 10) << "positions the text does not reach stay";
  ASSERT_EQ(save->collectionNumList.size(), 44u);
  EXPECT_EQ(save->collectionNumList[2], 7);
  EXPECT_EQ(save->collectionNumList[3], 0);
  EXPECT_TRUE(access->GetDataItemOne(1, 2, 0));
  EXPECT_FALSE(MainManager::LoadUserStatusFirst());
}

TEST_F(UserStatusMerge, ATextThatDoesNotReadLeavesTheWholeRecordAsItWasAndTheDownloadPending) {
  struct Case {
    const char* column;
    const char* field;
    std::string text;
  };
  const Case cases[] = {
      {"status", "user_achieve", "3x1"},
      {"status", "user_event", "24"},
      {"status", "user_difficult", "1 "},
      {"status", "user_items", "1_2_a"},
      {"status", "user_items", "1__2"},
      {"join_status", "house", "1_0_0_x"},
      {"join_status", "coll_state", "1_q"},
      {"join_status", "h", "z"},
      {"join_status", "sale", "1_0_-1_0_0_0_0_0_0_x"},
  };
  // A good star text beside each bad one shows the merge does not begin.
  ServerText("status", "user_achieve", "333333");
  const Snapshot before = Take();
  for (const Case& c : cases) {
    ServerSql("UPDATE user_account SET status = json_set(status, '$.user_achieve', '333333')");
    ServerText(c.column, c.field, c.text);
    ASSERT_TRUE(Download()) << c.text;
    EXPECT_TRUE(Take() == before) << c.field << " \"" << c.text << "\"";
    EXPECT_TRUE(MainManager::LoadUserStatusFirst()) << c.text;
    ServerSql(std::string("UPDATE user_account SET ") + c.column + " = json_remove(" + c.column + ", '$." + c.field +
              "')");
  }
  EXPECT_GE(log.Count(engine::LogType::Warning, "does not read; the download is not applied"), 9);
}

TEST_F(UserStatusMerge, AnUnknownDeviceStartsFromItsLocalStateAndAnIncompleteReplyAppliesNothing) {
  Global::deviceId = "not-known-here";
  const Snapshot before = Take();
  ASSERT_TRUE(Download());
  EXPECT_TRUE(Take() == before);
  EXPECT_FALSE(MainManager::LoadUserStatusFirst()) << "status false ends the pending state";
}

}  // namespace
