/*
 * Runs the settings window: check marks and sliders show the current choices, and messages from
 * its buttons change the save data, Prefs, languages and volumes. Start sets the captions, closes
 * up the rows and reads the initial state; Update then refreshes the check marks and the contact
 * row each frame. The toggles change the stored value first and redraw the marks from it, so a
 * mark has no state of its own. MainManager and the live save data may both be absent, and the
 * code checks before using them.
 */
#include "shell/Setting.h"

#include "engine/Application.h"
#include "engine/Prefs.h"
#include "engine/World.h"
#include "playerdata/SaveData.h"
#include "shell/LocalizationCustom.h"
#include "shell/MainManager.h"
#include "shell/ShownObject.h"
#include "ui/ProgressBar.h"

// Start reads this once to show or hide the takeover and account deletion objects, so a later
// change does not reach a window that has already started.
bool Setting::IsOnline = false;

namespace {

using shell::SetShown;

ENGINE_STATIC_RESET([] { Setting::Reset(); });

using Localize = LocalizationCustom::LocalizeType;

void Caption(const engine::Ref<ui::Sprite>& sprite, const char* key) {
  // The text table holds sprite names as well as texts: the entry found under key names the
  // picture for the current language.
  if (sprite) sprite->SetSpriteName(LocalizationCustom::Get(key, Localize::Normal));
}

bool CatButtonShown() {
  // Without a MainManager the answer is false, so LayOutRows hides the catOnly rows.
  const MainManager* main = MainManager::instance.get();
  return main != nullptr && main->catFlag;
}

// The check marks of one language slot: Japanese, English, Chinese, Taiwan.
void LanguageMarks(Localize slot, const ui::Sprite* jp, const ui::Sprite* en, const ui::Sprite* cn,
                   const ui::Sprite* tw) {
  // The names are compared exactly, and a language outside these four leaves all four marks off.
  const std::string language = LocalizationCustom::GetLanguage(slot);
  SetShown(jp, language == "Japanese");
  SetShown(en, language == "English");
  SetShown(cn, language == "Chinese");
  SetShown(tw, language == "Taiwan");
}

}  // namespace

void Setting::Reset() { IsOnline = false; }

// This choice lives in Prefs, not in the save data, so it works before a save is loaded. With
// nothing stored it counts as on.
bool Setting::SettingNameDispFlag() { return engine::Prefs::GetInt(SettingNameDispKey, 1) == 1; }

void Setting::SetSettingNameDispFlag(bool value) { engine::Prefs::SetInt(SettingNameDispKey, value ? 1 : 0); }

// ---------------------------------------------------------------- first frame

void Setting::Start() {
  SetCaptions();
  LayOutRows();
  InitLanguage();
  InitButtonLanguage();
  // Without a MainManager the sliders keep the values they were given in the scene.
  if (const MainManager* main = MainManager::instance.get()) {
    if (bgmVolume) bgmVolume->SetValue(main->BGMVolume());
    if (seVolume) seVolume->SetValue(main->SEVolume());
  }
  // The start marks are not part of Update: they are drawn here and again by each handler that
  // changes cageStartFlag. Other code that changes the flag has to call UpdateStartMarks itself.
  UpdateStartMarks();
  SetShown(takeoverObj, IsOnline);
  SetShown(deleteAccount, IsOnline);
}

// Runs at the start and again after a change of the text language, so it must stay repeatable.
void Setting::SetCaptions() {
  Caption(buttonLanguageLabel, "Sprite40");
  Caption(pushNotificationLabel, "Sprite41");
  Caption(babyNotificationLabel, "Sprite42");
  Caption(nameInputLabel, "Sprite43");
  Caption(lifeNotificationLabel, "Sprite44");
  Caption(languageLabel, "Sprite45");
  Caption(catNameLabel, "Sprite46");
  Caption(helpLabel, "Sprite47");
  Caption(cageStartSprite, "Sprite48");
  Caption(trainingNotificationLabel, "Sprite49");
  Caption(privacyPolicyLabel, "Sprite50");
  Caption(desLabel, "Sprite51");
  // These three captions are resized to their new picture, whose size can differ between
  // languages.
  for (const engine::Ref<ui::Sprite>* caption :
       {&lifeNotificationLabel, &babyNotificationLabel, &pushNotificationLabel}) {
    if (*caption) (*caption)->MakePixelPerfect();
  }
  if (deviceChangeCodeTitleLabel) deviceChangeCodeTitleLabel->SetText(LocalizationCustom::Get("243", Localize::Normal));
  if (deviceChangeCodeDesLabel) deviceChangeCodeDesLabel->SetText(LocalizationCustom::Get("244", Localize::Normal));
}

