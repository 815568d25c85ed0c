// Analytics: measurement-protocol hits built by hand and sent to the collector (the local server's
// "/collect", and a scripted transport where the exact URL text is the point), the scene
// components that send them, and the analytics SDK's once-per-run start.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "device/AppAnalytics.h"
#include "device/DeviceProfile.h"
#include "device/MainThread.h"
#include "engine/Application.h"
#include "engine/Assets.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/World.h"
#include "engine/net/ScriptedTransport.h"
#include "engine/net/WebRequest.h"
#include "playerdata/SaveData.h"
#include "server/AnalyticsRoutes.h"
#include "services/analytics/AnalyticsButton.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/AnalyticsPageView.h"
#include "services/analytics/FirebaseManager.h"
#include "services/analytics/GoogleAnalyticsEvent.h"
#include "services/analytics/GoogleAnalyticsManager.h"
#include "services/analytics/GoogleAnalyticsScreen.h"
#include "services/analytics/GoogleAnalyticsTransaction.h"
#include "tests/services/ServerFixture.h"
#include "tests/support/TempDir.h"
#include "toolkit/device/AndroidApiLevel.h"

namespace {

using QM::GoogleAnalytics::GoogleAnalyticsManager;
using Quill::Android::Analytics::AnalyticsManager;
using Fields = std::vector<std::pair<std::string, std::string>>;

constexpr const char* kUniqueId = "5f0c2a9e7b1d4c3e8a6f9d2b1c0e7a44";  // the shipped device profile's

// The front every hit of the shipped settings and device profile starts with, up to the client id.
Fields Front(const std::string& type) {
  Fields fields{{"v", "1"}, {"ul", "Japanese"}};
  // An empty type leaves "t" out altogether. Transaction hits need this, since they carry "t"
  // further back, after "av".
  if (!type.empty()) fields.emplace_back("t", type);
  fields.insert(fields.end(), {{"an", "Tuftmoor"},
                               {"a", "448166238"},
                               {"tid", "UA-31415926-1"},
                               {"aid", "com.quillmarsh.tuftmoor"},
                               {"cid", kUniqueId}});
  return fields;
}

// The first list is taken by value, so appending changes a copy and shared lists such as kAppTail
// stay as they are. Order matters, because the results are compared element by element.
Fields Join(Fields a, const Fields& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Follows the front in screen and event hits. "sr" repeats the screen size set in the collector
// fixture below, so the two have to change together.
const Fields kAppTail{{"_u", ".sB"},  {"av", "3.0.4"}, {"_v", "ma1b3"},
                      {"qt", "2500"}, {"z", "185"},    {"sr", "1080x1920"}};

// Sends hits to the local server's collector and reads them back from its database, so these tests
// check what arrived and not what was meant to be sent.
class AnalyticsCollector : public servicestest::ServerFixture {
 protected:
  AnalyticsCollector() {
    engine::Screen::SetSize(1080, 1920);
    // Without this, hits would go to the manager's own host and never show up in the local
    // database.
    GoogleAnalyticsManager::SetCollectorHost(server.server().BaseHost());
  }
  std::vector<server::AnalyticsRoutes::Hit> Hits() {
    return server::AnalyticsRoutes::RecordedHits(server.server().database());
  }
  // Finds the first hit of a type, or nullptr. Looking up by type spares the test from relying on
  // the order of arrival. The pointer leads into the caller's vector, which has to outlive it.
  const server::AnalyticsRoutes::Hit* HitOfType(const std::vector<server::AnalyticsRoutes::Hit>& hits,
                                                const std::string& type) {
    for (const auto& hit : hits) {
      if (hit.hitType == type) return &hit;
    }
    return nullptr;
  }
};

TEST_F(AnalyticsCollector, ScreenEventAndTransactionHitsReachTheCollectorWithTheirFieldsInOrder) {
  AnalyticsManager::SendScreenView("Stage 1");
  // The third argument does not appear among the fields expected below: an event carries "ec" and
  // "ea" and no label.
  AnalyticsManager::SendEvent("Stage", "Click", "Stage_Stage");
  GoogleAnalyticsManager::LogTransaction("monthly_login_bonus", "monthly_login_bonus", 370, 0, 0, "JPY");
  // The hits travel over the network while frames are stepped, so the test waits until all three
  // are recorded.
  ASSERT_TRUE(StepUntilAnswered([&] { return Hits().size() == 3; }));
  // A copy held for the rest of the test. Calling Hits() inside HitOfType would leave the pointers
  // dangling.
  const auto hits = Hits();

  const auto* screen = HitOfType(hits, "appview");
  ASSERT_NE(screen, nullptr);
  // The whole list is compared, so a missing, added or moved field fails just like a wrong value.
  EXPECT_EQ(screen->fields, Join(Join(Front("appview"), kAppTail), {{"cd", "Stage 1"}}));

  const auto* event = HitOfType(hits, "event");
  ASSERT_NE(event, nullptr);
  EXPECT_EQ(event->fields, Join(Join(Front("event"), kAppTail), {{"ec", "Stage"}, {"ea", "Click"}}));

  const auto* transaction = HitOfType(hits, "transaction");
  ASSERT_NE(transaction, nullptr);
  // A transaction has its own layout: "t" comes after "av", and the fields "_u", "_v", "qt" and
  // "z" of the other kinds are absent.
  EXPECT_EQ(transaction->fields, Join(Front(""), {{"av", "3.0.4"},
                                                  {"t", "transaction"},
                                                  {"sr", "1080x1920"},
                                                  {"ti", "monthly_login_bonus"},
                                                  {"ta", "monthly_login_bonus"},
                                                  {"tr", "370"},
                                                  {"tt", "0"},
                                                  {"ts", "0"},
                                                  {"cu", "JPY"}}));

  // One routine host for every hit, kept through scene loads; the identifier is masked in the
  // server's request lines.
  int hosts = 0;
  // Counts the objects with the routine host's name. Sending three hits must not create three of
  // them.
  engine::World::Current().ForEachObject([&](const engine::GameObject& object) {
    if (object.name() == GoogleAnalyticsManager::kThreadName) ++hosts;
  });
  EXPECT_EQ(hosts, 1);
  // The server's request lines reach the log on the main thread, each once its thread has written it.
  EXPECT_TRUE(StepUntilAnswered([&] { return log.Count(engine::LogType::Log, "cid=****7a44") >= 3; }));
  // The wait above ends at three or more, so the exact count here catches an extra line. The mask
  // keeps the last four characters of the identifier, "7a44".
  EXPECT_EQ(log.Count(engine::LogType::Log, "cid=****7a44"), 3) << log.Joined();
  // The full identifier must not occur anywhere in the log, including lines other than the request
  // lines.
  EXPECT_FALSE(log.Contains(kUniqueId));
  EXPECT_EQ(log.Count(engine::LogType::Log, "P = Stage 1"), 1);
}

TEST_F(AnalyticsCollector, WithoutSettingsOrIdentifierNothingIsSentAndNothingLogged) {
  testsupport::TempDir emptyData;
  // Both data paths have to point at the empty directory, or the settings could still be found
  // through the other one.
  engine::Application::SetDataPath(emptyData.path().string());
  engine::Application::SetBuiltDataPath(emptyData.path().string());
  // Removes the lines of the server's start, so that the check for an empty log covers just the
  // two calls below.
  log.Clear();
  GoogleAnalyticsManager::LogScreen("Cage");
  GoogleAnalyticsManager::LogEvent("Cage", "Click");
  EXPECT_TRUE(log.lines().empty()) << log.Joined();

  // The asset is looked for again on the next hit.
  engine::Assets::Register(GoogleAnalyticsManager::kAssetName,
                           std::make_shared<GoogleAnalyticsManager>(GoogleAnalyticsManager::TrackingId{"UA-2-1", ""}));
  // The settings exist from here on, so the next hit can only be held back by the empty
  // identifier. After that it is restored and the host is emptied, which tests one missing item at
  // a time.
  device::Device::Edit().deviceUniqueIdentifier = "";
  GoogleAnalyticsManager::LogScreen("Cage");
  device::Device::Edit().deviceUniqueIdentifier = kUniqueId;
  GoogleAnalyticsManager::SetCollectorHost("");
  GoogleAnalyticsManager::LogScreen("Cage");
  GoogleAnalyticsManager::SetCollectorHost(server.server().BaseHost());
  // The first hit for which settings, identifier and host are all present. The three before it are
  // dropped, not kept for later.
  GoogleAnalyticsManager::LogScreen("Playground");
  ASSERT_TRUE(StepUntilAnswered([&] { return !Hits().empty(); }));
  // Thirty more steps after the first arrival give a hit that should not have been sent the chance
  // to turn up before the count.
  StepAnswered(30);
  const auto hits = Hits();
  // "Playground" is the one title that was not used in the dropped calls, so the field below also
  // tells which hit got through.
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0].trackingId, "UA-2-1");
  EXPECT_EQ(hits[0].Field("cd"), "Playground");
}

