// The settings window as the hub scenes place it: a tall panel in the middle of a 480 × 800 screen
// with one row per setting, 42 units apart, the close button at its foot. Rows that need a played
// stage or the hamster half close up when they do not apply.
//
// The scene-set fields this builder owes (app/SceneSetFields.cpp holds the checked list): Setting:
// every field its entry lists (the window, its rows' labels and check marks, the volumes).
// GDPRButton: button; optional debugButton.

#include <string>

#include "engine/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "services/ContactFormPrefab.h"
#include "services/consent/GDPRButton.h"
#include "shell/Setting.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/Panel.h"
#include "ui/Slider.h"
#include "ui/Sprite.h"
#include "ui/WidgetMaker.h"

namespace {

constexpr float kTopRow = 330;
constexpr float kRowStep = 42;
constexpr int kWindowDepth = 50;  // above the header bar

ui::Sprite* MakeSettingSprite(const std::string& name, engine::GameObject* parent, engine::Vector3 position,
                              const std::string& spriteName, int width, int height) {
  return ui::MakeSprite(name, parent, position, spriteName, width, height, kWindowDepth);
}

ui::Label* MakeSettingLabel(const std::string& name, engine::GameObject* parent, engine::Vector3 position) {
  return ui::MakeLabel(name, parent, position, 18, kWindowDepth + 1);
}

// A tappable sprite that sends `method` (with `parameter` when given) to the window.
engine::GameObject* MakeSettingButton(const std::string& name, engine::GameObject* parent, engine::Vector3 position,
                                      const std::string& spriteName, Setting& setting, const std::string& method,
                                      const std::string& parameter = "") {
  return ui::MakeButton(name, parent, position, spriteName, 56, 36, setting.gameObject(), method, parameter,
                        kWindowDepth);
}

// A switch: a button with a check mark on it that is shown while the feature is on.
ui::Sprite* MakeSwitch(const std::string& name, engine::GameObject* row, float x, Setting& setting,
                       const std::string& method, const std::string& parameter = "") {
  engine::GameObject* button = MakeSettingButton(name, row, {x, 0, 0}, "setting_box", setting, method, parameter);
  return MakeSettingSprite("Check", button, {}, "setting_check", 32, 32);
}

class RowMaker {
 public:
  RowMaker(Setting& setting, engine::GameObject* panel) : setting_(setting), panel_(panel) {}

  // A row with its caption sprite on the left.
  engine::GameObject* Row(const std::string& name, bool catOnly, bool stageOneClear,
                          engine::Ref<ui::Sprite>* caption = nullptr) {
    engine::GameObject* row = ui::Place(name, panel_, {0, kTopRow - kRowStep * static_cast<float>(count_++), 0});
    ui::Sprite* captionSprite = MakeSettingSprite("Caption", row, {-140, 0, 0}, "", 140, 36);
    if (caption != nullptr) *caption = captionSprite;
    Setting::Contents contents;
    contents.col = row;
    contents.catOnly = catOnly;
    contents.stageOneClear = stageOneClear;
    setting_.contentsList.push_back(contents);
    return row;
  }

