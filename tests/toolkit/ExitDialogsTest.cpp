// The bridge plug-in layer on the plug-in stand-in: the command manager, the app-exit dialog,
// the general dialog with its open and close requests, and the exit confirmation on the Menu key.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "device/DeviceProfile.h"
#include "device/JavaBridge.h"
#include "device/plugin/MakerPlugin.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "tests/support/EngineTest.h"
#include "toolkit/android/ApplicationQuit.h"
#include "toolkit/android/bridgeplugin/AndroidCommandManager.h"
#include "toolkit/android/bridgeplugin/AndroidManager.h"
#include "toolkit/android/bridgeplugin/AndroidMenuButton.h"
#include "toolkit/android/bridgeplugin/AppExitDialog.h"
#include "toolkit/android/bridgeplugin/DialogManager.h"
#include "toolkit/android/bridgeplugin/SimpleDialog.h"

namespace {

using device::plugin::MakerPlugin;
using Quillmarsh::Android::AndroidCommandManager;
using Quillmarsh::Android::Dialog::DialogManager;
using Quillmarsh::Android::Dialog::SimpleDialog;
using Lines = std::vector<std::string>;

class ExitDialogs : public testsupport::EngineTest {
 protected:
  ExitDialogs() { engine::Application::SetPlatform(engine::RuntimePlatform::Android); }

