// The title screen played through the whole game by touch and keys: applying for the deletion of
// the account from the transfer window, a pending deletion shown instead of the game, the quit
// button's and the back key's quit confirmations and the Menu key's exit confirmation.

#include <gtest/gtest.h>

#include <string>

#include "device/plugin/MakerPlugin.h"
#include "engine/Input.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "playerdata/SaveData.h"
#include "shell/LocalizedText.h"
#include "shell/MessageWindow.h"
#include "shell/TitleManager.h"
#include "tests/support/GameRun.h"
#include "tween/Tween.h"
#include "ui/Label.h"

namespace {

constexpr const char* kRoot = "Title UI Root/";

class TitleGameRun : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(game.Start());
    ASSERT_TRUE(game.RunUntilScene("Title"));
    ASSERT_TRUE(game.RunUntilSceneSettled());
    ASSERT_TRUE(game.StepUntilNetworkQuiet());
  }

  static MessageWindow* Window(const std::string& name) {
    engine::GameObject* object = engine::GameObject::Find(kRoot + name);
    return object != nullptr ? object->GetComponent<MessageWindow>() : nullptr;
  }
  // Waits until the window has finished opening (a button on a window still growing is not
  // under the finger yet).
  bool Opened(const std::string& name) {
    MessageWindow* window = Window(name);
    if (window == nullptr) return false;
    engine::GameObject* shown = window->window ? window->window.get() : window->gameObject();
    return game.StepUntil([&] { return window->openFlag() && !tween::Tween::IsTweening(shown); }, 120);
  }
  static std::string TextOf(const std::string& window) { return Window(window)->text(); }

  int Posts(const std::string& path) const {
    int n = 0;
    for (const std::string& p : game.ServerPaths()) n += p == path ? 1 : 0;
    return n;
  }

  testsupport::GameRun game;
};

TEST_F(TitleGameRun, APlayerAppliesForDeletionFromTheTransferWindowAndIsShownItsStateAfterwards) {
  ASSERT_TRUE(game.TapObject(std::string(kRoot) + "TakeoverButton"));
  ASSERT_TRUE(Opened("ChangeWindow"));
  ASSERT_TRUE(game.TapObject(std::string(kRoot) + "ChangeWindow/DeleteAccount"));
  ASSERT_TRUE(Opened("DeleteAccountCheckWindow"));
  EXPECT_EQ(TextOf("DeleteAccountCheckWindow"), LocalizedText("712"));
  ASSERT_TRUE(game.TapObject(std::string(kRoot) + "DeleteAccountCheckWindow/Yes"));
  ASSERT_TRUE(game.StepUntilNetworkQuiet());
  EXPECT_EQ(Posts("/user/ApplyDeleteAccount"), 1);
  ASSERT_TRUE(Opened("DeleteAccountDialog"));
  EXPECT_EQ(TextOf("DeleteAccountDialog"), LocalizedText("713"));
  EXPECT_EQ(SaveData::AccountDeleteStatus(), 1);

  // OK loads the title again, now without the transfer button.
  const engine::Ref<TitleManager> before(engine::FindObjectOfType<TitleManager>());
  ASSERT_TRUE(game.TapObject(std::string(kRoot) + "DeleteAccountDialog/OK"));
  ASSERT_TRUE(game.StepUntil([&] { return !before && engine::FindObjectOfType<TitleManager>() != nullptr; }));
  ASSERT_TRUE(game.RunUntilSceneSettled());
  EXPECT_FALSE(engine::FindObjectOfType<TitleManager>()->takeoverButtonObj->activeSelf());
  // The tap asks the server for the state and shows it instead of starting the game.
  ASSERT_TRUE(game.TapObject("TouchToStart"));
  ASSERT_TRUE(game.StepUntilNetworkQuiet());
  EXPECT_EQ(Posts("/user/GetDeleteAccountStatus"), 1);
  ASSERT_TRUE(Opened("DeleteAccountWindow"));
  EXPECT_EQ(TextOf("DeleteAccountWindow"), LocalizedText("714"));
  game.Step(60);
  EXPECT_EQ(game.ActiveScene(), "Title");
}

