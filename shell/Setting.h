#pragma once
// The settings window of the hub scenes: the language of the texts and, apart, of the button
// captions; music and effect volumes and their mute switches; four reminders (lives, breeding,
// come-back, training); hamster names in the hamster list; whether the title leads to the cage or
// the map; the contact id; the name input, the privacy-policy page and, when the server allows
// it, the device-change and account-deletion rows.
//
// Every choice is applied at once, to the save record (written at the next save) or to the stored
// settings. The window lays its rows out once, closing the gaps of the rows that do not apply to
// the player. Its static IsOnline offers the device-change and account-deletion rows; the remote
// settings set it when they carry the contact setting.
//
// shell::BuildSetting(uiRoot) (SettingPrefab.cpp) makes the whole window, bound, under a hub's UI root.

#include <string>
#include <vector>

#include "cage/NameInputWindow.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "shell/MessageWindow.h"
#include "shell/TouchMessage.h"
#include "ui/Label.h"
#include "ui/Slider.h"
#include "ui/Sprite.h"

class Setting : public engine::Component {
 public:
  // One row of the window.
  struct Contents {
    engine::Ref<engine::GameObject> col;  // the row's object
    bool catOnly = false;                 // only while the hamster half is on
    bool androidOnly = false;             // not used
    bool delete_ = false;                 // the row is dropped ("delete"; may be preset by the scene)
    bool stageOneClear = false;           // the row needs at least one stage played
    engine::Vector3 distance;             // the offset from the row above it (computed)
  };

  std::vector<Contents> contentsList;   // top to bottom
  engine::Ref<ui::Sprite> settingLogo;  // not used
  bool settingLogoFade = false;         // no check mark is ever updated (a variant without them)
  engine::Ref<MessageWindow> window;
  engine::Ref<engine::GameObject> Filter;  // not used
  engine::Ref<ui::Sprite> lifeNotificationLabel;
  engine::Ref<ui::Sprite> babyNotificationLabel;
  engine::Ref<ui::Sprite> pushNotificationLabel;
  engine::Ref<ui::Sprite> seLabel;  // not written
  engine::Ref<ui::Sprite> languageLabel;
  engine::Ref<ui::Sprite> buttonLanguageLabel;
  engine::Ref<ui::Sprite> nameInputLabel;
  engine::Ref<ui::Sprite> helpLabel;
  engine::Ref<ui::Sprite> catNameLabel;
  engine::Ref<NameInputWindow> nameInputWindow;
  engine::Ref<ui::Sprite> trainingNotificationLabel;
  engine::Ref<ui::Sprite> privacyPolicyLabel;
  engine::Ref<ui::Label> deviceChangeCodeTitleLabel;
  engine::Ref<ui::Label> deviceChangeCodeDesLabel;
  bool create = false;  // the rows have been laid out
  static bool IsOnline;
  engine::Ref<engine::GameObject> takeoverObj;
  engine::Ref<engine::GameObject> deleteAccount;
  engine::Ref<ui::Sprite> SoundCheckSprite;
  engine::Ref<ui::Sprite> SECheckSprite;
  engine::Ref<ui::Sprite> lifeNotificationCheckSprite;
  engine::Ref<ui::Sprite> babyNotificationCheckSprite;
  engine::Ref<ui::Sprite> pushNotificationCheckSprite;
  engine::Ref<ui::Sprite> TrainingNotificationCheckSprite;
  static constexpr const char* SettingNameDispKey = "SettingNameDispKey";
  engine::Ref<ui::Sprite> nameDispCheckSprite;
  engine::Ref<ui::Sprite> LanguageJpCheckSprite;
  engine::Ref<ui::Sprite> LanguageEnCheckSprite;
  engine::Ref<ui::Sprite> LanguageCnCheckSprite;
  engine::Ref<ui::Sprite> LanguageTwCheckSprite;
  engine::Ref<ui::Sprite> ButtonLanguageJpCheckSprite;
  engine::Ref<ui::Sprite> ButtonLanguageEnCheckSprite;
  engine::Ref<ui::Sprite> ButtonLanguageCnCheckSprite;
  engine::Ref<ui::Sprite> ButtonLanguageTwCheckSprite;
  engine::Ref<ui::Sprite> desLabel;
  engine::Ref<ui::Label> contactIDLabel;
  engine::Ref<ui::Label> contactButtonLabel;
  engine::Ref<ui::Label> inputButtonLabel;
  engine::Ref<ui::Slider> bgmVolume;
  engine::Ref<ui::Slider> seVolume;
  engine::Ref<ui::Sprite> cageStartSprite;
  engine::Ref<ui::Sprite> cageStartCheckSprite;
  engine::Ref<ui::Sprite> stageSelectStartCheckSprite;

  // The maker's privacy-policy page, opened in the system's browser.
  static constexpr const char* PrivacyPolicyURL = "http://www.quillmarsh.example/policy.html";

  void Start() override;
  void Update() override;

  void Open();
  void Close();
  void ToggleMute();
  void ToggleMuteSE();
  void ToggleNotification();
  void ToggleBabyNotification();
  void TogglePushNotification();
  void ToggleTrainingNotification();
  void ToggleNameDisp();
  void SetNormalLanguage(std::string language);
  void SetButtonLanguage(std::string language);
  void InitLanguage();
  void InitButtonLanguage();
  // Bound to the sliders' change notices: the sending slider's value is stored and applied.
  void SetBGMVolume();
  void SetSEVolume();
  void ToggleCageStartFlag();
  void CageStart();
  void StageSelectStart();
  void OpenNameInputWindow();
  void OpenPlivacyPolicy();

  // Hamster names are shown in the hamster list: the stored "SettingNameDispKey" (default 1) is 1.
  static bool SettingNameDispFlag();
  static void SetSettingNameDispFlag(bool value);

  static void Reset();

  const engine::MessageTable& Messages() const override;

 private:
  void SetCaptions();
  void LayOutRows();
  void UpdateCheckMarks();
  void UpdateStartMarks();
  void UpdateContactRow();
};

namespace shell {

// Builds the settings window under `uiRoot` (a hub scene's UI root) and returns its component.
Setting* BuildSetting(engine::GameObject* uiRoot);
// A scene's own way out of its settings window (the leaderboards, the invitations): a button under
// `panel` (the window's panel) with the caption of `captionKey`, in the row above the close button
// at `x` (-130, 0 or 130), whose tap sends `method` to `target`.
TouchMessage* PlaceSettingExtraButton(engine::GameObject* panel, const std::string& name, float x,
                                      const std::string& captionKey, engine::GameObject* target,
                                      const std::string& method);

}  // namespace shell
