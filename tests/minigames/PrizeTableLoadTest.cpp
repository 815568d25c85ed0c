// The prize table's load at start-up against a local server whose "/user/loadGaccaList" answers
// what each case needs: the server's table replaces the built-in one, anything else keeps it, and
// the wheel game's modes are built from whatever table stands.
#include <gtest/gtest.h>

#include <mutex>

#include "engine/GameObject.h"
#include "engine/net/WebRequest.h"
#include "minigames/GachaTest.h"
#include "minigames/WheelGame.h"
#include "server/GameServer.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TempDir.h"
#include "toolkit/json/JsonManager.h"
#include "toolkit/json/URL.h"

namespace {

class PrizeTableLoadTest : public testsupport::EngineTest {
 protected:
  PrizeTableLoadTest() {
    server_.AddRoute("/user/loadGaccaList", [this](const server::Request&) {
      std::lock_guard lock(mutex_);
      return server::Reply::Text(body_, "application/json");
    });
    server_.Start({.dataDir = folder_.path() / "server"});
    engine::WebRequest::SetCaFile(server_.CaFile().string());
    Quillmarsh::Json::URL::SetServerHost(server_.BaseHost());
    engine::GameObject::Create("JsonManager")->AddComponent<Quillmarsh::Json::JsonManager>();
    GachaTest::ResetStatics();
    WheelGame::ResetStatics();
    WheelGame::DispFlag = true;
  }
  ~PrizeTableLoadTest() override {
    GachaTest::ResetStatics();
    WheelGame::ResetStatics();
    engine::WebRequest::ResetSettings();
    server_.Stop();
    Quillmarsh::Json::URL::Reset();
  }

  void Answer(std::string body) {
    std::lock_guard lock(mutex_);
    body_ = std::move(body);
  }
  // Sends the table request and steps until the manager has finished it.
  void Load() {
    GachaTest::LoadCollectionRoulette();
    ASSERT_FALSE(WheelGame::PriceFlag) << "the request clears the flag first";
    Step();
    ASSERT_TRUE(StepUntilAnswered([] { return engine::WebRequest::Unfinished() == 0; }));
    Step(2);  // the finished request's callbacks run on the next frame
  }

  testsupport::TempDir folder_;
  server::GameServer server_;
  std::mutex mutex_;
  std::string body_;
};

TEST_F(PrizeTableLoadTest, OnlyARowListReplacesTheTableAndTheWheelGameAlwaysGetsOne) {
  const size_t builtIn = GachaTest::BuiltInRouletteList().size();
  ASSERT_EQ(builtIn, 152u);
  // An empty list changes nothing; a reply that is no object or does not map is a failure.
  for (const char* body : {"{}", R"({"gacca_list": []})", "the server is busy", R"({"gacca_list": 5})"}) {
    Answer(body);
    Load();
    EXPECT_EQ(GachaTest::roulette_list.size(), builtIn) << body;
  }
  EXPECT_TRUE(WheelGame::PriceFlag) << "the built-in table prices all three modes";
  EXPECT_EQ(WheelGame::GameInformationList[2].price, 500);
  EXPECT_EQ(WheelGame::GameInformationList[2].roulette_list.size(), 5u);

  Answer(R"({"gacca_list": [{"id": 1, "gacca_id": 1, "piece_id": 0, "weight": 250, "e_cat": 21},
                            {"id": 2, "gacca_id": 101, "piece_id": 0, "weight": 120, "e_cat": 1}]})");
  Load();
  ASSERT_EQ(GachaTest::roulette_list.size(), 2u);
  EXPECT_EQ(GachaTest::roulette_list[0].weight, 250);
  EXPECT_FALSE(WheelGame::PriceFlag) << "two modes have no price row now";
  EXPECT_EQ(WheelGame::GameInformationList[0].price, 120);
}

}  // namespace