void Setting::LayOutRows() {
  // The layout runs once. A second pass would measure the spacing from rows that have already
  // moved.
  if (create) return;
  create = true;
  const SaveData::Data* data = SaveData::LiveData();
  // An empty stageStars removes the rows marked stageOneClear. With no save data at all the rows
  // are kept.
  if (data != nullptr && data->stageStars.empty()) {
    for (Contents& row : contentsList) {
      if (row.stageOneClear) row.delete_ = true;
    }
  }
  bool anyDeleted = false;
  for (const Contents& row : contentsList) anyDeleted = anyDeleted || row.delete_;
  const bool catFlag = CatButtonShown();
  // With nothing to hide, the rows stay exactly where the scene put them.
  if (!anyDeleted && catFlag) return;

  // Each row's offset from the row above it, on the positions the scene made.
  for (size_t i = contentsList.size(); i-- > 1;) {
    Contents& row = contentsList[i];
    // The spacing is measured for the whole list before a row moves. The loop stops at index 1,
    // since the first row has none above it; for three rows it visits 2 and then 1. If either row
    // lacks its object, distance keeps the value it had.
    const Contents& above = contentsList[i - 1];
    if (row.col && above.col)
      row.distance = row.col->transform().localPosition() - above.col->transform().localPosition();
  }
  // The rows that stay close up in their order, keeping their own spacing.
  const engine::Vector3 top = !contentsList.empty() && contentsList.front().col
                                  ? contentsList.front().col->transform().localPosition()
                                  : engine::Vector3{};
  // previous is the last row kept, not the last one visited. With rows at y 0, -100, -180 and -300
  // and the second hidden, the third lands at 0 - 80 = -80 and the fourth at -80 - 120 = -200. If
  // the first row is hidden, the first one kept takes its place at the top.
  const Contents* previous = nullptr;
  for (Contents& row : contentsList) {
    if (!row.col) continue;
    if ((row.catOnly && !catFlag) || row.delete_) {
      row.col->SetActive(false);
      continue;
    }
    row.col->transform().SetLocalPosition(
        previous == nullptr ? top : previous->col->transform().localPosition() + row.distance);
    previous = &row;
  }
}

void Setting::InitLanguage() {
  // With settingLogoFade set, this and the other mark updates leave the marks as they are.
  if (settingLogoFade) return;
  LanguageMarks(Localize::Normal, LanguageJpCheckSprite.get(), LanguageEnCheckSprite.get(), LanguageCnCheckSprite.get(),
                LanguageTwCheckSprite.get());
}

void Setting::InitButtonLanguage() {
  if (settingLogoFade) return;
  LanguageMarks(Localize::Button, ButtonLanguageJpCheckSprite.get(), ButtonLanguageEnCheckSprite.get(),
                ButtonLanguageCnCheckSprite.get(), ButtonLanguageTwCheckSprite.get());
}

// ---------------------------------------------------------------- every frame

void Setting::Update() {
  // Refreshing each frame also picks up flags that are changed outside this window.
  UpdateCheckMarks();
  UpdateContactRow();
}

