/*
 * Drives the plugin's Java classes through the bridge and checks what they send back to the
 * engine. Replies come as messages to a named game object, and they arrive only when frames are
 * stepped, so tests call, Step, then look. The Receiver component writes each message into one
 * shared list, which Take empties between checks. User actions such as closing an ad or pressing a
 * button are played through MakerPlugin, which also keeps the logs, ads, dialogs and menus to
 * inspect.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "device/DeviceProfile.h"
#include "device/JavaBridge.h"
#include "device/MainThread.h"
#include "device/plugin/MakerPlugin.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "tests/support/EngineTest.h"

namespace {

using device::JavaClass;
using device::JavaObject;
using device::plugin::MakerPlugin;
using Lines = std::vector<std::string>;

// Shared by the component, which writes it, and the fixture, which reads it. It outlives each
// test, so the fixture's constructor clears it.
Lines heard;

// Records each message as text, for example "Positive(yes)", so one comparison checks method,
// value and order together.
class Receiver : public engine::Component {
 public:
  void Take(const std::string& method, const std::string& value) { heard.push_back(method + "(" + value + ")"); }
  void OnReceive(const std::string& v) { Take("OnReceive", v); }
  void TweetResult(const std::string& v) { Take("TweetResult", v); }
  void Positive(const std::string& v) { Take("Positive", v); }
  void OnLoadStart(const std::string& v) { Take("OnLoadStart", v); }
  void OnLoadSuccess(const std::string& v) { Take("OnLoadSuccess", v); }
  void OnLoadFailure(const std::string& v) { Take("OnLoadFailure", v); }
  void OnShowStart(const std::string& v) { Take("OnShowStart", v); }
  void OnShowSuccess(const std::string& v) { Take("OnShowSuccess", v); }
  void OnCloseStart(const std::string& v) { Take("OnCloseStart", v); }
  void OnCloseSuccess(const std::string& v) { Take("OnCloseSuccess", v); }
  // Messages are found by name through this table, so a new handler must be listed here as well as
  // declared. The table is built once, on first use, and is given the base class's table so that
  // inherited messages stay reachable.
  const engine::MessageTable& Messages() const override {
    static const engine::MessageTable table({{"OnReceive", &Receiver::OnReceive},
                                             {"TweetResult", &Receiver::TweetResult},
                                             {"Positive", &Receiver::Positive},
                                             {"OnLoadStart", &Receiver::OnLoadStart},
                                             {"OnLoadSuccess", &Receiver::OnLoadSuccess},
                                             {"OnLoadFailure", &Receiver::OnLoadFailure},
                                             {"OnShowStart", &Receiver::OnShowStart},
                                             {"OnShowSuccess", &Receiver::OnShowSuccess},
                                             {"OnCloseStart", &Receiver::OnCloseStart},
                                             {"OnCloseSuccess", &Receiver::OnCloseSuccess}},
                                            Component::Messages());
    return table;
  }
};

class MakerPluginTest : public testsupport::EngineTest {
 protected:
  // The object's name is the address that the plugin calls below pass as their receiver.
  MakerPluginTest() {
    heard.clear();
    engine::GameObject::Create("Receiver")->AddComponent<Receiver>();
  }
  // Swapping hands over what was heard and leaves the list empty, so each check sees only messages
  // since the previous Take.
  Lines Take() {
    Lines out;
    out.swap(heard);
    return out;
  }
};

TEST_F(MakerPluginTest, LinkOpenerOpensTheUrlAndAnswersByMessageInALaterFrame) {
  JavaClass("com.quillmarsh.utility.UrlScheme")
      .CallStatic("open", {"twitter://post?message=hi%20there", "Receiver", "TweetResult"});
  // The URL is opened during the call itself; only the reply waits for a frame.
  EXPECT_EQ(engine::Application::openedUrls().back(), "twitter://post?message=hi%20there");
  EXPECT_TRUE(Take().empty());  // not during the call
  Step();
  EXPECT_EQ(Take(), (Lines{"TweetResult(-1)"}));
  EXPECT_EQ(MakerPlugin::log().Last("UrlScheme.open"),
            (std::vector<std::string>{"twitter://post?message=hi%20there", "Receiver", "TweetResult"}));
}

TEST_F(MakerPluginTest, InstallReferrerAnswersNeverAnswersOrThrowsAsTheProfileSays) {
  const JavaClass referrer("com.quillmarsh.installreferrer.InstallReferrer");
  device::Device::Edit().plugin.referrer = "utm_source=x,100,160";
  referrer.CallStatic("getReferrer", {"Receiver", "OnReceive"});
  Step();
  EXPECT_EQ(Take(), (Lines{"OnReceive(utm_source=x,100,160)"}));

  device::Device::Edit().plugin.referrerMode = "none";
  referrer.CallStatic("getReferrer", {"Receiver", "OnReceive"});
  // Several frames are stepped so that a late reply would show up too, not just one due in the
  // next frame.
  Step(5);
  EXPECT_TRUE(Take().empty());

  device::Device::Edit().plugin.referrerMode = "throw";
  // In this mode the failure reaches the caller at once, with no frame needed.
  EXPECT_THROW(referrer.CallStatic("getReferrer", {"Receiver", "OnReceive"}), device::JavaException);

  // A reply to an object that is gone by then is dropped with a warning.
  device::Device::Edit().plugin.referrerMode = "answer";
  referrer.CallStatic("getReferrer", {"Nobody", "OnReceive"});
  Step();
  EXPECT_EQ(log.Count(engine::LogType::Warning, "no object named \"Nobody\""), 1);
}

TEST_F(MakerPluginTest, AdObjectsReportEachStepToTheManagerWithTheirId) {
  const JavaObject ad("com.quillmarsh.ad.NendInterstitial");
  // The second argument is the ad's id. It comes back as the value of every message, which lets
  // one receiver tell several ads apart.
  ad.Call("load", {"Receiver", "id-1", false, true, 0.5f, 5.0f, "123_key"});
  // Start and result are separate messages, and both have arrived after two frames.
  Step(2);
  EXPECT_EQ(Take(), (Lines{"OnLoadStart(id-1)", "OnLoadSuccess(id-1)"}));
  ad.Call("show", {true, 0.5f, 5.0f});
  Step(2);
  EXPECT_EQ(Take(), (Lines{"OnShowStart(id-1)", "OnShowSuccess(id-1)"}));
  // The ad is found by its id, and the true result says that there was one to close.
  EXPECT_TRUE(MakerPlugin::CloseAdByUser("id-1"));
  Step(2);
  EXPECT_EQ(Take(), (Lines{"OnCloseStart(id-1)", "OnCloseSuccess(id-1)"}));

  // The setting is changed after the first ad has loaded, so it affects just the banner.
  device::Device::Edit().plugin.adLoad = "failure";
  const JavaObject banner("com.quillmarsh.ad.NendBanner");
  banner.Call("load", {"Receiver", "id-2", 0, 0, 100, 50, "7_k"});
  Step(3);
  EXPECT_EQ(Take(), (Lines{"OnLoadStart(id-2)", "OnLoadFailure(id-2)"}));
  // Both ads stay listed in order of creation, the failed one included, so the banner is at index
  // 1.
  ASSERT_EQ(MakerPlugin::ads().size(), 2u);
  EXPECT_EQ(MakerPlugin::ads()[1].className, "NendBanner");
  EXPECT_EQ(MakerPlugin::ads()[1].loadArgs.back(), device::JavaValue("7_k"));
  EXPECT_THROW(JavaObject("com.quillmarsh.ad.Unknown"), device::JavaException);
}

TEST_F(MakerPluginTest, DialogButtonsSendTheirMethodAndValueToTheirObject) {
  const JavaObject dialog("com.quillmarsh.utility.Dialog");
  // After icon, title and message come groups of four per button: text, receiver, method and
  // value. Button 0 is "はい" and sends "yes" to Positive, button 1 is blank, and button 2 starts at
  // the twelfth argument, "いいえ".
  dialog.Call("show", {17301543, "確認", "アプリを終了しますか？", "はい", "Receiver", "Positive", "yes", "", "", "",
                       "", "いいえ", "Receiver", "Negative", "", ""});
  ASSERT_EQ(MakerPlugin::dialogs().size(), 1u);
  EXPECT_EQ(MakerPlugin::dialogs()[0].icon, 17301543);
  EXPECT_EQ(MakerPlugin::dialogs()[0].buttons[2].text, "いいえ");
  EXPECT_FALSE(MakerPlugin::PressDialogButton(1));  // the neutral button has no receiver
  EXPECT_TRUE(MakerPlugin::PressDialogButton(0));
  Step();
  EXPECT_EQ(Take(), (Lines{"Positive(yes)"}));

  const JavaObject progress("com.quillmarsh.utility.ProgressDialog");
  progress.Call("show", {0, "", "loading"});
  EXPECT_TRUE(MakerPlugin::progressShowing());
  progress.Call("close");
  EXPECT_FALSE(MakerPlugin::progressShowing());

  // Each string packs one field for all items, split at the underscore. "Receiver_" gives
  // "Receiver" for item 0 and an empty target for item 1, so choosing item 1 reports false. The
  // last string leaves item 0 with an empty value, hence "Positive()".
  JavaClass("com.quillmarsh.utility.MenuActivity").CallStatic("Show", {"Quit_Help", "1_", "Receiver_", "Positive_", "_"});
  ASSERT_EQ(MakerPlugin::menus().size(), 1u);
  EXPECT_EQ(MakerPlugin::menus()[0].targets, (std::vector<std::string>{"Receiver", ""}));
  EXPECT_FALSE(MakerPlugin::ChooseMenuItem(1));
  EXPECT_TRUE(MakerPlugin::ChooseMenuItem(0));
  Step();
  EXPECT_EQ(Take(), (Lines{"Positive()"}));
}

TEST_F(MakerPluginTest, MainThreadQueueRunsLaterFramesInOrderAndTakesWorkFromOtherThreads) {
  Lines ran;
  // Posted first but due two frames ahead, so it must run after work that was posted later for the
  // next frame.
  device::MainThread::Post([&] { ran.push_back("second frame"); }, 2);
  device::MainThread::Post([&] { ran.push_back("next frame"); });
  // The inner task notes which thread it runs on: posting from the worker must hand the work over
  // to the main thread.
  device::MainThread::RunOnWorker([&] {
    EXPECT_FALSE(device::MainThread::IsMainThread());
    device::MainThread::Post(
        [&] { ran.push_back(device::MainThread::IsMainThread() ? "from worker, on main" : "wrong"); });
  });
  // Without this wait the worker might post after Step has run, and the order checked below would
  // depend on timing. It also keeps the captured references valid while the worker uses them.
  device::MainThread::WaitForWorker();
  // An exception in a posted task is logged and does not escape from Step; the queue still works
  // in the next frame.
  device::MainThread::Post([] { throw std::runtime_error("boom"); });
  Step();
  EXPECT_EQ(ran, (Lines{"next frame", "from worker, on main"}));
  EXPECT_EQ(log.Count(engine::LogType::Exception, "boom"), 1);
  Step();
  EXPECT_EQ(ran.back(), "second frame");
  // The delayed task has left the queue as well, so nothing that refers to the local list remains
  // after the test.
  EXPECT_EQ(device::MainThread::pending(), 0);
}

}  // namespace