// The exact URL text, seen on a scripted transport.
class AnalyticsUrl : public testsupport::EngineTest {
 protected:
  AnalyticsUrl() {
    // The transport member has its initializer at its declaration, so it already exists when this
    // body runs, although it is declared last.
    engine::WebRequest::SetTransport(transport);
    engine::Screen::SetSize(720, 1280);
    GoogleAnalyticsManager::SetCollectorHost("collector.test");
  }
  // The transport is a global setting of WebRequest. Without the reset, later tests would go on
  // sending to this script.
  ~AnalyticsUrl() override { engine::WebRequest::ResetSettings(); }

  std::vector<std::string> Urls() const {
    std::vector<std::string> urls;
    for (const auto& request : transport->requests()) urls.push_back(request.url);
    return urls;
  }
  std::string LastUrl() const { return transport->requests().empty() ? "" : transport->requests().back().url; }
  // What follows the screen size in the latest hit.
  std::string LastParameters() const {
    // The offset 12 is the length of "&sr=720x1280", so the result starts at the next "&". The
    // search text holds the screen size from the constructor and has to follow it. The "(no hit)"
    // text keeps a missing request apart from a hit without parameters.
    const std::string url = LastUrl();
    const size_t at = url.find("&sr=720x1280");
    return at == std::string::npos ? "(no hit)" : url.substr(at + 12);
  }

