// Sharing to the two messaging apps through the link opener of the plug-in stand-in.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "device/DeviceProfile.h"
#include "device/JavaBridge.h"
#include "device/plugin/MakerPlugin.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "tests/support/EngineTest.h"
#include "toolkit/android/UrlScheme.h"
#include "toolkit/android/share/LineManager.h"
#include "toolkit/android/share/LineSendMessageButton.h"
#include "toolkit/android/share/TweetButton.h"
#include "toolkit/android/share/TwitterManager.h"

namespace {

using device::plugin::MakerPlugin;
using Quill::Android::LineManager;
using Quill::Android::TwitterManager;
using Lines = std::vector<std::string>;

// Shared by all the receivers of a test, so it shows what arrived and in which order, but not
// which object was answered. The fixture constructor empties it, because a global would otherwise
// carry lines from one test into the next.
Lines shareHeard;

class ShareReceiver : public engine::Component {
 public:
  void Shared(const std::string& result) { shareHeard.push_back("Shared(" + result + ")"); }
  // Ties the text "Shared" to the member function, since the tests name the callback by string.
  // The table is built once, on the first call, and is chained to the base table so that inherited
  // messages stay reachable.
  const engine::MessageTable& Messages() const override {
    static const engine::MessageTable table({{"Shared", &ShareReceiver::Shared}}, Component::Messages());
    return table;
  }
};

class ShareLinks : public testsupport::EngineTest {
 protected:
  // Runs before each test body, as a new fixture is built for each test.
  ShareLinks() {
    shareHeard.clear();
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
  }
  // A test that expects a link to open calls this first; without the component both managers only
  // log that it is missing.
  static void PlaceLinkOpener() { engine::GameObject::Create("Android")->AddComponent<Quill::Android::UrlScheme>(); }
  // The count adds up over a whole test and is not reset by reading it, so the expectations below
  // grow from 0 to 1 to 2.
  static int AppNameChecks() {
    return device::JavaBridge::Count("com.quillmarsh.utility.UserData", "isExistApplicationFromApplicationName");
  }
  // Builds a tappable object in an order that matters: it is switched off before the button is
  // added, so the button wakes only after its fields are set. The receiver sits on the same
  // object, which lets a button without a target of its own be answered there.
  template <class T>
  static T* Button(const std::string& name, const std::function<void(T&)>& settings) {
    engine::GameObject* object = engine::GameObject::Create(name);
    object->SetActive(false);
    T* button = object->AddComponent<T>();
    object->AddComponent<ShareReceiver>();
    settings(*button);
    object->SetActive(true);
    return button;
  }
};

TEST_F(ShareLinks, AnAppIsFoundByItsPackageFirstAndByItsNameOnlyWhenThatFails) {
  // A reference into the device profile, so each assignment below changes what the managers find.
  auto& apps = device::Device::Edit().installedApps;
  apps = {{"jp.naver.line.android", "line"}};
  EXPECT_TRUE(LineManager::IsExistApplication());
  EXPECT_EQ(AppNameChecks(), 0);

  // The package is not the one asked for but the name matches, so the answer is still true, at the
  // price of one lookup by name.
  apps = {{"com.example.twitter.lite", "twitter"}};
  EXPECT_TRUE(TwitterManager::IsExistApplication());
  EXPECT_EQ(AppNameChecks(), 1);
  // Neither the package nor the name fits, so the lookup by name runs once more before the answer
  // is false.
  EXPECT_FALSE(LineManager::IsExistApplication());
  EXPECT_EQ(AppNameChecks(), 2);

  apps.clear();
  EXPECT_FALSE(TwitterManager::IsExistApplication());
}

TEST_F(ShareLinks, TheShareTextFollowsThePrefixEscapedAndTheResultComesBack) {
  PlaceLinkOpener();
  engine::GameObject* receiver = engine::GameObject::Create("Receiver");
  receiver->AddComponent<ShareReceiver>();
  LineManager::SendMessage("ハムスター #3 を育てています", receiver, "Shared");
  TwitterManager::Tweet("score 120 #hamster", receiver, "Shared");
  const Lines opened = engine::Application::openedUrls();
  ASSERT_EQ(opened.size(), 2u);
  // Each UTF-8 byte outside the plain characters becomes a percent code: "ハ" is the three bytes E3
  // 83 8F, a space is %20 and "#" is %23. A bare "#" would start the fragment of the link and cut
  // the text off.
  EXPECT_EQ(opened[0],
            "line://msg/text/%E3%83%8F%E3%83%A0%E3%82%B9%E3%82%BF%E3%83%BC%20%233%20%E3%82%92%E8%82%B2%E3%81%A6%E3%81%A6"
            "%E3%81%84%E3%81%BE%E3%81%99");
  EXPECT_EQ(opened[1], "twitter://post?message=score%20120%20%23hamster");
  // The opener passes on the link, the receiver's name and the method name, so the answer finds
  // its way back by object name.
  EXPECT_EQ(MakerPlugin::log().Last("UrlScheme.open"), (Lines{opened[1], "Receiver", "Shared"}));
  Step();
  // Both answers are compared with the same constant, so a LINE share must report success with the
  // same text as a tweet.
  EXPECT_EQ(shareHeard, (Lines{std::string("Shared(") + TwitterManager::TweetResult::Success + ")",
                               std::string("Shared(") + TwitterManager::TweetResult::Success + ")"}));
}

TEST_F(ShareLinks, WithoutALinkOpenerInTheSceneNothingIsOpened) {
  LineManager::SendMessage("x", nullptr, "");
  TwitterManager::Tweet("x", nullptr, "");
  EXPECT_TRUE(MakerPlugin::log().calls().empty());
  EXPECT_TRUE(engine::Application::openedUrls().empty());
  // One line for each manager, which shows that both calls got as far as looking for the opener.
  EXPECT_EQ(log.Count(engine::LogType::Log, "UrlScheme is not exist."), 2);
}

TEST_F(ShareLinks, TheButtonsShareTheirTextWhenTappedAndAnswerToThemselvesByDefault) {
  PlaceLinkOpener();
  // No target is set here, so this button shows the default, while the tweet button below names
  // another object.
  auto* line = Button<Quill::Android::LineSendMessageButton>("LineButton", [](auto& b) {
    b.text = "招待コード ABC";
    b.method = "Shared";
  });
  engine::GameObject* elsewhere = engine::GameObject::Create("Elsewhere");
  elsewhere->AddComponent<ShareReceiver>();
  Button<Quill::Android::TweetButton>("TweetButton", [&](auto& b) {
    b.text = "tweet";
    b.target = elsewhere;
    b.method = "Shared";
  });
  // The default is filled in by the time Button returns, before any tap.
  EXPECT_EQ(line->target.get(), line->gameObject());

  device::Device::Edit().installedApps.clear();  // the buttons themselves do not check
  engine::GameObject::Find("LineButton")->SendMessage("OnClick");
  engine::GameObject::Find("TweetButton")->SendMessage("OnClick");
  EXPECT_EQ(
      engine::Application::openedUrls(),
      (Lines{"line://msg/text/%E6%8B%9B%E5%BE%85%E3%82%B3%E3%83%BC%E3%83%89%20ABC", "twitter://post?message=tweet"}));
  Lines targets;
  // Argument 1 is the name of the object to answer, so this collects the receivers in the order of
  // the taps.
  for (const auto& call : MakerPlugin::log().calls()) {
    if (call.name == "UrlScheme.open") targets.push_back(call.args[1]);
  }
  EXPECT_EQ(targets, (Lines{"LineButton", "Elsewhere"}));
  Step();
  EXPECT_EQ(shareHeard.size(), 2u);
}

TEST_F(ShareLinks, TheDeviceIdFallsBackToTheMacAddress) {
  device::Device::Edit().deviceId = "QM-1234";
  // The two halves ask different manager classes, so the id is reached through both of them.
  EXPECT_EQ(LineManager::DeviceId(), "QM-1234");
  device::Device::Edit().deviceId = "";
  device::Device::Edit().macAddress = "02:00:00:00:00:01";
  EXPECT_EQ(TwitterManager::DeviceId(), "02:00:00:00:00:01");
}

}  // namespace
