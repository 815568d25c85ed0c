// The settings window's languages chosen by touch in the whole game: the window relabels itself
// at once, and stays relabelled when it is closed and opened again.

#include <gtest/gtest.h>

#include <string>

#include "engine/GameObject.h"
#include "shell/Setting.h"
#include "tests/support/GameRun.h"
#include "tests/support/WalkIn.h"
#include "tween/Tween.h"
#include "ui/Label.h"
#include "ui/Sprite.h"

namespace {

class SettingLanguageGameRun : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(game.Start());
    ASSERT_TRUE(testsupport::EnterMapAsNewPlayer(game));
    setting = engine::GameObject::Find("UI Root/Setting")->GetComponent<Setting>();
    Open();
  }

  void Open() {
    ASSERT_TRUE(game.TapObject("UI Root/Header/SettingButton"));
    ASSERT_TRUE(game.StepUntil(
        [&] { return setting->window->openFlag() && !tween::Tween::IsTweening(setting->window->window.get()); }));
  }
  void Close() {
    ASSERT_TRUE(game.TapObject("UI Root/Setting/Panel/CloseButton"));
    ASSERT_TRUE(game.StepUntil([&] { return !setting->window->GetWindowActiveInHierarchy(); }));
  }

  // What the window shows in the texts' language and in the buttons' language.
  std::string Texts() const {
    return setting->languageLabel->spriteName() + " " + setting->deviceChangeCodeTitleLabel->text();
  }
  std::string Buttons() const { return setting->inputButtonLabel->text() + " " + setting->contactButtonLabel->text(); }

  testsupport::GameRun game;
  Setting* setting = nullptr;
};

TEST_F(SettingLanguageGameRun, TheWindowsOwnLabelsFollowBothLanguagesAlsoWhenReopened) {
  EXPECT_EQ(Texts(), "logo_45_jp データ引き継ぎ");
  EXPECT_EQ(Buttons(), "入力する お問い合わせ");

  ASSERT_TRUE(game.TapObject("UI Root/Setting/Panel/Language/English"));
  game.Step();
  EXPECT_EQ(Texts(), "logo_45_en Data transfer");
  ASSERT_TRUE(game.TapObject("UI Root/Setting/Panel/ButtonLanguage/English"));
  game.Step();
  EXPECT_EQ(Buttons(), "Enter Contact us");

  Close();
  Open();
  EXPECT_EQ(Texts(), "logo_45_en Data transfer");
  EXPECT_EQ(Buttons(), "Enter Contact us");
  ASSERT_TRUE(game.TapObject("UI Root/Setting/Panel/Language/Taiwan"));
  game.Step();
  EXPECT_EQ(Texts(), "logo_45_tw 資料轉移");
}

}  // namespace