  // Shared with WebRequest, which sends through it while the tests read the recorded requests from
  // the same object.
  std::shared_ptr<engine::net::ScriptedTransport> transport = std::make_shared<engine::net::ScriptedTransport>();
};

TEST_F(AnalyticsUrl, EachKindHasItsFixedFrontAndItsOwnParameters) {
  GoogleAnalyticsManager::LogScreen("Stage 1");
  // Checks the complete text once. The later checks look at the changing end or at single pieces.
  EXPECT_EQ(LastUrl(),
            "https://collector.test/collect?v=1&ul=Japanese&t=appview&an=Tuftmoor&a=448166238&tid=UA-31415926-1"
            "&aid=com.quillmarsh.tuftmoor&cid=5f0c2a9e7b1d4c3e8a6f9d2b1c0e7a44&_u=.sB&av=3.0.4&_v=ma1b3&qt=2500&z=185"
            "&sr=720x1280&cd=Stage+1");
  GoogleAnalyticsManager::LogScreen("a&b=c");
  // Escaped separators keep the title in one parameter. The hex digits are lower case, and "a&b=c"
  // would otherwise be read as a second parameter "b".
  EXPECT_EQ(LastParameters(), "&cd=a%26b%3dc");
  AnalyticsManager::SendEvent("Stage", "Click", "Stage_Stage");
  EXPECT_EQ(LastParameters(), "&ec=Stage&ea=Click");
  EXPECT_NE(LastUrl().find("&t=event&an=Tuftmoor&"), std::string::npos);
  // Transaction texts go out unescaped; whole numbers without a decimal part.
  GoogleAnalyticsManager::LogTransaction("diamond 3", "diamond 3", 610, 0, 0.5, "JPY");
  // 610 and 0 are written without a decimal part while 0.5 keeps its own, and the space in
  // "diamond 3" stays a space.
  EXPECT_EQ(LastParameters(), "&ti=diamond 3&ta=diamond 3&tr=610&tt=0&ts=0.5&cu=JPY");
  EXPECT_NE(LastUrl().find("&cid=5f0c2a9e7b1d4c3e8a6f9d2b1c0e7a44&av=3.0.4&t=transaction&sr="), std::string::npos);
  AnalyticsManager::MeasureTransaction("cat22", "Cat 22", 99, "GPA.1");
  // The product id becomes "ti" and the name "ta". Tax and shipping are filled in as 0 and the
  // currency as JPY, and the last argument, "GPA.1", does not appear in the hit.
  EXPECT_EQ(LastParameters(), "&ti=cat22&ta=Cat 22&tr=99&tt=0&ts=0&cu=JPY");

  // The front is kept for the run: a later language change shows only after a restart.
  engine::Application::SetSystemLanguage("English");
  GoogleAnalyticsManager::LogScreen("Cage");
  EXPECT_NE(LastUrl().find("&ul=Japanese&"), std::string::npos);
  // An event is checked as well as a screen, because both kinds have to keep the front from before
  // the language change.
  GoogleAnalyticsManager::LogEvent("Cage", "Click");
  EXPECT_NE(LastUrl().find("&ul=Japanese&"), std::string::npos);
  // Reset stands in for a restart here: the front is built anew and picks up English. The host is
  // set again afterwards, since the reset may not leave the test's host in place.
  GoogleAnalyticsManager::Reset();
  GoogleAnalyticsManager::SetCollectorHost("collector.test");
  GoogleAnalyticsManager::LogScreen("Cage");
  EXPECT_NE(LastUrl().find("&ul=English&"), std::string::npos);
}

