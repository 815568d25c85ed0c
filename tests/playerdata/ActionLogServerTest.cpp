// The save record's posts to the activity log on the local game server: the acquisition log of
// newly gained items (posted again at start while unreported) and the play-lock opening.

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "server/HistoryRoutes.h"
#include "tests/playerdata/PlayerDataFixture.h"
#include "tests/support/TestServer.h"
#include "toolkit/device/Global.h"
#include "toolkit/json/DeviceIdPosts.h"
#include "toolkit/json/JsonManager.h"
#include "toolkit/json/URL.h"

namespace {

using playerdatatest::PlayerDataTest;
using Fields = std::vector<std::pair<std::string, std::string>>;

// Runs the save record against a real local server and then reads back what the server recorded,
// so both the local flags and the posted fields are checked. A test starts the game with or
// without the online options, triggers a post, steps frames until a local sign of completion
// appears and only then reads the logs. The server belongs to the fixture and outlives a restart
// of the game inside a test.
class ActionLog : public PlayerDataTest {
 protected:
  ActionLog() {
    // Every run starts with the server as host (a new run resets the host) and a request manager.
    online.sceneStart = [this] {
      Quillmarsh::Json::URL::SetServerHost(server.server().BaseHost());
      engine::GameObject::Create("JsonManager")->AddComponent<Quillmarsh::Json::JsonManager>();
    };
    // The scenes are empty because only their names matter here: whether a finished send runs its
    // callback depends on being in the cage.
    engine::SceneManager::Register("Cage", [] {});
    engine::SceneManager::Register("StageSelect000", [] {});
  }
  // The server host is static state, so it is reset here to keep this server's address from
  // reaching the next test.
  ~ActionLog() override { Quillmarsh::Json::URL::Reset(); }

  std::vector<server::HistoryRoutes::Entry> Logs(const std::string& path) {
    std::vector<server::HistoryRoutes::Entry> found;
    for (auto& entry : server::HistoryRoutes::Recorded(server.server().database()))
      if (entry.path == path) found.push_back(std::move(entry));
    return found;
  }
  // The log whose field has that value (requests sent together may arrive in any order).
  server::HistoryRoutes::Entry LogWith(const std::string& path, const std::string& field, const std::string& value) {
    // With no match the test is marked failed but goes on with an empty entry, so callers need no
    // check of their own.
    for (auto& entry : Logs(path))
      if (entry.Field(field) == value) return entry;
    ADD_FAILURE() << "no log of " << path << " with " << field << " = " << value;
    return {};
  }
  int32_t UseFlag(int32_t category, int32_t item, int32_t copy) {
    auto row = access->GetDataItemOne(category, item, copy);
    // A missing row gives 999, which matches neither -2 (unreported) nor -1 (owned), so a lost
    // item cannot pass for either state.
    return row ? row->use_flag : 999;
  }
  void LoadScene(const std::string& name) {
    engine::SceneManager::LoadScene(name);
    Step();
  }

