// The settings window as the hub scenes place it: a panel within the 450 × 800 units of the hub's
// view with its title, one row per setting, 38 units apart, each with its caption on the left, and
// the close button at its foot. Every button that is not a switch carries its caption. Rows that
// need a played stage or the hamster half close up when they do not apply.
//
// The scene-set fields this builder owes (app/SceneSetFields.cpp holds the checked list): Setting:
// every field its entry lists (the window, its rows' labels and check marks, the volumes).
// GDPRButton: button; optional debugButton.

#include <string>

#include "engine/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "services/ContactFormPrefab.h"
#include "services/consent/GDPRButton.h"
#include "shell/LocalizationCustom.h"
#include "shell/ScenePrefab.h"
#include "shell/Setting.h"
#include "shell/UILocalizeCustom.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/Panel.h"
#include "ui/Slider.h"
#include "ui/Sprite.h"
#include "ui/WidgetMaker.h"

namespace shell {
namespace {

constexpr float kTopRow = 310;
constexpr float kRowStep = 38;
constexpr int kWindowDepth = 50;  // its widgets' drawing order within its panel
constexpr int kWindowWidth = 430;
constexpr int kWindowHeight = 780;
// The foot: the close button, and above it the row a scene may add its own buttons to.
constexpr float kCloseY = -kWindowHeight / 2.0f + 30;
constexpr float kExtraRowY = kCloseY + 48;
constexpr int kExtraButtonWidth = 120;
// A row's caption: its plate on the left, its text on one line within it.
constexpr float kCaptionX = -125;
constexpr int kCaptionWidth = 150;
constexpr int kCaptionHeight = 32;
constexpr int kCaptionFont = 14;
// The controls of a row stand right of the caption; switches at its right end.
constexpr float kSwitchX = 160;

ui::Sprite* MakeSettingSprite(const std::string& name, engine::GameObject* parent, engine::Vector3 position,
                              const std::string& spriteName, int width, int height) {
  return ui::MakeSprite(name, parent, position, spriteName, width, height, kWindowDepth);
}

ui::Label* MakeSettingLabel(const std::string& name, engine::GameObject* parent, engine::Vector3 position,
                            int width = 100, int fontSize = 18) {
  ui::Label* label = ui::MakeLabel(name, parent, position, fontSize, kWindowDepth + 1);
  label->SetDimensions(width, fontSize + 4);
  return label;
}

// A label that shows the text of `key` in the given slot of the text table, and follows a change of
// language.
ui::Label* MakeSettingText(const std::string& name, engine::GameObject* parent, engine::Vector3 position,
                           const std::string& key, LocalizationCustom::LocalizeType slot, int width, int fontSize) {
  ui::Label* label = MakeSettingLabel(name, parent, position, width, fontSize);
  auto* text = label->gameObject()->AddComponent<UILocalizeCustom>();
  text->key = key;
  text->localizeType = slot;
  return label;
}

// The window's buttons are 36 high; their captions (button slot) stand on one line within them.
constexpr int kButtonHeight = 36;

// Puts the caption of `captionKey` on `button`.
engine::GameObject* AddSettingCaption(engine::GameObject* button, const std::string& captionKey) {
  const int width = button->GetComponent<ui::Sprite>()->width();
  MakeSettingText("Label", button, {}, captionKey, LocalizationCustom::LocalizeType::Button, width - 6, 13);
  return button;
}

// A switch: a button with a check mark on it that is shown while the feature is on.
ui::Sprite* MakeSwitch(const std::string& name, engine::GameObject* row, float x, Setting& setting,
                       const std::string& method, const std::string& parameter = "") {
  engine::GameObject* button = ui::MakeButton(name, row, {x, 0, 0}, "setting_box", 56, kButtonHeight,
                                              setting.gameObject(), method, parameter, kWindowDepth);
  return MakeSettingSprite("Check", button, {}, "setting_check", 32, 32);
}

// A choice among several (a language, the start screen): a button with its caption and, in its
// corner, a check mark shown while it is the one chosen.
ui::Sprite* MakeChoice(const std::string& name, engine::GameObject* row, float x, int width, Setting& setting,
                       const std::string& method, const std::string& parameter, const std::string& captionKey) {
  engine::GameObject* button =
      AddSettingCaption(ui::MakeButton(name, row, {x, 0, 0}, "setting_box", width, kButtonHeight, setting.gameObject(),
                                       method, parameter, kWindowDepth),
                        captionKey);
  const float corner = static_cast<float>(width) / 2 - 6;
  return MakeSettingSprite("Check", button, {corner, 12, 0}, "setting_check", 18, 18);
}

class RowMaker {
 public:
  RowMaker(Setting& setting, engine::GameObject* panel) : setting_(setting), panel_(panel) {}

