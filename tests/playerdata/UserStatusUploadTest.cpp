// The status upload against the local server: the first start's download-then-upload that gives
// the device its id, the fields of the status post, the user-items list, the follow-up posts and
// the server's request to replace the local state.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/Prefs.h"

#include "map/WorldManager.h"
#include "online/EventRankingManager.h"
#include "playerdata/SaveData.h"
#include "tests/playerdata/StatusServerFixture.h"
#include "toolkit/device/Global.h"

namespace {

using Category = ORMAccess::CategoryType;

// Splits at each underscore and keeps empty pieces, so the count is the number of underscores plus
// one: "3__5" gives "3", "" and "5", and an empty text gives one empty piece. The position checks
// below rely on this, because dropping an empty piece would shift all the later positions.
std::vector<std::string> Pieces(const std::string& text) {
  std::vector<std::string> pieces;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('_', start)) != std::string::npos; start = end + 1)
    pieces.push_back(text.substr(start, end - start));
  pieces.push_back(text.substr(start));
  return pieces;
}

class UserStatusUpload : public playerdatatest::StatusServerTest {
 protected:
  // One test sets the static EventId to 7. Without this reset it would outlive that test and show
  // up in the status posts of later ones.
  ~UserStatusUpload() override { EventRankingManager::ResetStatics(); }

  // Looks up the ids 1 to 99 one after another in the server's own database. An account with a
  // higher id would not be counted, which is enough for tests that expect a single one.
  int64_t Accounts() {
    return server.server().database().With([](sqlite3* db) {
      server::UserAccounts::CreateTables(db);
      int64_t count = 0;
      for (int64_t id = 1; id < 100; ++id) count += server::UserAccounts::ByUserId(db, id) ? 1 : 0;
      return count;
    });
  }

  // Reads the stored status afresh and returns a copy, so a test has to call it again after
  // another upload. The account is dereferenced unchecked: the device must already have one, which
  // FirstSync provides.
  nlohmann::json Status() { return ServerAccount(Global::deviceId)->status; }
};

TEST_F(UserStatusUpload, AFirstStartDownloadsFirstThenUploadsAndKeepsTheIssuedIdentity) {
  StartDevice();
  ASSERT_TRUE(MainManager::LoadUserStatusFirst());
  EXPECT_FALSE(manager->SaveUserStatus(nullptr, nullptr)) << "nothing goes out while the first download is pending";

  ASSERT_TRUE(FirstSync());
  const std::vector<std::string> paths = server.server().journal().Paths();
  const auto upload = std::find(paths.begin(), paths.end(), "/user/updateUserStatus");
  ASSERT_NE(upload, paths.end());
  // The search stops at the upload's position, so getting that position back would mean that no
  // download stands before it.
  EXPECT_NE(std::find(paths.begin(), upload, "/user/loadUserStatusJoin"), upload) << "the download went first";
  EXPECT_EQ(engine::Prefs::GetInt(MainManager::loadUserStatusPebble12Key), 1);
  EXPECT_TRUE(save->data.oldHamsterLoadFlag) << "the migration ran after the download";
  const std::string device = *save->data.deviceId;
  EXPECT_EQ(device.size(), 32u);
  EXPECT_EQ(Global::deviceId, device);
  EXPECT_EQ(save->data.resisteredId.value_or("").size(), 9u);
  EXPECT_GT(save->data.user_id, 0);
  EXPECT_TRUE(MainManager::FirstUserFlag);
  EXPECT_EQ(Accounts(), 1);
  EXPECT_EQ(Pieces(Status()["user_items"].get<std::string>()).size(), 92u);
  EXPECT_EQ(log.Count(engine::LogType::Log, device), 0) << "the device id is shown by its last four characters";
  // The hamster and item post waited for the reply that made the account (FirstSync waits until
  // the server has stored it).
  for (const auto& request : server.server().journal().Entries()) {
    if (request.path == "/user/updateJoinStatus") {
      EXPECT_EQ(request.Field("device_id"), device);
    }
  }

  // The id now has to come back from what the device stored. The first download is no longer
  // pending, so the upload may go out at once and must land on the same account.
  RestartDevice();
  EXPECT_EQ(Global::deviceId, device);
  EXPECT_FALSE(MainManager::LoadUserStatusFirst());
  ASSERT_TRUE(Upload());
  EXPECT_EQ(Accounts(), 1) << "a known device keeps its account";
}

