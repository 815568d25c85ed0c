// Typing through the whole game: a tap selects an input field and the keyboard types into it, as
// on the phone, here for the naming of the home at the first visit of the cage.

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "playerdata/SaveData.h"
#include "tests/support/GameRun.h"
#include "tests/support/LoginBonusClose.h"
#include "ui/Input.h"

namespace {

bool ShownInGame(const char* path) {
  const engine::GameObject* object = engine::GameObject::Find(path);
  return object != nullptr && object->activeInHierarchy();
}

TEST(Typing, TheHomeIsNamedByTappingTheFieldAndTyping) {
  testsupport::GameRun game;
  ASSERT_TRUE(game.Start());
  ASSERT_TRUE(game.RunUntilScene("Title"));
  ASSERT_TRUE(game.EnterFromTitle("Cage"));
  // The welcome before the naming: the first wallpaper and the help book.
  ASSERT_TRUE(game.StepUntil([] { return ShownInGame("UI Root/FirstWallPaper"); }, 240));
  game.Step(30);
  ASSERT_TRUE(game.TapObject("UI Root/FirstWallPaper"));
  ASSERT_TRUE(game.StepUntil([] { return engine::GameObject::Find("UI Root/FirstWallPaper") == nullptr; }, 240));
  ASSERT_TRUE(game.TapObject("UI Root/CatHelpManager/Paper/Tab0"));
  for (int page = 1; page < 4; ++page) ASSERT_TRUE(game.TapObject("UI Root/CatHelpManager/Paper/NextButton"));
  ASSERT_TRUE(game.TapObject("UI Root/CatHelpManager/Paper/EndButton"));
  ASSERT_TRUE(game.StepUntil([] { return ShownInGame("UI Root/NameInputWindowPopup/OkButton"); }, 240));
  game.Step(40);

  const char* field = "UI Root/NameInputWindowPopup/InputName";
  auto* input = engine::GameObject::Find(field)->GetComponent<ui::Input>();
  game.Type("ignored");  // nothing is selected yet
  EXPECT_EQ(input->value(), "");
  ASSERT_TRUE(game.TapObject(field));
  game.Type("ごま");
  game.Type("_の家");  // the server's list separator is taken out as it is typed
  game.Key(engine::KeyCode::Backspace);
  game.Type("いえ");
  EXPECT_EQ(input->value(), "ごまのいえ");
  ASSERT_TRUE(game.TapObject("UI Root/NameInputWindowPopup/OkButton"));
  ASSERT_TRUE(game.StepUntil([] { return engine::GameObject::Find("UI Root/NameInputWindowPopup") == nullptr; }, 240));
  EXPECT_EQ(SaveData::instance->data.userName, "ごまのいえ");
  ASSERT_TRUE(game.StepUntilNetworkQuiet());
  bool uploaded = false;
  for (const auto& request : game.ServerRequests()) {
    uploaded = uploaded || (request.path == "/user/updateUserStatus" && request.Field("user_name") == "ごまのいえ");
  }
  EXPECT_TRUE(uploaded) << "the typed name reaches the server";
  EXPECT_TRUE(testsupport::CloseLoginBonusBoards(game));
}

}  // namespace