TEST_F(AnalyticsUrl, OlderDevicesSendPlainHttp) {
  // 25 and 26 lie on either side of the switch to https, and 34 shows that it holds for later
  // levels.
  for (const int level : {25, 26, 34}) {
    SCOPED_TRACE(level);
    GoogleAnalyticsManager::Reset();
    GoogleAnalyticsManager::SetCollectorHost("collector.test");
    // The manager and the API level are both reset on each pass, so that no answer worked out for
    // the previous level is used again.
    AndroidApiLevel::Reset();
    device::Device::Edit().apiLevel = level;
    GoogleAnalyticsManager::LogEvent("Title", "Click");
    GoogleAnalyticsManager::LogScreen("Title");
    GoogleAnalyticsManager::LogTransaction("t", "a", 1, 0, 0, "JPY");
    const std::string scheme = level < 26 ? "http://" : "https://";
    const auto urls = Urls();
    // The transport keeps the requests of earlier passes, so only the last three belong to this
    // one. On the third pass there are nine, and the loop covers indexes 6 to 8. Searching
    // backwards from position 0 finds a match at the very start or none at all.
    for (size_t i = urls.size() - 3; i < urls.size(); ++i)
      EXPECT_EQ(urls[i].rfind(scheme + "collector.test/collect?v=1&", 0), 0u) << urls[i];
  }
}