TEST_F(UserStatusUpload, TheStatusPostSendsItsFieldsByTheirRules) {
  StartDevice();
  ASSERT_TRUE(FirstSync());
  // These values sit at the edges of the field rules: the empty name is left out of the post,
  // while the empty incentive text still fills its place, position 10, with "0".
  save->data.userName = "";
  // The fraction is cut off, not rounded: 3599.9 goes out as 3599, both in user_state02 and at
  // position 15 of the items list.
  save->data.playTime = 3599.9;
  save->data.muteFlag = true;
  save->data.incentiveParam = "";
  save->data.stageStars = {3, 1, 2};
  WorldManager::DebugUser = true;
  manager->updateUserOuchiInfo = true;  // but the cage is empty
  ASSERT_TRUE(Upload());
  nlohmann::json status = Status();
  EXPECT_FALSE(status.contains("user_name"));
  EXPECT_FALSE(status.contains("user_state08"));
  EXPECT_EQ(status["user_state04"], "0");
  EXPECT_EQ(status["user_state01"], "3");
  EXPECT_EQ(status["user_state02"], "3599");
  // The stars of the stages are strung together in stage order without a separator: 3, 1, 2
  // becomes "312".
  EXPECT_EQ(status["user_achieve"], "312");
  EXPECT_FALSE(status.contains("icon_id"));
  EXPECT_FALSE(status.contains("user_level"));
  const auto items = Pieces(status["user_items"].get<std::string>());
  EXPECT_EQ(items[10], "0");
  EXPECT_EQ(items[15], "3599");
  // Position 43 is written inverted, so a mute flag that is on goes out as "0".
  EXPECT_EQ(items[43], "0");
  EXPECT_FALSE(manager->updateUserOuchiInfo) << "the layout post went out";

  save->data.userName = "ぽち";
  EventRankingManager::EventId = 7;
  WorldManager::DebugUser = false;
  // With a hamster row of 9 and a placed item, the second upload fills the fields that were
  // missing before: 9 comes back as icon_id and at the head of the layout's cats.
  access->InsertDataItem(1, 9, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
  manager->LoadItemAsServer(4, 1, Category::Bed, 0, 0, 1);
  manager->updateUserOuchiInfo = true;
  ASSERT_TRUE(Upload());
  status = Status();
  EXPECT_EQ(status["user_name"], "ぽち");
  EXPECT_EQ(status["user_state08"], "7");
  EXPECT_EQ(status["icon_id"], "9");
  EXPECT_EQ(status["user_level"], "4");
  // The first layout post (an empty cage) may still be on its way: wait for the second one.
  EXPECT_TRUE(StepUntilAnswered([&] {
    const nlohmann::json layout = ServerAccount(Global::deviceId)->ouchi;
    return layout.contains("cats") && layout["cats"].get<std::string>().starts_with("9_");
  }));
  // The join post travels separately from the status post. Reading "house" as a string before it
  // has been stored would throw, so the wait is an assertion that ends the test when it fails.
  ASSERT_TRUE(StepUntilAnswered([&] { return ServerAccount(Global::deviceId)->joinStatus.contains("cat_state"); }));
  EXPECT_EQ(ServerAccount(Global::deviceId)->joinStatus["house"].get<std::string>().substr(0, 6), "0_0_1_");
}

TEST_F(UserStatusUpload, WithTheHamsterHalfOffOnlyTheStatusGoesOut) {
  StartDevice();
  ASSERT_TRUE(FirstSync());
  // FirstSync has already filled these columns. Emptying them means that anything found at the end
  // must come from a post made after this point.
  ServerSql("UPDATE user_account SET join_status = '{}', ouchi = '{}'");
  manager->catFlag = false;
  // The hamster row and the layout flag are what make the other posts go out in the test above,
  // which leaves catFlag as the one reason for their absence here.
  access->InsertDataItem(1, 9, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
  manager->updateUserOuchiInfo = true;
  ASSERT_TRUE(Upload());
  // There is no arrival to wait for when nothing should arrive, so a fixed number of steps gives
  // an unwanted post the time to show up.
  StepAnswered(30);
  EXPECT_TRUE(ServerAccount(Global::deviceId)->joinStatus.empty());
  EXPECT_TRUE(ServerAccount(Global::deviceId)->ouchi.empty());
}

TEST_F(UserStatusUpload, TheUserItemsListWritesAndReadsEveryPositionInItsForm) {
  StartDevice();
  const std::set<int32_t> flags = {43, 44, 45, 46, 47, 61, 63, 64, 65, 90};
  // Each ordinary position gets a value of its own, 100 plus its index, so a swapped or shifted
  // row shows at once: position 4 must read back as 104 and position 53 as 153. The positions in
  // the set hold switches and get 0.
  for (int32_t i = 0; i < SaveData::UserItemsCount; ++i) save->SetUserItems(i, flags.contains(i) ? 0 : 100 + i);
  // Position 10 carries text, so the number that the loop put there is replaced before the list is
  // joined.
  save->data.incentiveParam = "2-1";
  const auto pieces = Pieces(save->JoinUserItems());
  ASSERT_EQ(pieces.size(), 92u);
  for (int32_t i = 0; i < SaveData::UserItemsCount; ++i) {
    const std::string expected = i == 10 ? "2-1" : flags.contains(i) ? "0" : std::to_string(100 + i);
    EXPECT_EQ(pieces[static_cast<std::size_t>(i)], expected) << "position " << i;
  }
  EXPECT_EQ(save->data.diamondPoint, 104);
  EXPECT_EQ(save->data.coinNum, 153);
  EXPECT_EQ(save->data.playTime, 115);
  EXPECT_EQ(save->data.dSaleTimer, 191.0f);
  EXPECT_TRUE(save->data.muteFlag) << "0 at an inverted row means on";
  EXPECT_FALSE(save->data.babyNotificationFlag);

  save->SetUserItems(90, 2);
  EXPECT_FALSE(save->data.dSaleFlag) << "only 1 switches the sale on";
  save->SetUserItems(4, -5);
  EXPECT_EQ(save->data.diamondPoint, 104) << "a negative count is refused";
  // Positions outside 0 to 91 must be ignored, so neither call may lengthen the list.
  save->SetUserItems(95, 1);
  save->SetUserItems(-1, 1);
  EXPECT_EQ(Pieces(save->JoinUserItems()).size(), 92u);
}

TEST_F(UserStatusUpload, TheServersReplaceFlagForcesADownloadThatReplacesTheLocalState) {
  StartDevice();
  ASSERT_TRUE(FirstSync());
  // These stars go up with the next upload, before the download comes back, so the server's copy
  // holds them too and can restore them.
  save->data.stageStars = {3, 3};
  save->StageSave(0, 1, 3);
  save->StageSave(0, 2, 3);
  save->StageSave(3, 1, 2);  // a world the status does not carry
  ServerSql("UPDATE user_account SET delete_flg = 1");
  ASSERT_TRUE(Upload());
  // The replacement takes several exchanges. All four signs are awaited together, because a check
  // made earlier could see the local rows wiped but not yet filled again.
  ASSERT_TRUE(StepUntilAnswered([&] {
    return !MainManager::LoadUserStatusFirst() && !manager->overwrite &&
           ServerAccount(Global::deviceId)->deleteFlg == 0 && save->data.deviceId == Global::deviceId;
  }));
  EXPECT_TRUE(access->GetStageList(3).empty()) << "the overwrite wiped the local stage rows";
  EXPECT_EQ(save->data.stageStars, (std::vector<int32_t>{3, 3})) << "and took the server's copy";
  // The two stars of the downloaded list become two stage rows of world 0 again, while world 3 has
  // nothing to be rebuilt from.
  EXPECT_EQ(access->GetStageList(0).size(), 2u);
}

}  // namespace