void Setting::UpdateCheckMarks() {
  if (settingLogoFade) return;
  const SaveData::Data* data = SaveData::LiveData();
  // The flags differ in sense: the two mute flags, notificationFlag and trainingNotificationFlag
  // are true when the feature is off, while the baby and push flags are true when it is on.
  // Without save data these marks keep their last state.
  if (data != nullptr) {
    // A shown mark always means the feature is on.
    SetShown(SoundCheckSprite.get(), !data->muteFlag);
    SetShown(SECheckSprite.get(), !data->muteSEFlag);
    SetShown(lifeNotificationCheckSprite.get(), !data->notificationFlag);
    SetShown(babyNotificationCheckSprite.get(), data->babyNotificationFlag);
    SetShown(pushNotificationCheckSprite.get(), data->pushNotificationFlag);
    SetShown(TrainingNotificationCheckSprite.get(), !data->trainingNotificationFlag);
  }
  // This stands outside the save data check because the choice comes from Prefs.
  SetShown(nameDispCheckSprite.get(), SettingNameDispFlag());
}

void Setting::UpdateStartMarks() {
  // Both marks are needed, as they work as a pair with exactly one of them shown.
  if (settingLogoFade || !cageStartCheckSprite || !stageSelectStartCheckSprite) return;
  const SaveData::Data* data = SaveData::LiveData();
  // Missing save data counts as the stage selection start.
  const bool cageStart = data != nullptr && data->cageStartFlag;
  SetShown(cageStartCheckSprite.get(), cageStart);
  SetShown(stageSelectStartCheckSprite.get(), !cageStart);
}

void Setting::UpdateContactRow() {
  const SaveData::Data* data = SaveData::LiveData();
  // A missing save or a missing id gives an empty text, so an old id does not stay on screen.
  if (contactIDLabel) contactIDLabel->SetText(data != nullptr ? data->resisteredId.value_or("") : "");
  if (contactButtonLabel) contactButtonLabel->SetText(LocalizationCustom::GetView("81", Localize::Button));
  if (inputButtonLabel) inputButtonLabel->SetText(LocalizationCustom::GetView("79", Localize::Button));
}

// ---------------------------------------------------------------- the window's buttons

void Setting::Open() {
  if (window) window->Open();
}

void Setting::Close() {
  if (window) window->Close();
}

void Setting::ToggleMute() {
  SaveData::Data* data = SaveData::LiveData();
  if (data == nullptr) return;
  // The flag is flipped before the music is looked up, so the choice is kept even when no track
  // exists.
  data->muteFlag = !data->muteFlag;
  UpdateCheckMarks();
  const MainManager* main = MainManager::instance.get();
  engine::AudioSource* track = main != nullptr ? main->bgm.get() : nullptr;
  if (track == nullptr) return;
  if (data->muteFlag) {
    track->Stop();
  } else {
    track->Play();
  }
}

void Setting::ToggleMuteSE() {
  SaveData::Data* data = SaveData::LiveData();
  if (data == nullptr) return;
  data->muteSEFlag = !data->muteSEFlag;
  UpdateCheckMarks();
  // Muting also cuts off the sounds playing now. Turning effects back on restarts nothing.
  if (data->muteSEFlag) {
    if (MainManager* main = MainManager::instance.get()) main->StopSoundAll();
  }
}

void Setting::ToggleNotification() {
  // A true notificationFlag means off, so flipping it from false to true removes the mark. With no
  // save data nothing changes and the mark stays.
  if (SaveData::Data* data = SaveData::LiveData()) data->notificationFlag = !data->notificationFlag;
  UpdateCheckMarks();
}

void Setting::ToggleBabyNotification() {
  if (SaveData::Data* data = SaveData::LiveData()) data->babyNotificationFlag = !data->babyNotificationFlag;
  UpdateCheckMarks();
}

void Setting::TogglePushNotification() {
  if (SaveData::Data* data = SaveData::LiveData()) data->pushNotificationFlag = !data->pushNotificationFlag;
  UpdateCheckMarks();
}

void Setting::ToggleTrainingNotification() {
  if (SaveData::Data* data = SaveData::LiveData()) data->trainingNotificationFlag = !data->trainingNotificationFlag;
  UpdateCheckMarks();
}

void Setting::ToggleNameDisp() {
  SetSettingNameDispFlag(!SettingNameDispFlag());
  UpdateCheckMarks();
}