  // A row with its caption on the left: the caption picture, named by the text table for the window,
  // and over it the caption's text of `captionKey` (none when empty).
  engine::GameObject* Row(const std::string& name, bool catOnly, bool stageOneClear, const std::string& captionKey,
                          engine::Ref<ui::Sprite>* caption = nullptr) {
    engine::GameObject* row = ui::Place(name, panel_, {0, kTopRow - kRowStep * static_cast<float>(count_++), 0});
    ui::Sprite* captionSprite = MakeSettingSprite("Caption", row, {kCaptionX, 0, 0}, "", kCaptionWidth, kCaptionHeight);
    if (caption != nullptr) *caption = captionSprite;
    if (!captionKey.empty()) {
      MakeSettingText("Text", captionSprite->gameObject(), {}, captionKey, LocalizationCustom::LocalizeType::Normal,
                      kCaptionWidth - 4, kCaptionFont);
    }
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
  engine::GameObject* object = ui::Place(name, row, {25, 0, 0});
  object->AddComponent<engine::BoxCollider>()->size = {170, 36, 0};
  auto* slider = object->AddComponent<ui::Slider>();
  slider->foregroundWidget = MakeSettingSprite("Bar", object, {}, "setting_slider", 170, 12);
  slider->thumb = MakeSettingSprite("Thumb", object, {}, "setting_thumb", 24, 24)->gameObject();
  slider->onChange.Add(setting.gameObject(), method);
  return slider;
}

void LanguageRow(Setting& s, RowMaker& rows, bool buttons) {
  engine::GameObject* row = rows.Row(buttons ? "ButtonLanguage" : "Language", false, false,
                                     buttons ? "Setting_ButtonLanguage" : "Setting_TextLanguage",
                                     buttons ? &s.buttonLanguageLabel : &s.languageLabel);
  const std::string method = buttons ? "SetButtonLanguage" : "SetNormalLanguage";
  engine::Ref<ui::Sprite>* marks[] = {
      buttons ? &s.ButtonLanguageJpCheckSprite : &s.LanguageJpCheckSprite,
      buttons ? &s.ButtonLanguageEnCheckSprite : &s.LanguageEnCheckSprite,
      buttons ? &s.ButtonLanguageCnCheckSprite : &s.LanguageCnCheckSprite,
      buttons ? &s.ButtonLanguageTwCheckSprite : &s.LanguageTwCheckSprite,
  };
  const char* languages[] = {"Japanese", "English", "Chinese", "Taiwan"};
  // Each language by its own name, in whatever language the window shows.
  for (int i = 0; i < 4; ++i) {
    *marks[i] = MakeChoice(languages[i], row, -15 + 62 * static_cast<float>(i), 58, s, method, languages[i],
                           std::string("Setting_") + languages[i]);
  }
}

void SoundRows(Setting& s, RowMaker& rows) {
  engine::GameObject* music = rows.Row("Music", false, false, "238");
  s.SoundCheckSprite = MakeSwitch("Mute", music, kSwitchX, s, "ToggleMute");
  s.bgmVolume = MakeSlider("Volume", music, s, "SetBGMVolume");
  engine::GameObject* effects = rows.Row("Effects", false, false, "237", &s.seLabel);
  s.SECheckSprite = MakeSwitch("Mute", effects, kSwitchX, s, "ToggleMuteSE");
  s.seVolume = MakeSlider("Volume", effects, s, "SetSEVolume");
}

void ReminderRows(Setting& s, RowMaker& rows) {
  s.lifeNotificationCheckSprite =
      MakeSwitch("Switch", rows.Row("LifeNotification", false, false, "Setting_LifeReminder", &s.lifeNotificationLabel),
                 kSwitchX, s, "ToggleNotification");
  s.babyNotificationCheckSprite =
      MakeSwitch("Switch", rows.Row("BabyNotification", true, true, "Setting_BabyReminder", &s.babyNotificationLabel),
                 kSwitchX, s, "ToggleBabyNotification");
  s.pushNotificationCheckSprite = MakeSwitch(
      "Switch", rows.Row("PushNotification", false, false, "Setting_ComeBackReminder", &s.pushNotificationLabel),
      kSwitchX, s, "TogglePushNotification");
  s.TrainingNotificationCheckSprite = MakeSwitch(
      "Switch", rows.Row("TrainingNotification", true, false, "Setting_TrainingReminder", &s.trainingNotificationLabel),
      kSwitchX, s, "ToggleTrainingNotification");
}

void HamsterRows(Setting& s, RowMaker& rows) {
  s.nameDispCheckSprite = MakeSwitch("Switch",
                                     rows.Row("NameDisp", true, false, "Setting_HamsterNames", &s.catNameLabel),
                                     kSwitchX, s, "ToggleNameDisp");
  engine::GameObject* start = rows.Row("StartScene", true, true, "Setting_StartScreen", &s.cageStartSprite);
  s.cageStartCheckSprite = MakeChoice("Cage", start, 50, 90, s, "CageStart", "", "10");
  s.stageSelectStartCheckSprite = MakeChoice("StageSelect", start, 150, 90, s, "StageSelectStart", "", "9");
  engine::GameObject* name = rows.Row("NameInput", false, true, "Setting_HomeName", &s.nameInputLabel);
  s.inputButtonLabel = MakeSettingLabel("Label",
                                        ui::MakeButton("Input", name, {140, 0, 0}, "setting_button", 100, kButtonHeight,
                                                       s.gameObject(), "OpenNameInputWindow", "", kWindowDepth),
                                        {}, 94, 16);
}

void AccountRows(Setting& s, RowMaker& rows) {
  engine::GameObject* contact = rows.Row("Contact", false, false, "Setting_ContactId", &s.desLabel);
  s.contactIDLabel = MakeSettingLabel("ContactId", contact, {10, 0, 0}, 120, 16);
  // The support mail's form binds this button (BuildContactForm).
  s.contactButtonLabel = MakeSettingLabel(
      "Label", MakeSettingSprite("ContactButton", contact, {135, 0, 0}, "setting_button", 110, 36)->gameObject(), {},
      104, 14);
  engine::GameObject* policy = rows.Row("PrivacyPolicy", false, false, "26", &s.privacyPolicyLabel);
  AddSettingCaption(ui::MakeButton("Open", policy, {160, 0, 0}, "setting_button", 70, kButtonHeight, s.gameObject(),
                                   "OpenPlivacyPolicy", "", kWindowDepth),
                    "Setting_Open");
  // The privacy options of the consent step, beside the policy.
  auto* gdpr = s.gameObject()->AddComponent<GDPRButton>();
  gdpr->button = AddSettingCaption(ui::MakeButton("PrivacyOptions", policy, {75, 0, 0}, "setting_button_privacy", 90,
                                                  kButtonHeight, s.gameObject(), "TapGdpr", "", kWindowDepth),
                                   "Setting_Consent");
  gdpr->debugButton =
      AddSettingCaption(ui::MakeButton("ResetGdpr", policy, {-11, 0, 0}, "setting_button_debug", 72, kButtonHeight,
                                       s.gameObject(), "DebugResetGdpr", "", kWindowDepth),
                        "Setting_ResetConsent");
  // The device-change row: its title where the other rows have their caption, its note beside it.
  engine::GameObject* takeover = rows.Row("DeviceChange", false, true, "");
  s.deviceChangeCodeTitleLabel = MakeSettingLabel("Title", takeover, {kCaptionX, 0, 0}, kCaptionWidth, kCaptionFont);
  s.deviceChangeCodeDesLabel = MakeSettingLabel("Description", takeover, {75, 0, 0}, 250, 11);
  s.deviceChangeCodeDesLabel->SetDimensions(250, 36);
  s.takeoverObj = ui::Place("Rows", takeover, {});
  s.deleteAccount = rows.Row("DeleteAccount", false, true, "Account_Delete");
  rows.Row("Help", false, false, "99", &s.helpLabel);
}

}  // namespace

TouchMessage* PlaceSettingExtraButton(engine::GameObject* panel, const std::string& name, float x,
                                      const std::string& captionKey, engine::GameObject* target,
                                      const std::string& method) {
  TouchMessage* relay = shell::MakeTapButton(name, panel, {x, kExtraRowY, 0}, "setting_button", kExtraButtonWidth,
                                             kButtonHeight, target, method);
  relay->GetComponent<ui::Sprite>()->SetDepth(kWindowDepth);
  AddSettingCaption(relay->gameObject(), captionKey);
  return relay;
}

Setting* BuildSetting(engine::GameObject* uiRoot) {
  engine::GameObject* object = engine::GameObject::Create("Setting", uiRoot);
  auto* setting = object->AddComponent<Setting>();
  auto* window = object->AddComponent<MessageWindow>();
  engine::GameObject* panel = ui::Place("Panel", object, {});
  panel->SetActive(false);
  // A panel of no depth of its own: the hub layers it with its other popups, so that the name input
  // it opens stands over it.
  panel->AddComponent<ui::Panel>();
  MakeSettingSprite("Frame", panel, {}, "window_setting", kWindowWidth, kWindowHeight);
  MakeSettingText("Title", panel, {0, kWindowHeight / 2.0f - 32, 0}, "7", LocalizationCustom::LocalizeType::Normal, 300,
                  24);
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
  AddSettingCaption(ui::MakeButton("CloseButton", panel, {0, kCloseY, 0}, "button_close", 100, kButtonHeight,
                                   setting->gameObject(), "Close", "", kWindowDepth),
                    "15");
  services::BuildContactForm(panel, &setting->contactButtonLabel->gameObject()->transform().parent()->gameObject());
  return setting;
}

}  // namespace shell