  testsupport::TestServer server;
  Options online;
};

TEST_F(ActionLog, UnreportedItemsArePostedAtStartWithTheStoredDeviceIdAndBecomeOwned) {
  Start(online);
  save->data.deviceId = "dev-7731";
  ASSERT_TRUE(save->Save());
  access->InsertDataItem(1, 5, 0, 0, 2, 130, 0, 0, 0, 0, 0, 0, -2);  // hamster 5, copy 2, size 130
  access->InsertDataItem(15, 3, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, -2);   // head dress 3
  Restart(online);
  // Two items mean two independent requests, so both flags are awaited. A flag leaves -2 only once
  // its log has succeeded, which means the server already holds both entries when they are read.
  ASSERT_TRUE(StepUntilAnswered([&] { return UseFlag(1, 5, 2) == -1 && UseFlag(15, 3, 0) == -1; }));
  const auto logs = Logs("/history/insertUserAction2");
  ASSERT_EQ(logs.size(), 2u);
  // The row maps onto the fields in this order: category 1, item 5, copy 2, then size 130 as
  // user_state01. The comparison covers order as well as values, so an added or moved field fails
  // here.
  EXPECT_EQ(LogWith("/history/insertUserAction2", "action_state01", "1").fields, (Fields{{"device_id", "dev-7731"},
                                                                                         {"action_state01", "1"},
                                                                                         {"action_state02", "5"},
                                                                                         {"action_state03", "2"},
                                                                                         {"user_state01", "130"},
                                                                                         {"action_category", "6"},
                                                                                         {"app_ver", "1"}}));
  EXPECT_EQ(LogWith("/history/insertUserAction2", "action_state01", "15").Field("action_state02"), "3");
}

TEST_F(ActionLog, AGuardedSendKeepsOneCallbackThatRunsOnlyInTheCage) {
  Start(online);
  Global::deviceId = "dev-7731";
  access->InsertDataItem(1, 6, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, -2);
  LoadScene("Cage");
  // -99 stands for a callback that has not run; it differs from the item number 6 passed on
  // success and from the -1 passed on failure.
  int32_t got = -99;
  EXPECT_TRUE(save->SendGetCatData(6, 1, 0, 1, [&](int32_t catNo) { got = catNo; }));
  // One callback slot exists, so a second send is refused while the first is pending. Its callback
  // would leave -1000 in got if it ran last.
  EXPECT_FALSE(save->SendGetCatData(6, 1, 0, 1, [&](int32_t) { got = -1000; }));
  ASSERT_TRUE(StepUntilAnswered([&] { return got != -99; }));
  EXPECT_EQ(got, 6);
  EXPECT_EQ(UseFlag(1, 6, 1), -1);
  EXPECT_EQ(Logs("/history/insertUserAction2").size(), 1u);  // the refused send posted nothing

  LoadScene("StageSelect000");
  got = -99;
  EXPECT_TRUE(save->SendGetCatData(6, 1, 0, 1, [&](int32_t catNo) { got = catNo; }));
  // The callback will not run here, so got cannot signal the end; the emptied successAction slot
  // does.
  ASSERT_TRUE(StepUntilAnswered([&] { return !save->successAction; }));
  EXPECT_EQ(got, -99);  // outside the cage the callback is dropped unrun
}

TEST_F(ActionLog, AFailedLogLeavesTheItemUnreportedAndFreesTheCallback) {
  Start(online);
  Global::deviceId = "dev-7731";
  access->InsertDataItem(1, 6, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, -2);
  LoadScene("Cage");
  // The host is changed after Start, because the scene start hook sets it to the local server on
  // every run and would undo an earlier change.
  Quillmarsh::Json::URL::SetServerHost("127.0.0.1:1");  // nothing listens there
  int32_t got = -99;
  EXPECT_TRUE(save->SendGetCatData(6, 1, 0, 1, [&](int32_t catNo) { got = catNo; }));
  ASSERT_TRUE(StepUntilAnswered([&] { return !save->successAction; }));
  EXPECT_EQ(got, -1);
  // The flag stays at -2, so the item still counts as unreported and the next start posts it
  // again.
  EXPECT_EQ(UseFlag(1, 6, 1), -2);
}

TEST_F(ActionLog, WithoutARequestManagerAGuardedSendKeepsNoCallback) {
  // Started without the online options, the scene has no request manager. The send must then
  // return false and leave the slot empty, since a callback kept with no request to finish it
  // would block later sends.
  Start();
  EXPECT_FALSE(save->SendGetCatData(6, 1, 0, 1, [](int32_t) {}));
  EXPECT_FALSE(save->successAction);
  EXPECT_GE(log.Count(engine::LogType::Warning, "the acquisition log could not be sent"), 1);
}

TEST_F(ActionLog, OpeningAPlayLockMovesItOnResetsTheWaitAndPostsTheOpening) {
  Start(online);
  save->data.playLockTimer = 500;
  save->data.unlockStroke = 2;
  save->playLockFlag = true;
  // Each opening posts the stage it leaves, not the one it reaches: the stage goes 35, 60, 75, 90
  // and the three logs carry 35, 60 and 75. Only the stroke opening raises unlockStroke, here from
  // 2 to 3.
  save->AddPlayLockStage(SaveData::PlayUnlockType::Stroke);
  EXPECT_EQ(save->data.playLockStage, 60);
  EXPECT_EQ(save->data.unlockStroke, 3);
  EXPECT_FLOAT_EQ(save->data.playLockTimer, -1);
  EXPECT_FALSE(save->playLockFlag);
  EXPECT_TRUE(save->playUnlockFlag);
  save->AddPlayLockStage(SaveData::PlayUnlockType::Star);
  EXPECT_EQ(save->data.playLockStage, 75);
  save->AddPlayLockStage(SaveData::PlayUnlockType::Diamond);
  EXPECT_EQ(save->data.playLockStage, 90);
  EXPECT_EQ(save->data.unlockStroke, 3);
  // The new stage is already in the database although the test has not called Save.
  EXPECT_EQ(access->GetDataInt(static_cast<int32_t>(SaveData::tbl_data_int_index::playLockStage)).Data, 90);

  // A fresh install: the openings wait for the device id the first status reply issues.
  const std::string path = "/history/insertUserAction";
  // A few frames pass first, so that a post sent too early would have time to show up in the logs.
  StepAnswered(5);
  EXPECT_TRUE(Logs(path).empty());
  EXPECT_EQ(Quillmarsh::Json::DeviceIdPosts::Waiting(), 3u);
  const std::string device = "0000000000000000000000000000c0de";
  // The id is set before the waiting posts are released. They were queued without one, yet the
  // first log below must carry it.
  Global::deviceId = device;
  Quillmarsh::Json::DeviceIdPosts::DeviceIdKnown();
  ASSERT_TRUE(StepUntilAnswered([&] { return Logs(path).size() == 3; }));
  EXPECT_EQ(Quillmarsh::Json::DeviceIdPosts::Waiting(), 0u);
  // The stroke opening reports the raised count 3 as action_state03, whereas the star opening
  // below reports 0 there.
  EXPECT_EQ(LogWith(path, "action_state01", "35").fields, (Fields{{"device_id", device},
                                                                  {"action_category", "9"},
                                                                  {"action_state01", "35"},
                                                                  {"action_state02", "6"},
                                                                  {"action_state03", "3"},
                                                                  {"app_ver", "1"}}));
  EXPECT_EQ(LogWith(path, "action_state01", "60").Field("action_state02"), "2");
  EXPECT_EQ(LogWith(path, "action_state01", "60").Field("action_state03"), "0");
  EXPECT_EQ(LogWith(path, "action_state01", "75").Field("action_state02"), "4");
}

}  // namespace