  // A component whose scene settings are set before it wakes.
  template <class T>
  static T* Placed(const std::string& name, const std::function<void(T&)>& settings = nullptr) {
    engine::GameObject* object = engine::GameObject::Create(name);
    // The object is switched off first so that adding the component does not wake it yet. Settings
    // written between here and SetActive(true) are therefore in place at waking; set after Placed
    // returns, they would come too late for work done at that moment.
    object->SetActive(false);
    T* component = object->AddComponent<T>();
    if (settings) settings(*component);
    object->SetActive(true);
    return component;
  }
  // The total runs from the start of the log, so a later check expects the earlier openings to be
  // counted too.
  static int Opened() { return MakerPlugin::log().Count("DialogManager.openDialog"); }
};

TEST_F(ExitDialogs, LifecycleCommandsGoToThePlugInOnlyWithACommandManagerInTheScene) {
  AndroidCommandManager::Exit();
  EXPECT_TRUE(MakerPlugin::log().calls().empty());
  EXPECT_EQ(log.Count(engine::LogType::Log, "AndroidCommandManagerは存在しません。"), 1);

  Placed<AndroidCommandManager>("Commands");
  // The commands are static and find the placed manager themselves. SendOnDestroy reaches the
  // plug-in under the name OnDestroy, and the other three keep theirs.
  AndroidCommandManager::SendOnDestroy();
  AndroidCommandManager::Exit();
  AndroidCommandManager::KillProcess();
  AndroidCommandManager::OnPause();
  Lines sent;
  // Comparing the full list of names, in order, also catches a call that the manager might send
  // unasked while waking.
  for (const auto& call : MakerPlugin::log().calls()) sent.push_back(call.name);
  EXPECT_EQ(sent, (Lines{"AndroidCommandManager.OnDestroy", "AndroidCommandManager.Exit",
                         "AndroidCommandManager.KillProcess", "AndroidCommandManager.OnPause"}));
}

TEST_F(ExitDialogs, WithoutThePlugInClassEveryCommandIsLoggedAndSkipped) {
  device::Device::Edit().plugin.installed = false;
  device::JavaBridge::Reset();
  // A manager is in the scene here, so the line expected below is about the absent plug-in class
  // and not about an absent manager.
  Placed<AndroidCommandManager>("Commands");
  AndroidCommandManager::Exit();
  AndroidCommandManager::Exit();
  // Two calls give two lines: the first failure does not silence later ones.
  EXPECT_EQ(log.Count(engine::LogType::Log, "com.quillmarsh.bridgeplugin.AndroidCommandManagerは存在しません。"), 2);
}

TEST_F(ExitDialogs, TheAppExitDialogRegistersItsIdOnceAndOpensWithItsEightTexts) {
  auto* dialog = Placed<Quillmarsh::Android::AppExitDialog>("ExitDialog", [](auto& d) { d.id = "exit-1"; });
  // No frame has run yet, so registration must happen while Placed activates the object. That is
  // why the id has to be set in the settings function.
  EXPECT_EQ(MakerPlugin::log().Count("AppExitDialog.Create"), 1);
  EXPECT_EQ(MakerPlugin::log().Last("AppExitDialog.Create"), (Lines{"exit-1"}));
  EXPECT_TRUE(dialog->isCreate);

  dialog->Open("はい", "Title", "OnQuit", "p", "新作", "いいえ", "market://details?id=x");
  // The registered id goes first, followed by the seven arguments of Open in their own order.
  EXPECT_EQ(MakerPlugin::log().Last("AppExitDialog.Open"),
            (Lines{"exit-1", "はい", "Title", "OnQuit", "p", "新作", "いいえ", "market://details?id=x"}));
  Step(3);
  EXPECT_EQ(MakerPlugin::log().Count("AppExitDialog.Create"), 1);
}

TEST_F(ExitDialogs, AnOpenRequestOpensOnceUntilItIsSetAgain) {
  Placed<DialogManager>("Dialogs");
  engine::GameObject* receiver = engine::GameObject::Create("Receiver");
  auto* dialog = Placed<SimpleDialog>("Notice", [&](SimpleDialog& d) {
    d.open = true;
    d.title = "お知らせ";
    d.text = "本文";
    d.positiveText = "OK";
    d.positiveGameObject = receiver;
    d.positiveMethod = "OnOk";
    d.negativeText = "閉じる";
    d.parameter = "notice-7";
  });
  Step(3);
  // Setting the open field is the request itself. Three frames give one opening, so the request is
  // used up when it is served.
  EXPECT_EQ(Opened(), 1);
  // Thirteen texts are sent. The receiver travels as its object's name, at position 3, with its
  // method at 4; the closing text stands at 8 and the parameter comes last. Settings left alone,
  // at 5 to 7 and at 9 and 10, go out as empty texts.
  EXPECT_EQ(MakerPlugin::log().Last("DialogManager.openDialog"),
            (Lines{"お知らせ", "本文", "OK", "Receiver", "OnOk", "", "", "", "閉じる", "", "", "17301543", "notice-7"}));
  dialog->open = true;
  Step();
  EXPECT_EQ(Opened(), 2);
  Step(3);
  EXPECT_EQ(Opened(), 2);
}

TEST_F(ExitDialogs, WithoutADialogManagerTheRequestIsLoggedAndNothingIsSent) {
  const char* line = "Quillmarsh.Android.Dialog.DialogManager.Instanceが生成されていません。";
  auto* dialog = Placed<SimpleDialog>("Notice", [](SimpleDialog& d) { d.open = true; });
  dialog->Close();
  dialog->CloseAll();
  // One line each for the open request, Close and CloseAll. No frame is stepped, so the request
  // has to be handled during activation.
  EXPECT_EQ(log.Count(engine::LogType::Log, line), 3);
  EXPECT_TRUE(MakerPlugin::log().calls().empty());
}

TEST_F(ExitDialogs, AutoCloseClosesEveryDialogAtTheFirstDisablingOnly) {
  Placed<DialogManager>("Dialogs");
  auto* dialog = Placed<SimpleDialog>("Notice", [](SimpleDialog& d) { d.autoClose = true; });
  dialog->gameObject()->SetActive(false);
  EXPECT_EQ(MakerPlugin::log().Count("DialogManager.closeAllDialog"), 1);
  // Clearing the flag is what keeps the second disabling below silent; it has to be set again for
  // another automatic close.
  EXPECT_FALSE(dialog->autoClose);
  dialog->gameObject()->SetActive(true);
  dialog->gameObject()->SetActive(false);
  EXPECT_EQ(MakerPlugin::log().Count("DialogManager.closeAllDialog"), 1);

  auto* destroyed = Placed<SimpleDialog>("Other", [](SimpleDialog& d) { d.autoClose = true; });
  // Destroying an active dialog also counts as disabling it. This dialog carries its own flag, so
  // the total rises from 1 to 2 once the frame has run.
  engine::GameObject::Destroy(destroyed->gameObject());
  Step();
  EXPECT_EQ(MakerPlugin::log().Count("DialogManager.closeAllDialog"), 2);
  // The first dialog's object is still inactive here, yet a direct Close is sent, as closeDialog
  // and not as closeAllDialog.
  dialog->Close();
  EXPECT_EQ(MakerPlugin::log().Count("DialogManager.closeDialog"), 1);
}

// Adds a dialog manager and the menu component to the scene. The component names its own object as
// receiver of both answers, so a pressed button leads back to it, and a quit only raises a counter
// instead of ending the test process.
class MenuKeyExit : public ExitDialogs {
 protected:
  MenuKeyExit() {
    Placed<DialogManager>("Dialogs");
    menu = Placed<Quillmarsh::Android::AndroidMenuButton>("ExitMenu", [](auto& m) {
      m.positiveGameObject = m.gameObject();
      m.positiveMethod = "Positive";
      m.negativeGameObject = m.gameObject();
      m.negativeMethod = "Negative";
    });
    toolkit::ApplicationQuit::SetHandler([this] { ++quits; });
  }
  // Holds the Menu key for that many seconds of frames.
  void HoldMenu(float seconds) {
    engine::Input::QueueKeyDown(engine::KeyCode::Menu);
    // Frames are counted at 60 per second: 3.5 seconds make 210 steps. The extra step after the
    // release lets it be taken in before another hold starts.
    Step(static_cast<int>(seconds * 60));
    engine::Input::QueueKeyUp(engine::KeyCode::Menu);
    Step();
  }
  Quillmarsh::Android::AndroidMenuButton* menu = nullptr;
  int quits = 0;
};

TEST_F(MenuKeyExit, HoldingTheMenuKeyAsksAboutOncePerSecondInTheDevicesLanguage) {
  HoldMenu(3.5f);
  EXPECT_EQ(Opened(), 3);
  const Lines japanese = MakerPlugin::log().Last("DialogManager.openDialog");
  // The positions are those of the openDialog argument list: 0 title, 2 positive text, 3 receiver,
  // 4 method, 8 negative text.
  EXPECT_EQ(japanese[0], "終了しますか？");
  EXPECT_EQ(japanese[2], "はい");
  EXPECT_EQ(japanese[3], "ExitMenu");
  EXPECT_EQ(japanese[4], "Positive");
  EXPECT_EQ(japanese[8], "いいえ");

  // The country changes while the menu component is already awake, so the language must be chosen
  // when the dialog opens. A hold of 1.2 seconds is long enough for one more question.
  device::Device::Edit().countryCode = "US";
  HoldMenu(1.2f);
  const Lines english = MakerPlugin::log().Last("DialogManager.openDialog");
  EXPECT_EQ(english[0], "Exit the app?");
  EXPECT_EQ(english[2], "Yes");
  EXPECT_EQ(english[8], "No");

  // Button 2 carries the negative answer and must leave the counter alone; button 0 carries the
  // positive one and quits once. Each press is followed by a frame before the counter is read.
  MakerPlugin::PressDialogButton(2);
  Step();
  EXPECT_EQ(quits, 0);
  MakerPlugin::PressDialogButton(0);
  Step();
  EXPECT_EQ(quits, 1);
}

TEST_F(MenuKeyExit, OnOtherPlatformsTheMenuKeyNeverAsks) {
  // The components woke under Android, so a platform check made only at waking would still let
  // this hold open dialogs.
  engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
  HoldMenu(3.5f);
  EXPECT_EQ(Opened(), 0);
}

TEST_F(MenuKeyExit, TheManagerKeepsTheScreenAwakeFromItsFirstFrame) {
  Placed<Quillmarsh::Android::AndroidManager>("AndroidManager");
  Step();
  EXPECT_EQ(engine::Screen::sleepTimeout(), -1);
  EXPECT_STREQ(Quillmarsh::Android::AndroidManager::PluginPackage, "com.quillmarsh.bridgeplugin");
}

}  // namespace
