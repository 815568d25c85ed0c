// The settings window on a hub scene: opened and closed by taps, its switches and sliders changing
// the record, the stored settings and the music, languages with their check marks and relabelled
// widgets, the rows that close up, and the privacy-policy link.

#include <gtest/gtest.h>

#include <string>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "engine/media/AudioSource.h"
#include "engine/media/MediaClips.h"
#include "shell/LocalizationCustom.h"
#include "shell/Setting.h"
#include "shell/UILocalizeCustom.h"
#include "tests/shell/HubFixture.h"
#include "tests/support/UiScreen.h"
#include "tween/Tween.h"
#include "ui/Label.h"
#include "ui/Root.h"

namespace {

using Localize = LocalizationCustom::LocalizeType;
using testsupport::UiScreen;

// Adds the settings window to the hub fixture, which supplies the save record and the main manager
// used below. Tests change the record, the prefs or the manager before LoadSetting when the window
// has to start from those values.
class SettingTest : public shelltest::HubTest {
 protected:
  Setting& LoadSetting(const std::function<void(engine::GameObject&)>& more = {}) {
    LoadHub("Cage", more);
    setting = engine::GameObject::Find("UI Root/Setting")->GetComponent<Setting>();
    return *setting;
  }
  static bool Shown(const engine::Ref<ui::Sprite>& mark) { return mark->gameObject()->activeSelf(); }
  // Sends a message by name to the window's object, as its widgets do, so the method names in the
  // message table are tested along with the behaviour.
  void Send(const std::string& method, engine::MessageValue value = {}) {
    setting->gameObject()->SendMessage(method, std::move(value));
  }
  Setting* setting = nullptr;
};

TEST_F(SettingTest, TheGearOpensTheWindowAndItsButtonClosesIt) {
  Setting& window = LoadSetting();
  EXPECT_FALSE(window.window->openFlag());
  UiScreen::Tap({429, 706});  // the gear beside the hamster count
  EXPECT_TRUE(window.window->openFlag());
  ASSERT_TRUE(StepUntil([&] { return !tween::Tween::IsTweening(window.window->window.get()); }, 120));
  UiScreen::Tap({240, 40});  // the close button at the window's foot
  EXPECT_FALSE(window.window->openFlag());
}

TEST_F(SettingTest, AFreshRecordShowsEveryReminderOnAndTheSwitchesFlipTheRecord) {
  Setting& window = LoadSetting();
  // Pointers to members let one loop check all the switches. onWhenFlagIs is the flag value at
  // which the mark is shown, since some flags mean "on" and others mean "off".
  struct Case {
    const char* method;
    bool SaveData::Data::*flag;
    engine::Ref<ui::Sprite> Setting::*mark;
    bool onWhenFlagIs;
  };
  const Case cases[] = {
      {"ToggleNotification", &SaveData::Data::notificationFlag, &Setting::lifeNotificationCheckSprite, false},
      {"ToggleBabyNotification", &SaveData::Data::babyNotificationFlag, &Setting::babyNotificationCheckSprite, true},
      {"TogglePushNotification", &SaveData::Data::pushNotificationFlag, &Setting::pushNotificationCheckSprite, true},
      {"ToggleTrainingNotification", &SaveData::Data::trainingNotificationFlag,
       &Setting::TrainingNotificationCheckSprite, false},
      {"ToggleMute", &SaveData::Data::muteFlag, &Setting::SoundCheckSprite, false},
      {"ToggleMuteSE", &SaveData::Data::muteSEFlag, &Setting::SECheckSprite, false},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(Shown(window.*c.mark)) << c.method;  // a shown mark means the feature is on
    const bool before = data().*c.flag;
    Send(c.method);
    EXPECT_EQ(data().*c.flag, !before) << c.method;
    EXPECT_FALSE(Shown(window.*c.mark)) << c.method;  // updated at once
    Step();
    EXPECT_FALSE(Shown(window.*c.mark)) << c.method;
    // Ties the mark to the flag's meaning. For ToggleMute the flag goes from false to true,
    // onWhenFlagIs is false, so the left side is false and the mark must be hidden.
    EXPECT_EQ(data().*c.flag == c.onWhenFlagIs, Shown(window.*c.mark)) << c.method;
  }
}

TEST_F(SettingTest, NameDisplayIsStoredAndDefaultsToShown) {
  Setting& window = LoadSetting();
  EXPECT_TRUE(Setting::SettingNameDispFlag());
  EXPECT_TRUE(Shown(window.nameDispCheckSprite));
  Send("ToggleNameDisp");
  // The fallback of -1 tells a stored 0 apart from a key that was never written.
  EXPECT_EQ(engine::Prefs::GetInt("SettingNameDispKey", -1), 0);
  EXPECT_FALSE(Setting::SettingNameDispFlag());
  EXPECT_FALSE(Shown(window.nameDispCheckSprite));
}

TEST_F(SettingTest, MutingStopsTheTrackAndUnmutingRestartsItFromTheStart) {
  // The clips are much longer than the time stepped here, so a source that has stopped was stopped
  // by the mute and did not simply run out.
  engine::MediaClips::Register("BgmCage", 60.0f);
  engine::MediaClips::Register("Stroke", 5.0f);
  auto* track = main->gameObject()->AddComponent<engine::AudioSource>();
  track->clip = "BgmCage";
  auto* effect = main->gameObject()->AddComponent<engine::AudioSource>();
  effect->clip = "Stroke";
  LoadSetting();

  Send("ToggleMute");  // no current track: only the switch changes
  EXPECT_TRUE(data().muteFlag);
  // Switches the mute off again, so that the next toggle, now with a current track, is a change to
  // muted.
  Send("ToggleMute");

  main->bgm = track;
  track->Play();
  // Moves the track away from its start. Without this, a time of 0 after unmuting would not tell a
  // restart from a resume.
  Step(30);
  Send("ToggleMute");
  EXPECT_FALSE(track->isPlaying());
  Send("ToggleMute");
  EXPECT_TRUE(track->isPlaying());
  EXPECT_FLOAT_EQ(track->time(), 0.0f);

  main->soundList = {effect};
  effect->Play();
  Step();
  Send("ToggleMuteSE");
  EXPECT_FALSE(effect->isPlaying());
}

TEST_F(SettingTest, TheSlidersStoreAndApplyTheVolumeOfTheSliderThatMoved) {
  auto* music = main->gameObject()->AddComponent<engine::AudioSource>();
  auto* effect = main->gameObject()->AddComponent<engine::AudioSource>();
  main->bgmList = {music};
  main->soundList = {effect};
  // Stored before the window loads, because the sliders take their values from the prefs on the
  // first frame. No music volume is stored, so that slider shows the default of 1.
  engine::Prefs::SetFloat("AllSEVolumeSaveKey", 0.5f);
  Setting& window = LoadSetting();
  EXPECT_FLOAT_EQ(window.bgmVolume->value(), 1.0f);  // read on the first frame
  EXPECT_FLOAT_EQ(window.seVolume->value(), 0.5f);

  window.bgmVolume->SetValue(0.25f);
  EXPECT_FLOAT_EQ(engine::Prefs::GetFloat("AllBGMVolumeSaveKey", -1), 0.25f);
  EXPECT_FLOAT_EQ(music->volume, 0.25f);
  EXPECT_FLOAT_EQ(engine::Prefs::GetFloat("AllSEVolumeSaveKey", -1), 0.5f);  // the other slider did not move
  // Moving the effects slider must leave the music source at the 0.25 set before, just as the
  // music slider left the stored effects volume alone.
  window.seVolume->SetValue(0.75f);
  EXPECT_FLOAT_EQ(effect->volume, 0.75f);
  EXPECT_FLOAT_EQ(music->volume, 0.25f);
}

TEST_F(SettingTest, ALanguageChangeMovesItsCheckMarkAndRelabelsTheOpenWidgets) {
  ui::Label* caption = nullptr;
  // Puts an extra label with its own localising component under the hub's root, to show that a
  // language change also reaches widgets outside the settings window.
  Setting& window = LoadSetting([&](engine::GameObject& root) {
    root.AddComponent<ui::Root>();
    auto* object = engine::GameObject::Create("Caption", &root);
    caption = object->AddComponent<ui::Label>();
    object->AddComponent<UILocalizeCustom>()->key = "243";
  });
  Send("SetNormalLanguage", std::string("English"));
  EXPECT_TRUE(Shown(window.LanguageEnCheckSprite));
  EXPECT_FALSE(Shown(window.LanguageJpCheckSprite));
  // Read without a step in between: the relabelling happens while the message is handled.
  EXPECT_EQ(caption->text(), "Data transfer");

  Send("SetNormalLanguage", std::string("Taiwan"));
  EXPECT_TRUE(Shown(window.LanguageTwCheckSprite));
  EXPECT_FALSE(Shown(window.LanguageEnCheckSprite));
  EXPECT_EQ(caption->text(), LocalizationCustom::Get("243", Localize::Normal));
  EXPECT_EQ(LocalizationCustom::GetLanguage(Localize::Normal), "Taiwan");
  // Normal and button languages are chosen separately. After two changes of the normal language
  // the button row must still have a mark of its own.
  EXPECT_TRUE(Shown(window.ButtonLanguageEnCheckSprite) || Shown(window.ButtonLanguageJpCheckSprite) ||
              Shown(window.ButtonLanguageCnCheckSprite) || Shown(window.ButtonLanguageTwCheckSprite));

  Send("SetButtonLanguage", std::string("Chinese"));
  EXPECT_TRUE(Shown(window.ButtonLanguageCnCheckSprite));
  Step();
  EXPECT_EQ(window.contactButtonLabel->text(), LocalizationCustom::Get("81", Localize::Button));
  // The literal guards the comparison before it, which would also pass if the label and the table
  // shared the same wrong text.
  EXPECT_EQ(window.contactButtonLabel->text(), "联系我们");
}

TEST_F(SettingTest, RowsThatDoNotApplyCloseUpKeepingTheirSpacing) {
  // A new player: the rows that need a played stage go and the rows below them move up.
  Setting& window = LoadSetting();
  // Stands for "no visible row yet", so the first visible row is not measured against anything.
  float previousY = 1e9f;
  for (const Setting::Contents& row : window.contentsList) {
    EXPECT_EQ(row.col->activeSelf(), !row.stageOneClear) << row.col->name();
    if (!row.col->activeSelf()) continue;
    const float y = row.col->transform().localPosition().y;
    // A hidden row is skipped without changing previousY, so the gap is measured between visible
    // neighbours. With rows at 0 and -76 and a hidden one between them, the lower row must have
    // moved up to -38.
    if (previousY < 1e9f) {
      EXPECT_FLOAT_EQ(previousY - y, 38.0f) << row.col->name();
    }
    previousY = y;
  }
  EXPECT_FALSE(window.takeoverObj->activeSelf());  // the server has not offered the device change
  EXPECT_FALSE(window.deleteAccount->activeSelf());
}

TEST_F(SettingTest, WithTheHamsterHalfOffItsRowsCloseUpToo) {
  // One stage with stars makes this a player who has cleared the first stage, so the rows hidden
  // for a new player come back and catOnly alone decides which rows are hidden.
  data().stageStars = {3};
  main->catFlag = false;
  // Together with the played stage this brings out the device change and the account deletion,
  // which a new player does not see.
  Setting::IsOnline = true;
  Setting& window = LoadSetting();
  for (const Setting::Contents& row : window.contentsList) {
    EXPECT_EQ(row.col->activeSelf(), !row.catOnly) << row.col->name();
  }
  EXPECT_TRUE(window.takeoverObj->activeSelf());
  EXPECT_TRUE(window.deleteAccount->activeSelf());
}

TEST_F(SettingTest, TheStartChoiceContactIdAndPrivacyPolicy) {
  // Written into the record before loading; the contact label is compared with it at the end.
  data().resisteredId = "A1B2C3";
  Setting& window = LoadSetting();
  EXPECT_FALSE(Shown(window.cageStartCheckSprite));
  EXPECT_TRUE(Shown(window.stageSelectStartCheckSprite));
  // CageStart sets the flag, while ToggleCageStartFlag flips it. The second message therefore
  // takes the choice back to the stage selection, and the two marks follow the flag in turn.
  Send("CageStart");
  EXPECT_TRUE(data().cageStartFlag);
  EXPECT_TRUE(Shown(window.cageStartCheckSprite));
  Send("ToggleCageStartFlag");
  EXPECT_FALSE(data().cageStartFlag);
  EXPECT_TRUE(Shown(window.stageSelectStartCheckSprite));
  Step();
  EXPECT_EQ(window.contactIDLabel->text(), "A1B2C3");

  Send("OpenPlivacyPolicy");
  ASSERT_EQ(engine::Application::openedUrls().size(), 1u);
  const std::string url = engine::Application::openedUrls().front();
  EXPECT_EQ(url.rfind("http", 0), 0u);
  // The compared ending is 12 characters long, the same as the length cut from the address. The
  // host is left open, and the check before it asks only that the address begins with "http".
  EXPECT_EQ(url.substr(url.size() - 12), "/policy.html");
}

}  // namespace