 private:
  Setting& setting_;
  engine::GameObject* panel_;
  int count_ = 0;
};

ui::Slider* MakeSlider(const std::string& name, engine::GameObject* row, Setting& setting, const std::string& method) {
  engine::GameObject* object = ui::Place(name, row, {20, 0, 0});
  object->AddComponent<engine::BoxCollider>()->size = {200, 40, 0};
  auto* slider = object->AddComponent<ui::Slider>();
  slider->foregroundWidget = MakeSettingSprite("Bar", object, {}, "setting_slider", 200, 12);
  slider->thumb = MakeSettingSprite("Thumb", object, {}, "setting_thumb", 24, 24)->gameObject();
  slider->onChange.Add(setting.gameObject(), method);
  return slider;
}

void LanguageRow(Setting& s, RowMaker& rows, bool buttons) {
  engine::GameObject* row = rows.Row(buttons ? "ButtonLanguage" : "Language", false, false,
                                     buttons ? &s.buttonLanguageLabel : &s.languageLabel);
  const std::string method = buttons ? "SetButtonLanguage" : "SetNormalLanguage";
  engine::Ref<ui::Sprite>* marks[] = {
      buttons ? &s.ButtonLanguageJpCheckSprite : &s.LanguageJpCheckSprite,
      buttons ? &s.ButtonLanguageEnCheckSprite : &s.LanguageEnCheckSprite,
      buttons ? &s.ButtonLanguageCnCheckSprite : &s.LanguageCnCheckSprite,
      buttons ? &s.ButtonLanguageTwCheckSprite : &s.LanguageTwCheckSprite,
  };
  const char* languages[] = {"Japanese", "English", "Chinese", "Taiwan"};
  for (int i = 0; i < 4; ++i) {
    *marks[i] = MakeSwitch(languages[i], row, -20 + 62 * static_cast<float>(i), s, method, languages[i]);
  }
}

void SoundRows(Setting& s, RowMaker& rows) {
  engine::GameObject* music = rows.Row("Music", false, false);
  s.SoundCheckSprite = MakeSwitch("Mute", music, 180, s, "ToggleMute");
  s.bgmVolume = MakeSlider("Volume", music, s, "SetBGMVolume");
  engine::GameObject* effects = rows.Row("Effects", false, false, &s.seLabel);
  s.SECheckSprite = MakeSwitch("Mute", effects, 180, s, "ToggleMuteSE");
  s.seVolume = MakeSlider("Volume", effects, s, "SetSEVolume");
}

void ReminderRows(Setting& s, RowMaker& rows) {
  s.lifeNotificationCheckSprite = MakeSwitch(
      "Switch", rows.Row("LifeNotification", false, false, &s.lifeNotificationLabel), 180, s, "ToggleNotification");
  s.babyNotificationCheckSprite = MakeSwitch(
      "Switch", rows.Row("BabyNotification", true, true, &s.babyNotificationLabel), 180, s, "ToggleBabyNotification");
  s.pushNotificationCheckSprite = MakeSwitch(
      "Switch", rows.Row("PushNotification", false, false, &s.pushNotificationLabel), 180, s, "TogglePushNotification");
  s.TrainingNotificationCheckSprite =
      MakeSwitch("Switch", rows.Row("TrainingNotification", true, false, &s.trainingNotificationLabel), 180, s,
                 "ToggleTrainingNotification");
}

void HamsterRows(Setting& s, RowMaker& rows) {
  s.nameDispCheckSprite =
      MakeSwitch("Switch", rows.Row("NameDisp", true, false, &s.catNameLabel), 180, s, "ToggleNameDisp");
  engine::GameObject* start = rows.Row("StartScene", true, true, &s.cageStartSprite);
  s.cageStartCheckSprite = MakeSwitch("Cage", start, 60, s, "CageStart");
  s.stageSelectStartCheckSprite = MakeSwitch("StageSelect", start, 160, s, "StageSelectStart");
  engine::GameObject* name = rows.Row("NameInput", false, true, &s.nameInputLabel);
  s.inputButtonLabel = MakeSettingLabel(
      "Label", MakeSettingButton("Input", name, {140, 0, 0}, "setting_button", s, "OpenNameInputWindow"), {});
}

void AccountRows(Setting& s, RowMaker& rows) {
  engine::GameObject* contact = rows.Row("Contact", false, false, &s.desLabel);
  s.contactIDLabel = MakeSettingLabel("ContactId", contact, {20, 0, 0});
  // The support mail's form binds this button (BuildContactForm).
  s.contactButtonLabel = MakeSettingLabel(
      "Label", MakeSettingSprite("ContactButton", contact, {160, 0, 0}, "setting_button", 80, 40)->gameObject(), {});
  engine::GameObject* policy = rows.Row("PrivacyPolicy", false, false, &s.privacyPolicyLabel);
  MakeSettingButton("Open", policy, {140, 0, 0}, "setting_button", s, "OpenPlivacyPolicy");
  // The privacy options of the consent step, beside the policy.
  auto* gdpr = s.gameObject()->AddComponent<GDPRButton>();
  gdpr->button = MakeSettingButton("PrivacyOptions", policy, {76, 0, 0}, "setting_button_privacy", s, "TapGdpr");
  gdpr->debugButton = MakeSettingButton("ResetGdpr", policy, {12, 0, 0}, "setting_button_debug", s, "DebugResetGdpr");
  engine::GameObject* takeover = rows.Row("DeviceChange", false, true);
  s.deviceChangeCodeTitleLabel = MakeSettingLabel("Title", takeover, {-40, 10, 0});
  s.deviceChangeCodeDesLabel = MakeSettingLabel("Description", takeover, {-40, -12, 0});
  s.takeoverObj = ui::Place("Rows", takeover, {});
  s.deleteAccount = rows.Row("DeleteAccount", false, true);
  rows.Row("Help", false, false, &s.helpLabel);
}

}  // namespace

Setting* BuildSetting(engine::GameObject* uiRoot) {
  engine::GameObject* object = engine::GameObject::Create("Setting", uiRoot);
  auto* setting = object->AddComponent<Setting>();
  auto* window = object->AddComponent<MessageWindow>();
  engine::GameObject* panel = ui::Place("Panel", object, {});
  panel->SetActive(false);
  panel->AddComponent<ui::Panel>()->SetDepth(kWindowDepth);
  MakeSettingSprite("Frame", panel, {}, "window_setting", 460, 780);
  window->window = panel;
  window->openTweenType = MessageWindow::TweenType::Scale;
  window->closeTweenType = MessageWindow::TweenType::Scale;
  setting->window = window;

  RowMaker rows(*setting, panel);
  LanguageRow(*setting, rows, false);
  LanguageRow(*setting, rows, true);
  SoundRows(*setting, rows);
  ReminderRows(*setting, rows);
  HamsterRows(*setting, rows);
  AccountRows(*setting, rows);
  MakeSettingButton("CloseButton", panel, {0, -360, 0}, "button_close", *setting, "Close");
  BuildContactForm(panel, &setting->contactButtonLabel->gameObject()->transform().parent()->gameObject());
  return setting;
}
