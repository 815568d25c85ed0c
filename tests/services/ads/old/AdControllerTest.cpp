// The older ad slots on the plug-in stand-in: arming and the armed caller's single finally, the
// show deadline, the plug-in's calls per network and type, the dialog slot's buttons, the
// screen rectangle, the extra values' joining, and the instant networks' bounded reloading.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "device/JavaBridge.h"
#include "device/plugin/MakerPlugin.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/physics/Camera.h"
#include "services/ads/old/AdController.h"
#include "services/ads/old/AdManager.h"
#include "tests/support/EngineTest.h"
#include "toolkit/Debug.h"

namespace {

using device::plugin::MakerPlugin;
using Quill::AdSetting;
using Quill::Android::Ad::AdController;
using Quill::Android::Ad::AdManager;
using Row = Quill::AdTable::Status;
using Lines = std::vector<std::string>;
using AdType = AdController::AdType;

// The referrer's escaped %3D has to come out of the opened URL unchanged, so the dialog test
// compares the whole string.
constexpr const char* kLink = "market://details?id=com.quillmarsh.burrowbell&referrer=utm_source%3D1";

class AdControllerTest : public testsupport::EngineTest {
 protected:
  // The platform is set before any manager or slot exists, so each one is created as on Android.
  AdControllerTest() { engine::Application::SetPlatform(engine::RuntimePlatform::Android); }