// Needs no fixture, because the escaping works on its argument alone.
TEST(AnalyticsEscape, TheUrlEscapingOfThePlatform) {
  struct Case {
    std::string text, escaped;
  } cases[] = {
      {"", ""},
      {"Stage 1", "Stage+1"},
      {"AZaz09-._~*()", "AZaz09-._~*()"},
      {"@&;:<>=?\"'/\\!#%+$,{}|^[]`", "%40%26%3b%3a%3c%3e%3d%3f%22%27%2f%5c%21%23%25%2b%24%2c%7b%7d%7c%5e%5b%5d%60"},
      {"\t\n\x1f\x7f", "%09%0a%1f%7f"},
      {"日本", "%e6%97%a5%e6%9c%ac"},
  };
  // A space becomes "+", the characters of the third case stay, and other bytes become "%" with
  // two lower-case digits. Text beyond ASCII is escaped byte by byte in UTF-8, so each of the two
  // Japanese characters gives three escapes.
  for (const Case& c : cases) EXPECT_EQ(GoogleAnalyticsManager::EscapeURL(c.text), c.escaped) << c.text;
}

TEST_F(AnalyticsUrl, SceneComponentsSendWhenEnabledOrTapped) {
  engine::GameObject* object = engine::GameObject::Create("Analytics");
  // The object is inactive while it is put together. Otherwise the components could be enabled,
  // and send, before their fields are set.
  object->SetActive(false);
  auto* page = object->AddComponent<Quill::Android::Analytics::AnalyticsPageView>();
  page->page = "StageSelect";
  auto* button = object->AddComponent<Quill::Android::Analytics::AnalyticsButton>();
  button->label = "not sent";
  auto* event = object->AddComponent<QM::GoogleAnalytics::GoogleAnalyticsEvent>();
  auto* screen = object->AddComponent<QM::GoogleAnalytics::GoogleAnalyticsScreen>();
  screen->_title = "Shop";
  auto* transaction = object->AddComponent<QM::GoogleAnalytics::GoogleAnalyticsTransaction>();
  transaction->_transactionId = "diamond1";
  transaction->_revenue = 120;

  // Enabling sends the page view and the screen (on by default), not the event or transaction.
  object->SetActive(true);
  std::vector<std::string> parameters;
  // Cuts each URL after the 12 characters of the screen size, leaving just the part that differs
  // between hits.
  for (const std::string& url : Urls()) parameters.push_back(url.substr(url.find("&sr=720x1280") + 12));
  // The order is that in which the components were added: page view first, then screen.
  EXPECT_EQ(parameters, (std::vector<std::string>{"&cd=StageSelect", "&cd=Shop"}));
  EXPECT_EQ(log.Count(engine::LogType::Log, "P = StageSelect"), 1);

  // A tap reaches both tap-driven components.
  object->SendMessage("OnClick");
  // Two hits from enabling plus two from the tap. The screen, page view and transaction components
  // must not react to a tap.
  ASSERT_EQ(transport->requests().size(), 4u);
  EXPECT_NE(transport->requests()[2].url.find("&ec=Title&ea=Click"), std::string::npos);
  EXPECT_NE(transport->requests()[3].url.find("&ec=Click&ea="), std::string::npos);

  // With their switches on, the event and the transaction go out when enabled too.
  object->SetActive(false);
  // The switches are changed while the object is inactive, so they are in place when enabling
  // reads them.
  event->_logWhenEnabled = true;
  transaction->_logWhenEnabled = true;
  screen->_logWhenEnabled = false;
  object->SetActive(true);
  // Three more than before: the page view, the event and the transaction. The screen is switched
  // off this time.
  ASSERT_EQ(transport->requests().size(), 7u);
  // The transaction was added last, so it sends last. Its "ta" is empty because the test never set
  // it, and the parameter is still sent.
  EXPECT_EQ(LastParameters(), "&ti=diamond1&ta=&tr=120&tt=0&ts=0&cu=JPY");
}

TEST_F(AnalyticsUrl, TheAnalyticsFrontNamesItsPluginClassAndCarriesAnId) {
  // With no manager in the scene the id is an empty text, so callers need not check for an
  // instance first.
  EXPECT_EQ(AnalyticsManager::Id(), "");
  auto* manager = engine::GameObject::Create("AnalyticsManager")->AddComponent<AnalyticsManager>();
  manager->id = "front-1";
  EXPECT_EQ(AnalyticsManager::Id(), "front-1");
  EXPECT_EQ(manager->ClassName(), "com.quillmarsh.analytics.AnalyticsManager");
}

