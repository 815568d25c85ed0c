// Typing through the whole game: a tap selects an input field and the keyboard types into it, as
// on the phone: the naming of the home at the first visit of the cage, its renaming from the map's
// settings, and the Gmail account of the settings' contact form.

#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "playerdata/SaveData.h"
#include "shell/Setting.h"
#include "tests/support/CageWelcome.h"
#include "tests/support/FirstStage.h"
#include "tests/support/GameRun.h"
#include "tests/support/LoginBonusClose.h"
#include "tests/support/WalkIn.h"
#include "tween/Tween.h"
#include "ui/Input.h"

namespace {

// Each test drives a whole game run by object path: it starts the game, plays or skips ahead to a
// screen, taps a field, sends keys and then reads the results from outside. The two naming tests
// follow the text along one path, from the input's value to the stored user name and on to the
// status upload the server received. The contact test ends at the URL the application opened
// instead. Steps that later lines depend on are asserted, so a window that never appears ends the
// test before its fields are used.
TEST(Typing, TheHomeIsNamedByTappingTheFieldAndTyping) {
  testsupport::GameRun game;
  ASSERT_TRUE(game.Start());
  ASSERT_TRUE(game.RunUntilScene("Title"));
  ASSERT_TRUE(game.EnterFromTitle("Cage"));
  ASSERT_TRUE(testsupport::PlayCageWelcomeToTheNaming(game));

  const char* field = "UI Root/NameInputWindowPopup/InputName";
  // The pointer is good only while the naming window exists. The OK button below makes that window
  // go away, so the field is not read after that tap.
  auto* input = engine::GameObject::Find(field)->GetComponent<ui::Input>();
  game.Type("ignored");  // nothing is selected yet
  EXPECT_EQ(input->value(), "");
  ASSERT_TRUE(game.TapObject(field));
  game.Type("ごま");
  game.Type("_の家");  // the server's list separator is taken out as it is typed
  // One press must take a whole character, not one byte of it: the value goes from ごまの家 to ごまの,
  // and the next keys complete ごまのいえ.
  game.Key(engine::KeyCode::Backspace);
  game.Type("いえ");
  EXPECT_EQ(input->value(), "ごまのいえ");
  ASSERT_TRUE(game.TapObject("UI Root/NameInputWindowPopup/OkButton"));
  ASSERT_TRUE(game.StepUntil([] { return engine::GameObject::Find("UI Root/NameInputWindowPopup") == nullptr; }, 240));
  EXPECT_EQ(SaveData::instance->data.userName, "ごまのいえ");
  // The request list is read only once traffic has settled, or the upload could still be on its
  // way. The name may be in any one of several status updates, so one match is enough.
  ASSERT_TRUE(game.StepUntilNetworkQuiet());
  bool uploaded = false;
  for (const auto& request : game.ServerRequests()) {
    uploaded = uploaded || (request.path == "/user/updateUserStatus" && request.Field("user_name") == "ごまのいえ");
  }
  EXPECT_TRUE(uploaded) << "the typed name reaches the server";
  EXPECT_TRUE(testsupport::CloseLoginBonusBoards(game));
}

// Once a stage is played the map's settings show the home's name row; the naming it opens stands
// over the settings, takes the typed name, stores it, sends it and closes by its button.
TEST(Typing, TheHomeIsRenamedFromTheMapsSettingsOnceAStageIsPlayed) {
  testsupport::GameRun game(testsupport::FirstStageByScript());
  ASSERT_TRUE(game.Start());
  ASSERT_TRUE(testsupport::PlayTheFirstStageByScript(game));
  ASSERT_TRUE(testsupport::CloseTheNextStagesReadyWindow(game));
  const std::string before = SaveData::instance->data.userName;
  ASSERT_FALSE(before.empty()) << "the scripted player named the home in the cage";

  const Setting* setting = engine::GameObject::Find("UI Root/Setting")->GetComponent<Setting>();
  ASSERT_TRUE(game.TapObject("UI Root/Header/SettingButton"));
  // The open flag and the end of the tween are separate conditions, and both are awaited so that
  // the next tap meets a window at rest.
  ASSERT_TRUE(game.StepUntil(
      [&] { return setting->window->openFlag() && !tween::Tween::IsTweening(setting->window->window.get()); }));
  ASSERT_TRUE(game.TapObject("UI Root/Setting/Panel/NameInput/Input"));
  const char* popup = "UI Root/NameInputWindowPopup";
  ASSERT_TRUE(game.StepUntil([&] {
    // The popup is looked up afresh at each check because it may not exist yet, and the null test
    // has to come before the tween query.
    const engine::GameObject* window = engine::GameObject::Find(popup);
    return window != nullptr && !tween::Tween::IsTweening(window);
  }));
  const std::string field = std::string(popup) + "/InputName";
  auto* input = engine::GameObject::Find(field)->GetComponent<ui::Input>();
  EXPECT_EQ(input->value(), before) << "the rename starts from the stored name";

  ASSERT_TRUE(game.TapObject(field));
  // The loop stops at an empty field or after 20 presses. A longer name would leave a remainder
  // and fail the comparison below rather than hang the test.
  for (int keys = 0; keys < 20 && !input->value().empty(); ++keys) game.Key(engine::KeyCode::Backspace);
  game.Type("ひまわり荘");
  EXPECT_EQ(input->value(), "ひまわり荘") << "the tap reached the naming, not the settings under it";
  ASSERT_TRUE(game.TapObject(std::string(popup) + "/OkButton"));
  ASSERT_TRUE(game.StepUntil([&] { return engine::GameObject::Find(popup) == nullptr; }, 240));
  EXPECT_EQ(SaveData::instance->data.userName, "ひまわり荘");
  ASSERT_TRUE(game.StepUntilNetworkQuiet());
  bool uploaded = false;
  for (const auto& request : game.ServerRequests()) {
    uploaded = uploaded || (request.path == "/user/updateUserStatus" && request.Field("user_name") == "ひまわり荘");
  }
  EXPECT_TRUE(uploaded) << "the new name reaches the server";
  EXPECT_TRUE(setting->window->openFlag()) << "the settings stay open under the closed naming";
}

TEST(Typing, TheContactFormTakesTheTypedGmailAccount) {
  testsupport::GameRun game;
  ASSERT_TRUE(game.Start());
  ASSERT_TRUE(testsupport::EnterMapAsNewPlayer(game));
  ASSERT_TRUE(game.StepUntilNetworkQuiet());
  const Setting* setting = engine::GameObject::Find("UI Root/Setting")->GetComponent<Setting>();
  ASSERT_TRUE(game.TapObject("UI Root/Header/SettingButton"));
  ASSERT_TRUE(game.StepUntil(
      [&] { return setting->window->openFlag() && !tween::Tween::IsTweening(setting->window->window.get()); }));
  ASSERT_TRUE(game.TapObject("UI Root/Setting/Panel/Contact/ContactButton"));
  const char* form = "UI Root/Setting/Panel/ContactForm/Panel";
  ASSERT_TRUE(game.StepUntil([&] {
    const engine::GameObject* body = engine::GameObject::Find(form);
    return body != nullptr && !tween::Tween::IsTweening(body);
  }));

  ASSERT_TRUE(game.TapObject(std::string(form) + "/Gmail"));
  // Just the account part is typed. The form adds the domain, and the @ appears as %40 in the
  // finished mail URL.
  game.Type("hamu.taro");
  ASSERT_TRUE(game.TapObject(std::string(form) + "/YesButton"));
  // Calling back() on an empty list is undefined, so the list is checked first.
  ASSERT_FALSE(engine::Application::openedUrls().empty());
  const std::string mail = engine::Application::openedUrls().back();
  // Searching backwards from position 0 can match only at the very start, which makes this a
  // prefix test.
  EXPECT_EQ(mail.rfind("mailto:", 0), 0u);
  EXPECT_NE(mail.find("hamu.taro%40gmail.com"), std::string::npos) << mail;
}

}  // namespace