void Setting::SetNormalLanguage(std::string language) {
  // The language has to be set first, because the marks and captions below are read back from
  // LocalizationCustom.
  LocalizationCustom::SetLanguage(language, Localize::Normal);
  InitLanguage();
  // The window's own captions are in the texts' language too: they change with it at once, not
  // only at the next scene load.
  SetCaptions();
}

void Setting::SetButtonLanguage(std::string language) {
  // No caption refresh is needed here: UpdateContactRow fetches its Button texts each frame and
  // shows the new language at the next Update.
  LocalizationCustom::SetLanguage(language, Localize::Button);
  InitButtonLanguage();
}

void Setting::SetBGMVolume() {
  // A bar set as ui::ProgressBar::current takes precedence, whichever bar it is; otherwise the
  // window's own slider is read. Without a slider or a MainManager the volume stays as it was.
  const ui::ProgressBar* slider = ui::ProgressBar::current ? ui::ProgressBar::current.get() : bgmVolume.get();
  MainManager* main = MainManager::instance.get();
  if (slider != nullptr && main != nullptr) main->SetBGMVolume(slider->value());
}

void Setting::SetSEVolume() {
  const ui::ProgressBar* slider = ui::ProgressBar::current ? ui::ProgressBar::current.get() : seVolume.get();
  MainManager* main = MainManager::instance.get();
  if (slider != nullptr && main != nullptr) main->SetSEVolume(slider->value());
}

void Setting::ToggleCageStartFlag() {
  // Flips the choice, whereas CageStart and StageSelectStart set a fixed one and can be repeated
  // without further effect.
  if (SaveData::Data* data = SaveData::LiveData()) data->cageStartFlag = !data->cageStartFlag;
  UpdateStartMarks();
}

void Setting::CageStart() {
  if (SaveData::Data* data = SaveData::LiveData()) data->cageStartFlag = true;
  UpdateStartMarks();
}

void Setting::StageSelectStart() {
  if (SaveData::Data* data = SaveData::LiveData()) data->cageStartFlag = false;
  UpdateStartMarks();
}

void Setting::OpenNameInputWindow() {
  if (nameInputWindow) nameInputWindow->Open();
}

void Setting::OpenPlivacyPolicy() { engine::Application::OpenURL(PrivacyPolicyURL); }

// Maps message names to handlers. Buttons address them by string, so a name must match its senders
// letter for letter, odd spellings included, and a renamed method still needs its old entry. The
// table is built on the first call and shared by all instances, which works because it holds
// member pointers and no object. The two language entries take the message's parameter as the
// language name, and Component::Messages() is passed along to keep the inherited messages.
const engine::MessageTable& Setting::Messages() const {
  static const engine::MessageTable table(
      {
          {"Open", &Setting::Open},
          {"Close", &Setting::Close},
          {"ToggleMute", &Setting::ToggleMute},
          {"ToggleMuteSE", &Setting::ToggleMuteSE},
          {"ToggleNotification", &Setting::ToggleNotification},
          {"ToggleBabyNotification", &Setting::ToggleBabyNotification},
          {"TogglePushNotification", &Setting::TogglePushNotification},
          {"ToggleTrainingNotification", &Setting::ToggleTrainingNotification},
          {"ToggleNameDisp", &Setting::ToggleNameDisp},
          {"SetNormalLanguage", &Setting::SetNormalLanguage},
          {"SetButtonLanguage", &Setting::SetButtonLanguage},
          {"InitLanguage", &Setting::InitLanguage},
          {"InitButtonLanguage", &Setting::InitButtonLanguage},
          {"SetBGMVolume", &Setting::SetBGMVolume},
          {"SetSEVolume", &Setting::SetSEVolume},
          {"ToggleCageStartFlag", &Setting::ToggleCageStartFlag},
          {"CageStart", &Setting::CageStart},
          {"StageSelectStart", &Setting::StageSelectStart},
          {"OpenNameInputWindow", &Setting::OpenNameInputWindow},
          {"OpenPlivacyPolicy", &Setting::OpenPlivacyPolicy},
      },
      Component::Messages());
  return table;
}