  // The stored table in force through a manager that does not fetch (no request manager).
  AdManager* WakeWith(std::vector<std::optional<Row>> rows) {
    Quill::AdTable table;
    table.list = std::move(rows);
    AdManager::SetOldAdTable(&table);
    auto* manager = engine::GameObject::Create("AdManager")->AddComponent<AdManager>();
    manager->adInfomation.adMob.interstitial.adUnitId = "ca-app-pub-1/2";
    // The ids are filled in before any slot loads and come back as the last argument of the load
    // calls. This pair arrives joined, number first, as "485_nend-key".
    manager->adInfomation.nend.dialog = {"nend-key", 485};
    manager->adInfomation.mediation.banner.adUnitId = "med-banner";
    return manager;
  }
  // Puts 100 on a single network's state, which makes the draw certain. Only 1, 2, 4 and 5 are
  // mapped; another number adds no weight to the row.
  static Row On(AdSetting setting, int network) {
    Row row(static_cast<int32_t>(setting), 1, 0, 0, 0, 0, 0, "", "", "", "", "");
    if (network == 1) row.state01 = 100;
    if (network == 2) row.state02 = 100;
    if (network == 4) row.state04 = 100;
    if (network == 5) row.state05 = 100;
    return row;
  }
  // Leaves the slot's own load and show flags alone. The Play overloads without those two
  // arguments go by the flags, so a test that wants a load there must set them first.
  static AdController* Slot(AdSetting setting, AdType type) {
    auto* slot = engine::GameObject::Create("Slot")->AddComponent<AdController>();
    slot->adSetting = setting;
    slot->adType = type;
    return slot;
  }
  // Callbacks that write down what they heard.
  struct Heard {
    // Lines stand in the order the callbacks ran. Each callback holds a pointer to this object, so
    // it must outlive any answer a slot may still give.
    Lines lines;
    AdController::Result Note(std::string what) {
      return [this, what](bool v) { lines.push_back(what + (v ? " true" : " false")); };
    }
  };
};

TEST_F(AdControllerTest, TheArmedCallerHearsFinallyOnceAndANoRowLoadFailsTwice) {
  WakeWith({On(AdSetting::ResultInterstitical, 1)});
  // The table has a row for ResultInterstitical only, so this slot's setting finds none and no
  // network can be chosen.
  AdController* slot = Slot(AdSetting::CageCatInterstitialIcon, AdType::Interstitial);
  Heard heard;
  slot->Play(true, false, heard.Note("judge"), heard.Note("load"), heard.Note("show"), heard.Note("close"),
             heard.Note("finally"));
  // All four answers arrive inside Play, before any frame is stepped. The failed judgement already
  // uses up finally, so the two failed loads after it report only to the load callback.
  EXPECT_EQ(heard.lines, (Lines{"judge false", "finally false", "load false", "load false"}));
  EXPECT_EQ(slot->adCompany, -1);
  EXPECT_EQ(slot->SelectedCompany(), AdController::Company::None);
  // The armed show callback still waits; the deadline (the earliest date) answers it at the end
  // of the frame, and finally has already been given.
  Step(3);
  EXPECT_EQ(heard.lines.size(), 5u);
  EXPECT_EQ(heard.lines.back(), "show false");
}

TEST_F(AdControllerTest, TheShowDeadlineStartsAtTheEarliestDateUnlessAShowSetsALaterOne) {
  WakeWith({On(AdSetting::ResultInterstitical, 1)});
  AdController* early = Slot(AdSetting::ResultInterstitical, AdType::Interstitial);
  Heard heard;
  early->Play(heard.Note("finally"));  // load off: nothing loads, the deadline has long passed
  Step(1);
  EXPECT_EQ(heard.lines, Lines{"finally false"});

  // A show after arming drops the armed show callback: the close report answers instead.
  AdController* shown = Slot(AdSetting::ResultInterstitical, AdType::Interstitial);
  Heard later;
  shown->Play(true, false, nullptr, nullptr, nullptr, later.Note("close"), later.Note("finally"));
  // Show moves the deadline to a later time, which is why the three frames after the load pass in
  // silence. Without it the deadline would already have expired, as for the slot above.
  shown->Show();
  ASSERT_TRUE(StepUntil([&] { return shown->IsLoaded; }));
  Step(3);
  EXPECT_TRUE(later.lines.empty());
  // The report is addressed by the slot's id. The caller may hear it some frames later, so the
  // test steps until a line appears.
  EXPECT_TRUE(MakerPlugin::CloseAdByUser(shown->Id()));
  ASSERT_TRUE(StepUntil([&] { return !later.lines.empty(); }));
  EXPECT_EQ(later.lines, (Lines{"close true", "finally true"}));
}

TEST_F(AdControllerTest, AnInterstitialAskedToShowLoadsWithTheShowRequestAndIsNotShownAgain) {
  WakeWith({On(AdSetting::ResultInterstitical, 1)});
  AdController* slot = Slot(AdSetting::ResultInterstitical, AdType::Interstitial);
  Heard heard;
  slot->Play(true, true, heard.Note("judge"), heard.Note("load"), heard.Note("show"), nullptr, nullptr);
  // Kept now because Close takes the slot out of the manager's lookup, and the last check needs
  // the id the slot had while it was loaded.
  const std::string id = slot->Id();
  EXPECT_EQ(slot->SelectedCompany(), AdController::Company::AdMob);
  // The first two arguments name the object and the slot that the plug-in's reports go back to;
  // the last is the unit id set in WakeWith.
  EXPECT_EQ(MakerPlugin::log().Last("AdMobInterstitial.load"),
            (Lines{"AdManager", id, "true", "true", "0.5", "5", "ca-app-pub-1/2"}));
  ASSERT_TRUE(StepUntil([&] { return slot->IsLoaded; }));
  EXPECT_EQ(AdManager::GetAdController(id), slot);
  // A few frames more, so that a separate show sent after the load would turn up in the log.
  Step(4);
  EXPECT_EQ(MakerPlugin::log().Count("AdMobInterstitial.show"), 0);
  EXPECT_EQ(heard.lines.front(), "judge true");
  // Only the judgement's place at the front is fixed; the load's answer may stand anywhere after
  // it.
  EXPECT_NE(std::find(heard.lines.begin(), heard.lines.end(), "load true"), heard.lines.end());

  // Closing sends "close" and leaves the slot idle; a later report for the old id finds nobody.
  slot->Close();
  EXPECT_EQ(MakerPlugin::log().Count("AdMobInterstitial.close"), 1);
  EXPECT_FALSE(slot->IsLoaded);
  EXPECT_EQ(AdManager::GetAdController(id), nullptr);
}

TEST_F(AdControllerTest, ADialogSlotShowsTheRowsNeutralTextAndItsButtonsActThroughTheSlot) {
  Row row = On(AdSetting::TitleExitDialog, 2);
  // On this row string01 is the link the neutral button opens and string02 is that button's label,
  // which replaces the empty one given to the dialog below.
  row.string01 = kLink;
  row.string02 = "ハムスター新作";
  WakeWith({row});
  AdController* slot = Slot(AdSetting::TitleExitDialog, AdType::Dialog);
  slot->keyCode = engine::KeyCode::Escape;
  slot->openUrl = true;
  slot->applicationQuit = true;
  using Button = AdController::AlertDialog::Button;
  auto dialog = std::make_shared<AdController::AlertDialog>();
  dialog->title = "終了";
  dialog->positiveButton = Button("はい", slot->gameObject(), "Positive", "");
  dialog->neutralButton = Button("", slot->gameObject(), "Neutral", "");
  dialog->negativeButton = Button("いいえ", nullptr, "", "");
  slot->alertDialogJapanese = dialog;

  // Before the server's table answered, the house dialog serves: it sends no "load".
  slot->Play(true, false, nullptr, nullptr, nullptr, nullptr, nullptr);
  EXPECT_EQ(slot->SelectedCompany(), AdController::Company::Quillmarsh);
  EXPECT_EQ(MakerPlugin::log().Count("AdDialogNormal.load"), 0);
  // Queued keys take effect in the next frame, so the press needs a Step before the dialog can
  // show. The release is queued afterwards so that Escape does not stay held.
  engine::Input::QueueKeyDown(engine::KeyCode::Escape);
  Step(1);
  engine::Input::QueueKeyUp(engine::KeyCode::Escape);
  // After the title and an empty string come three groups of four, for the positive, neutral and
  // negative buttons: label, object name, method, parameter. The negative button has no object, so
  // the rest of its group is empty.
  EXPECT_EQ(MakerPlugin::log().Last("AdDialogNormal.show"),
            (Lines{"17301543", "終了", "", "はい", "Slot", "Positive", "", "ハムスター新作", "Slot", "Neutral", "",
                   "いいえ", "", "", ""}));

  // Button 1 is the neutral one. With openUrl set, its press comes back through the slot and opens
  // the row's string01.
  ASSERT_TRUE(MakerPlugin::PressDialogButton(1));
  Step(2);
  ASSERT_FALSE(engine::Application::openedUrls().empty());
  EXPECT_EQ(engine::Application::openedUrls().back(), kLink);

  // Once the server's table is in force the drawn network's dialog loads with its ids.
  AdManager::IsConnect = true;
  // Loading again chooses anew: the same row that gave the house dialog before now gives Nend,
  // because its whole weight is on network 2.
  slot->Load();
  EXPECT_EQ(slot->SelectedCompany(), AdController::Company::Nend);
  EXPECT_EQ(MakerPlugin::log().Last("NendDialog.load"), (Lines{"AdManager", slot->Id(), "485_nend-key"}));

  // Button 0 is the positive one; with applicationQuit set on the slot, it asks the world to quit.
  ASSERT_TRUE(MakerPlugin::PressDialogButton(0));
  Step(2);
  EXPECT_TRUE(engine::World::Current().quitRequested());
}

TEST_F(AdControllerTest, TheScreenRectangleComesFromTheTargetThroughTheCamera) {
  WakeWith({On(AdSetting::Mediation, 1)});
  // Without a target and a camera there is nothing to measure, so the rectangle is sent as four
  // zeros.
  AdController* bare = Slot(AdSetting::Mediation, AdType::Banner);
  bare->Play(true, false, nullptr, nullptr, nullptr, nullptr, nullptr);
  EXPECT_EQ(MakerPlugin::log().Last("MediationBunnerManager.load"),
            (Lines{"AdManager", bare->Id(), "0", "0", "0", "0", "med-banner"}));

  engine::GameObject* eye = engine::GameObject::Create("Camera");
  eye->transform().SetLocalPosition({0, 0, -10});
  auto* camera = eye->AddComponent<engine::Camera>();
  camera->orthographicSize = 960;  // one unit a pixel on the 1080 × 1920 screen
  engine::GameObject* spot = engine::GameObject::Create("BannerSpot");
  spot->transform().SetLocalScale({100, 50, 1});
  AdController* placed = Slot(AdSetting::Mediation, AdType::Banner);
  placed->target = spot;
  placed->camera = camera;
  placed->load = true;
  placed->show = true;
  placed->Play();
  // The target sits at the screen's centre, (540, 960), and is 100 by 50 pixels. Half of each size
  // to either side gives x from 490 to 590 and y from 935 to 985, sent as left, lower y, right,
  // higher y.
  EXPECT_EQ(MakerPlugin::log().Last("MediationBunnerManager.load"),
            (Lines{"AdManager", placed->Id(), "490", "935", "590", "985", "med-banner"}));
  // A banner shows itself once its load succeeds.
  ASSERT_TRUE(StepUntil([&] { return MakerPlugin::log().Count("MediationBunnerManager.show") == 1; }));
  // This show call carries no arguments, not even the slot's id. The first banner was played with
  // show off, so the single call counted belongs to the placed one.
  EXPECT_EQ(MakerPlugin::log().Last("MediationBunnerManager.show"), Lines{});
}

TEST_F(AdControllerTest, TheExtraValuesJoinWithOneSeparatorBetweenThem) {
  using Extra = std::vector<std::optional<std::string>>;
  struct Case {
    Extra values;
    // A leading empty string leaves no separator behind, so "", "m", "s" gives "m_s". A leading
    // null does leave one, so null, "x" gives "_x". An empty list gives an empty string.
    const char* joined;
  } cases[] = {{{"123", "key"}, "123_key"}, {{"", "m", "s"}, "m_s"}, {{std::nullopt, "x"}, "_x"}, {{}, ""}};
  for (const Case& c : cases) {
    EXPECT_EQ(Quill::Android::Ad::AdAndroidJavaObject::JoinExtra(c.values), c.joined) << c.joined;
  }
}

TEST_F(AdControllerTest, SlotStepsThatAreSwitchedOffOrDoNotApplyDoNothing) {
  WakeWith({On(AdSetting::ResultInterstitical, 1)});
  AdController* slot = Slot(AdSetting::ResultInterstitical, AdType::Interstitial);
  slot->load = true;
  // With tapFlag off a click does not load, even though load is on. The Escape press that follows
  // does nothing either on this interstitial slot, which has not been played.
  slot->tapFlag = false;
  slot->OnClick();
  slot->keyCode = engine::KeyCode::Escape;
  engine::Input::QueueKeyDown(engine::KeyCode::Escape);
  Step(1);
  EXPECT_TRUE(MakerPlugin::ads().empty());

  // The selected company is read from the ad object the slot holds, not from the table: the row
  // here is AdMob's, yet the slot answers iMobile.
  slot->adAndroidJavaObject = std::make_shared<AdController::iMobile>(AdType::Interstitial, nullptr);
  EXPECT_EQ(slot->SelectedCompany(), AdController::Company::iMobile);
  EXPECT_EQ(static_cast<int>(slot->SelectedCompany()), 10);
}

TEST_F(AdControllerTest, AMissingJavaClassAnswersTheArmedCallerFalseAndKeepsTheObject) {
  engine::Application::SetDevelopmentBuild(true);
  Debug::Reset();
  WakeWith({On(AdSetting::ResultInterstitical, 1)});
  // The lookup has to come before the removal. In the other order, the first lookup would bring in
  // the device's classes afterwards and the class would be found after all.
  device::JavaBridge::Find("com.quillmarsh.ad.AdMobInterstitial");  // the device's classes are in
  device::JavaBridge::Unregister("com.quillmarsh.ad.AdMobInterstitial");
  AdController* slot = Slot(AdSetting::ResultInterstitical, AdType::Interstitial);
  Heard heard;
  slot->Play(true, false, nullptr, nullptr, nullptr, nullptr, heard.Note("finally"));
  // The failure is answered inside Play, without waiting for a frame or the deadline. The object
  // made for AdMob stays in the slot, so the company is still reported.
  EXPECT_EQ(heard.lines, Lines{"finally false"});
  EXPECT_EQ(slot->SelectedCompany(), AdController::Company::AdMob);
  EXPECT_EQ(log.Count(engine::LogType::Warning,
                      "Quill.Android.Ad.AdController.AdAndroidJavaObject.AJO : "
                      "\"com.quillmarsh.ad.AdMobInterstitial\" not exist."),
            1);
}

TEST_F(AdControllerTest, AnInstantNetworkThatLoadsAgainAfterEachCloseStopsAfterThreeInARow) {
  WakeWith({On(AdSetting::ReferrerInterstitical, 5)});  // AppliPromotion: shown and closed inside the load
  AdController* slot = Slot(AdSetting::ReferrerInterstitical, AdType::Interstitial);
  // Makes the slot load again after each close. As this network closes inside its load, the
  // reloads nest within the one Play call, and only the limit of three in a row lets it return.
  slot->showLaterLoad = true;
  Heard heard;
  slot->Play(true, true, nullptr, nullptr, heard.Note("show"), heard.Note("close"), nullptr);
  // The load's own show drops the armed show callback; each close answers.
  EXPECT_EQ(heard.lines, (Lines{"close true", "close true", "close true"}));
  EXPECT_EQ(log.Count(engine::LogType::Warning, "closed 3 shows in a row"), 1);
  EXPECT_EQ(slot->SelectedCompany(), AdController::Company::AppliPromotion);
  EXPECT_TRUE(MakerPlugin::ads().empty());  // no ad class of the plug-in was made
}

}  // namespace