class AnalyticsSdk : public testsupport::EngineTest {
 protected:
  // Turns each recorded call into one line, the name followed by its arguments with spaces
  // between, so a whole sequence can be compared at once.
  static std::vector<std::string> Calls() {
    std::vector<std::string> out;
    for (const device::Call& call : device::AppAnalytics::log().calls()) {
      std::string line = call.name;
      for (const std::string& arg : call.args) line += " " + arg;
      out.push_back(line);
    }
    return out;
  }
};

TEST_F(AnalyticsSdk, StartsOncePerRunWithTheDeviceIdAsUserId) {
  FirebaseManager::Initialize("QM-DESKTOP-0001");
  // The start runs on a worker, so the recorded calls are complete only after this wait.
  device::MainThread::WaitForWorker();
  // The order is part of the check: the dependency check leads, and the user id is set before the
  // login event is logged.
  EXPECT_EQ(Calls(), (std::vector<std::string>{"CheckAndFixDependencies", "SetAnalyticsCollectionEnabled true",
                                               "SetUserProperty sign_up_method Google", "SetUserId QM-DESKTOP-0001",
                                               "LogEvent login"}));
  // A different id does not start the SDK again. The first one stays for the run.
  FirebaseManager::Initialize("QM-OTHER-0002");
  device::MainThread::WaitForWorker();
  EXPECT_EQ(device::AppAnalytics::log().Count("CheckAndFixDependencies"), 1);
}

TEST_F(AnalyticsSdk, AFailedDependencyCheckIsLoggedAndNotRetried) {
  device::Device::Edit().analytics.dependencyStatus = "UnavailableMissing";
  FirebaseManager::Initialize("QM-DESKTOP-0001");
  device::MainThread::WaitForWorker();
  Step();
  // The failed check is the sole call: collection is not switched on and no user id or event is
  // sent.
  EXPECT_EQ(Calls(), std::vector<std::string>{"CheckAndFixDependencies"});
  EXPECT_EQ(log.Count(engine::LogType::Error, "Could not resolve all Firebase dependencies: UnavailableMissing"), 1);
  FirebaseManager::Initialize("QM-DESKTOP-0001");
  // The count stays at one, so a failed start uses up the one attempt of the run just as a
  // successful one does.
  EXPECT_EQ(device::AppAnalytics::log().Count("CheckAndFixDependencies"), 1);
}

TEST_F(AnalyticsSdk, TheComponentStartsTheSdkOnlyWhenTheSaveRecordHasADeviceId) {
  // The component reads the save record when it starts, so each attempt in this test adds a new
  // one and steps a frame.
  engine::GameObject::Create("Firebase")->AddComponent<FirebaseManager>();
  Step();
  EXPECT_FALSE(FirebaseManager::isInitialize) << "no save record";

  SaveData::initFlag = false;  // no database load for this record
  auto* save = engine::GameObject::Create("SaveData")->AddComponent<SaveData>();
  // The record exists now but has no id, which tests the second condition separately from the
  // first.
  save->data.deviceId = "";
  engine::GameObject::Create("Firebase")->AddComponent<FirebaseManager>();
  Step();
  EXPECT_FALSE(FirebaseManager::isInitialize) << "an empty device id";

  save->data.deviceId = "QM-DESKTOP-0001";
  // The two earlier components have had their turn without an id, so a third is added to see the
  // one that is now set.
  engine::GameObject::Create("Firebase")->AddComponent<FirebaseManager>();
  Step();
  device::MainThread::WaitForWorker();
  EXPECT_TRUE(FirebaseManager::isInitialize);
  // The id comes from the save record and is passed on unchanged as the user id.
  EXPECT_EQ(device::AppAnalytics::log().Last("SetUserId"), std::vector<std::string>{"QM-DESKTOP-0001"});
}

}  // namespace