TEST_F(TitleGameRun, AStoredDeletionStateTwoShowsItsWindowAtTheTapAndItsButtonQuits) {
  SaveData::SetAccountDeleteStatus(2);
  ASSERT_TRUE(game.Restart());
  ASSERT_TRUE(game.RunUntilScene("Title"));
  ASSERT_TRUE(game.RunUntilSceneSettled());
  ASSERT_TRUE(game.TapObject("TouchToStart"));
  ASSERT_TRUE(Opened("DeleteAccountWindow"));
  EXPECT_EQ(TextOf("DeleteAccountWindow"), LocalizedText("716"));
  EXPECT_EQ(Posts("/user/GetDeleteAccountStatus"), 0) << "state 2 needs no question to the server";
  game.Step(60);
  EXPECT_EQ(game.ActiveScene(), "Title");
  ASSERT_TRUE(game.TapObject(std::string(kRoot) + "DeleteAccountWindow/Quit"));
  game.Step();
  EXPECT_TRUE(game.session().quitting());
}

TEST_F(TitleGameRun, TheBackKeyAsksToQuitAndYesQuitsWithTheStatusUpload) {
  const size_t before = device::plugin::MakerPlugin::dialogs().size();
  game.Key(engine::KeyCode::Escape);
  ASSERT_EQ(device::plugin::MakerPlugin::dialogs().size(), before + 1);
  const device::plugin::ShownDialog& dialog = device::plugin::MakerPlugin::dialogs().back();
  EXPECT_EQ(dialog.title, "確認");  // the device profile's country is Japan
  EXPECT_EQ(dialog.message, "アプリを終了しますか？");

  // "No" leaves the title as it was; the key asks again a second later.
  ASSERT_TRUE(device::plugin::MakerPlugin::PressDialogButton(2));
  game.Step(61);
  EXPECT_FALSE(game.session().quitting());
  game.Key(engine::KeyCode::Escape);
  ASSERT_EQ(device::plugin::MakerPlugin::dialogs().size(), before + 2);

  const int uploads = Posts("/user/updateUserStatus");
  ASSERT_TRUE(device::plugin::MakerPlugin::PressDialogButton(0));
  game.Step(2);
  EXPECT_TRUE(game.session().quitting());
  ASSERT_TRUE(game.StepUntilNetworkQuiet());
  EXPECT_EQ(Posts("/user/updateUserStatus"), uploads + 1) << "quitting uploads the status";
}

TEST_F(TitleGameRun, TheQuitButtonOpensItsConfirmationWhereNoStaysAndYesQuits) {
  ASSERT_TRUE(game.TapObject(std::string(kRoot) + "QuitButton"));
  ASSERT_TRUE(Opened("QuitWindow"));
  ASSERT_TRUE(game.TapObject(std::string(kRoot) + "QuitWindow/Window/No"));
  ASSERT_TRUE(game.StepUntil([] { return !Window("QuitWindow")->GetWindowActiveInHierarchy(); }, 120));
  EXPECT_FALSE(game.session().quitting());

  ASSERT_TRUE(game.TapObject(std::string(kRoot) + "QuitButton"));
  ASSERT_TRUE(Opened("QuitWindow"));
  ASSERT_TRUE(game.TapObject(std::string(kRoot) + "QuitWindow/Window/Yes"));
  game.Step(2);
  EXPECT_TRUE(game.session().quitting());
}

TEST_F(TitleGameRun, TheMenuKeyAsksToExitThroughTheBridgeDialogAndTheScreenStaysAwake) {
  EXPECT_EQ(engine::Screen::sleepTimeout(), -1) << "the phone's screen never sleeps while the game runs";
  const size_t before = device::plugin::MakerPlugin::dialogs().size();
  game.Key(engine::KeyCode::Menu);
  ASSERT_EQ(device::plugin::MakerPlugin::dialogs().size(), before + 1);
  const device::plugin::ShownDialog& dialog = device::plugin::MakerPlugin::dialogs().back();
  EXPECT_EQ(dialog.className, "DialogManager");  // the bridge plug-in's dialog, not the phone's alert
  EXPECT_EQ(dialog.title, "終了しますか？");
  ASSERT_TRUE(device::plugin::MakerPlugin::PressDialogButton(0));
  game.Step(2);
  EXPECT_TRUE(game.session().quitting());
}

// The game's name, the tap prompt and the buttons' captions each print on one line.
TEST_F(TitleGameRun, TheTitlesTextsEachPrintOnOneLine) {
  for (const char* path : {"TitleLogo", "TouchToStartLabel", "TakeoverButton/Label", "QuitButton/Label"}) {
    engine::GameObject* object = engine::GameObject::Find(kRoot + std::string(path));
    ASSERT_NE(object, nullptr) << path;
    const ui::Label* label = object->GetComponent<ui::Label>();
    ASSERT_FALSE(label->text().empty()) << path;
    EXPECT_EQ(label->processedText().find('\n'), std::string::npos) << path << ": " << label->processedText();
  }
}

}  // namespace
