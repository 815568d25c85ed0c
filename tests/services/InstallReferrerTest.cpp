// The install referrer: read once per install from the maker's plug-in, kept in the stored
// settings and registered at the local server under the device id.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "device/DeviceProfile.h"
#include "device/JavaBridge.h"
#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "engine/World.h"
#include "server/SqlStatement.h"
#include "services/referrer/InstallReferrer.h"
#include "tests/services/ServerFixture.h"

namespace {

using QM::InstallReferrer;

// Fixture for the referrer flow: Initialize asks the plug-in through the Java bridge, a receiver
// object takes the answer, the parts go into the stored settings, and a post registers them at the
// server. The helpers look at each of these stations separately.
class InstallReferrerTest : public servicestest::ServerFixture {
 protected:
  static constexpr const char* kDeviceId = "QM-DESKTOP-0001";

  // The registrations the server holds, as "id,referrer,click,begin".
  std::vector<std::string> Registrations() {
    // The rows are copied into strings while the database handle is held, so nothing refers to the
    // statement afterwards.
    return server.server().database().With([](sqlite3* db) {
      std::vector<std::string> rows;
      server::SqlStatement row(db, "SELECT generate_id, referrer, click, begin FROM install_referrer ORDER BY rowid");
      while (row && row.Step()) {
        rows.push_back(row.Text(0) + "," + row.Text(1) + "," + std::to_string(row.Integer(2)) + "," +
                       std::to_string(row.Integer(3)));
      }
      return rows;
    });
  }
  static std::vector<device::JavaCall> PluginCalls() {
    return device::JavaBridge::CallsTo(InstallReferrer::kPluginClass, "getReferrer");
  }
  // The full receiver name is not known beforehand, so objects are counted by prefix; rfind with
  // position 0 matches only at the start of a name.
  static int Receivers() {
    int count = 0;
    engine::World::Current().ForEachObject([&](const engine::GameObject& object) {
      if (object.name().rfind(InstallReferrer::kReceiverPrefix, 0) == 0) ++count;
    });
    return count;
  }
  // The text reports a successful registration. Exactly one is asked for, so the log has to be
  // cleared before a further attempt is awaited.
  bool Registered() { return log.Count(engine::LogType::Log, "リファラ登録成功") == 1; }
};

TEST_F(InstallReferrerTest, TheAnswerIsStoredAndRegisteredOnceUnderTheDeviceId) {
  // The answer is one text of referrer, click and begin, separated by commas.
  device::Device::Edit().plugin.referrer = "utm_source=campaign&utm_medium=banner,100,160";
  InstallReferrer::Initialize(kDeviceId);
  EXPECT_TRUE(InstallReferrer::IsRegistered()) << "marked before the plug-in answers";
  EXPECT_EQ(engine::Prefs::GetInt(InstallReferrer::IsRegisteredKey), 1);
  const std::vector<device::JavaCall> calls = PluginCalls();
  ASSERT_EQ(calls.size(), 1u);
  const device::JavaArgs& args = calls[0].args;
  ASSERT_EQ(args.size(), 2u);
  // The plug-in gets the receiver's name and a method name, so an object of exactly this name has
  // to exist while the answer is outstanding.
  const std::string receiver = args[0].ToText();
  EXPECT_EQ(receiver.size(), std::string(InstallReferrer::kReceiverPrefix).size() + 36);
  EXPECT_NE(engine::GameObject::Find(receiver), nullptr);
  EXPECT_EQ(args[1].ToText(), "OnReceive");

  ASSERT_TRUE(StepUntilAnswered([&] { return Registered(); }));
  EXPECT_EQ(Registrations(), std::vector<std::string>{"QM-DESKTOP-0001,utm_source=campaign&utm_medium=banner,100,160"});
  EXPECT_EQ(InstallReferrer::Referrer(), "utm_source=campaign&utm_medium=banner");
  EXPECT_EQ(InstallReferrer::Click(), 100);
  EXPECT_EQ(InstallReferrer::Begin(), 160);
  EXPECT_EQ(engine::Prefs::GetString(InstallReferrer::ClickKey), "100");
  // The receiver serves one answer and is gone once it has been handled.
  EXPECT_EQ(Receivers(), 0);
  EXPECT_FALSE(log.Contains(kDeviceId));

  // A later run asks nothing.
  InstallReferrer::Initialize(kDeviceId);
  EXPECT_EQ(PluginCalls().size(), 1u);
}

// The parts are stored in order until one fails. "r,x,5" keeps the referrer but no click, "r,7,y"
// keeps both but no begin, and "r,100" has too few parts and stores nothing. Blanks and a plus
// sign are accepted and normalised, and a fourth part is ignored.
TEST_F(InstallReferrerTest, OnlyAWellFormedAnswerIsRegistered) {
  struct Case {
    const char* answer;
    const char* referrer;  // stored afterwards
    const char* click;
    const char* begin;
    const char* registered;  // the server's row, or nullptr
  } cases[] = {
      {",0,0", "", "0", "0", "QM-DESKTOP-0001,,0,0"},
      {"r,1,2,3", "r", "1", "2", "QM-DESKTOP-0001,r,1,2"},
      {"r, 7 ,+8", "r", "7", "8", "QM-DESKTOP-0001,r,7,8"},
      {"r,100", "", "", "", nullptr},
      {"r,x,5", "r", "", "", nullptr},
      {"r,7,y", "r", "7", "", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answer);
    // This also removes the registered mark, without which Initialize would ask nothing in the
    // next case.
    engine::Prefs::DeleteAll();
    server.server().database().Exec("DELETE FROM install_referrer");
    log.Clear();
    device::Device::Edit().plugin.referrer = c.answer;
    InstallReferrer::Initialize(kDeviceId);
    if (c.registered != nullptr) {
      ASSERT_TRUE(StepUntilAnswered([&] { return Registered(); }));
      EXPECT_EQ(Registrations(), std::vector<std::string>{c.registered});
    } else {
      // There is no event to wait for when nothing should happen, so a fixed number of frames
      // gives a wrong post time to arrive.
      StepAnswered(30);
      EXPECT_TRUE(Registrations().empty());
      EXPECT_EQ(log.Count(engine::LogType::Warning, "InstallReferrer:"), 1);
    }
    // A malformed answer uses up the install's one attempt just as a good one does.
    EXPECT_TRUE(InstallReferrer::IsRegistered());
    EXPECT_EQ(engine::Prefs::GetString(InstallReferrer::ReferrerKey), c.referrer);
    EXPECT_EQ(engine::Prefs::GetString(InstallReferrer::ClickKey), c.click);
    EXPECT_EQ(engine::Prefs::GetString(InstallReferrer::BeginKey), c.begin);
    EXPECT_EQ(Receivers(), 0);
  }
}

TEST_F(InstallReferrerTest, EveryFailureEndsTheAttemptForGood) {
  // Offline nothing is asked and nothing is marked, so a later call tries.
  device::Device::Edit().network = device::Reachability::NotReachable;
  InstallReferrer::Initialize(kDeviceId);
  // Looks for the key itself, since a missing key and a stored zero could read the same through
  // IsRegistered.
  EXPECT_FALSE(engine::Prefs::HasKey(InstallReferrer::IsRegisteredKey));
  EXPECT_TRUE(PluginCalls().empty());
  device::Device::Edit().network = device::Reachability::ViaCarrierDataNetwork;

  // The plug-in fails: logged, the receiver removed, the install marked.
  device::Device::Edit().plugin.referrerMode = "throw";
  InstallReferrer::Initialize(kDeviceId);
  EXPECT_EQ(log.Count(engine::LogType::Log, "QM.InstallReferrer.GetReferrer : java.lang.IllegalStateException"), 1);
  // The receiver is counted only after a further frame, in which its removal takes effect.
  Step();
  EXPECT_EQ(Receivers(), 0);
  EXPECT_TRUE(InstallReferrer::IsRegistered());
  InstallReferrer::Initialize(kDeviceId);
  // The call that threw is the one counted; the repeated Initialize added none.
  EXPECT_EQ(PluginCalls().size(), 1u);

  // Without a device id nothing is posted.
  engine::Prefs::DeleteAll();
  device::Device::Edit().plugin.referrerMode = "answer";
  // The plug-in is still asked and its answer stored, as the referrer below shows; only the post
  // is left out.
  InstallReferrer::Initialize("");
  StepAnswered(30);
  EXPECT_TRUE(Registrations().empty());
  EXPECT_EQ(InstallReferrer::Referrer(), "utm_source=google-play&utm_medium=organic");

  // The server cannot store it: a failure, logged, not retried.
  engine::Prefs::DeleteAll();
  // Without its table the server has to answer the registration with an error.
  server.server().database().Exec("DROP TABLE install_referrer");
  InstallReferrer::Initialize(kDeviceId);
  ASSERT_TRUE(StepUntilAnswered([&] { return log.Count(engine::LogType::Error, "通信失敗") == 1; }));
  EXPECT_FALSE(Registered());
  InstallReferrer::Initialize(kDeviceId);
  // The three calls are the one that threw, the one without a device id and the one whose post
  // failed. The last Initialize found the mark and asked nothing.
  EXPECT_EQ(PluginCalls().size(), 3u);
}

TEST_F(InstallReferrerTest, StoredNumbersThatAreMissingOrDamagedReadAsZero) {
  EXPECT_EQ(InstallReferrer::Click(), 0);
  engine::Prefs::SetString(InstallReferrer::BeginKey, "");
  EXPECT_EQ(InstallReferrer::Begin(), 0);
  // A number with trailing letters is refused as a whole and not read as 12.
  engine::Prefs::SetString(InstallReferrer::ClickKey, "12ab");
  EXPECT_EQ(InstallReferrer::Click(), 0);
  EXPECT_EQ(log.Count(engine::LogType::Warning, "\"12ab\" is not a whole number"), 1);
  // With an argument Begin stores, without one it reads. The value does not fit into 32 bits, so
  // any narrowing on the way would show.
  InstallReferrer::Begin(int64_t{1700000000123});
  EXPECT_EQ(InstallReferrer::Begin(), 1700000000123);
  EXPECT_FALSE(InstallReferrer::IsRegistered());
}

}  // namespace
