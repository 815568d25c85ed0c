// The app-wide manager's information dialogs (asked for one display type at a time, the first due
// entry shown in one shared window, its reward paid on accept), the server's ad status list, the
// banner switch and the rewarded video.
#include <cctype>

#include "cage/TrainingLevelManager.h"
#include "engine/Application.h"
#include "engine/Prefs.h"
#include "engine/text/AsciiText.h"
#include "playerdata/DiamondShop.h"
#include "playerdata/SaveData.h"
#include "shell/LocalizationCustom.h"
#include "shell/MainManager.h"
#include "shell/MessageWindow.h"
#include "shell/TouchMessage.h"
#include "toolkit/Debug.h"
#include "toolkit/device/Global.h"
#include "toolkit/json/JsonManager.h"
#include "toolkit/json/Post.h"
#include "toolkit/json/URL.h"
#include "ui/Label.h"
#include "ui/Sprite.h"

namespace {

using Type = MainManager::IncentiveParamsType;

bool Is(int32_t dispType, Type type) { return dispType == static_cast<int32_t>(type); }

// Moves an object sideways and keeps its height and depth; ShowInformation uses it to centre a
// lone button.
void SetX(engine::GameObject* object, float x) {
  engine::Vector3 p = object->transform().localPosition();
  p.x = x;
  object->transform().SetLocalPosition(p);
}

constexpr int32_t kNewsBackgroundHeight = 275;
constexpr int32_t kNewsFrameHeight = 128;
constexpr int32_t kNewsLaterDays = 4;

}  // namespace

// Kept in the preferences, not in the save record. Above 0 it holds the news dialog back; a
// missing key reads as 0.
int32_t MainManager::NewsLaterDay() { return engine::Prefs::GetInt(NewsLaterDayKey, 0); }
void MainManager::SetNewsLaterDay(int32_t value) { engine::Prefs::SetInt(NewsLaterDayKey, value); }

// Asks the server for the entries of one display type. LoadIncentiveFlagSuccess handles the reply
// and may call back in here for the next title type, from version check to news to rating.
void MainManager::OpenInformationDialog(int32_t dispType) {
  Debug::Log("OpenInformationDialog");
  if (dispType < 0 || dispType >= static_cast<int32_t>(Type::Max)) {
    Debug::LogWarning("MainManager: no information dialog type " + std::to_string(dispType));
    return;
  }
  // The flag goes up before the reply arrives, so a type is requested once while its flag stands,
  // and the chain of title dialogs can't run in a circle.
  if (incentiveMessageEndFlags[static_cast<size_t>(dispType)]) return;
  incentiveMessageEndFlags[static_cast<size_t>(dispType)] = true;
  // Remembered because an empty reply carries no entry that would tell which type was asked for.
  incentiveDispType = dispType;
  engine::Ref<MainManager> self(this);
  auto op = Quillmarsh::Json::JsonManager::Create(
      Quillmarsh::Json::URL::LoadIncentiveFlgResource(),
      [self](Quillmarsh::Json::JsonOperation& jo) {
        // The reply comes later, when the manager may already be gone.
        if (!self) return;
        const auto reply = jo.GetJson<IncentiveFlag>();
        // A reply that can't be read counts as an empty list, so the title chain still moves on.
        self->LoadIncentiveFlagSuccess(reply ? *reply : IncentiveFlag{});
      },
      [](Quillmarsh::Json::JsonOperation& jo) {
        Debug::Log("LoadIncentiveFlagFailure");
        jo.DebugLog();
      },
      nullptr,
      {Quillmarsh::Json::Post::DeviceID, Global::deviceId, Quillmarsh::Json::Post::CountryCode,
       engine::text::LowerAscii(Global::country), Quillmarsh::Json::Post::DispType, std::to_string(dispType)});
  if (op) op->Start();
}

// Returns true when the entry is neither a version check nor news, which tells the caller to try
// the next one. Otherwise it asks for the following title type and returns false, and the caller
// must stop, because a new request is under way.
bool MainManager::CheckLatestVersion(bool verCheck, bool newsCheck) {
  if (!verCheck && !newsCheck) return true;
  OpenInformationDialog(static_cast<int32_t>(verCheck ? Type::TitleNews : Type::TitleRate));
  return false;
}

// Walks the entries in the server's order and stops at the first that is shown or that passes
// control to the next title type. Inactive, answered or not yet due entries are passed over.
void MainManager::LoadIncentiveFlagSuccess(const IncentiveFlag& reply) {
  Debug::Log("LoadIncentiveFlagSuccess");
  incentiveFlag = reply;
  if (incentiveFlag.incentive_list.empty()) {
    CheckLatestVersion(Is(incentiveDispType, Type::TitleVerCheck), Is(incentiveDispType, Type::TitleNews));
    return;
  }
  // With -1 the two answer handlers do nothing until ShowInformation picks an entry.
  attributeIndex = -1;
  const SaveData* save = SaveData::instance.get();
  for (size_t i = 0; i < incentiveFlag.incentive_list.size(); ++i) {
    const IncentiveFlag::Attribute& e = incentiveFlag.incentive_list[i];
    if (e.activeFlg != 1) continue;
    const bool news = Is(e.dispType, Type::TitleNews);
    const bool verCheck = Is(e.dispType, Type::TitleVerCheck);
    if (informationCheckObject) {
      // The tick box and the close button belong to news. This must be set before ShowInformation,
      // which reads the close button's state to decide whether the answer buttons are hidden.
      informationCheckObject->SetActive(news);
      if (informationDialogCloseObject) informationDialogCloseObject->SetActive(news);
      if (news) {
        if (informationCheckSprite) informationCheckSprite->SetAlpha(0);
        if (informationCheckLabel) {
          informationCheckLabel->SetText(LocalizationCustom::Get("642", LocalizationCustom::LocalizeType::Normal) +
                                         std::to_string(NewsLaterDayDefault));
        }
        if (informationBackground) informationBackground->SetHeight(kNewsBackgroundHeight);
        if (informationFrame) informationFrame->SetHeight(kNewsFrameHeight);
        // The player put the news off, so the rating type is asked for instead.
        if (NewsLaterDay() > 0) {
          CheckLatestVersion(false, true);
          return;
        }
      } else {
        // The window is shared, so the heights read by InitInformationDailog are put back after
        // news may have changed them.
        if (informationBackground) informationBackground->SetHeight(informationBackgroundHeight);
        if (informationFrame) informationFrame->SetHeight(informationFrameHeight);
      }
    }
    const int32_t logins = save ? save->data.loginTotal : 0;
    // An interval of 3 is due at login totals 3, 6 and 9; 0 or less is due every time. Without a
    // record the total is 0, which also counts as due.
    const bool due = e.intervalVolume <= 0 || logins % e.intervalVolume == 0;
    // With isOneTimeOnly at -1 either earlier answer, yes or no, settles the entry for good.
    const bool answered = e.isOneTimeOnly == -1 && save &&
                          (SaveData::instance->GetDialogOkIdList(e.id) || SaveData::instance->GetDialogNoIdList(e.id));
    if (!due || answered) {
      // A title entry that is skipped hands over to the next title type and ends the walk; other
      // types go on to the next entry.
      if (!CheckLatestVersion(verCheck, news)) return;
      continue;
    }
    // A second mark for one-time entries, set by InformationDialogPositive under the same id - 1.
    if (e.isOneTimeOnly == -1 && !verCheck && !news && SaveData::IsIncentiveParam(e.id - 1)) continue;
    // intervalType changes meaning with the display type: an app version for version check and
    // news, a training level, or a number of stages for the rating types.
    switch (static_cast<Type>(e.dispType)) {
      case Type::TitleVerCheck:
        // Shown just when the entry's version is above this app's. Equal or lower means the app is
        // up to date for this entry, so the news is next.
        if (e.intervalType > DiamondShop::AppVersion) ShowInformation(i, true);
        else OpenInformationDialog(static_cast<int32_t>(Type::TitleNews));
        return;
      case Type::TitleNews:
        if (e.intervalType > DiamondShop::AppVersion) ShowInformation(i, false);
        else OpenInformationDialog(static_cast<int32_t>(Type::TitleRate));
        return;
      case Type::TrainingLevelUp:
        // The level must be past the value: with 3, the dialog first comes at level 4.
        if (e.intervalType < TrainingLevelManager::ChangeLevelNum()) {
          ShowInformation(i, false);
          return;
        }
        break;
      case Type::TitleRate:
      case Type::StageStartRate:
      case Type::StageResultRate:
        // With 10, at least 11 entries in stageStars are needed.
        if (save && e.intervalType < static_cast<int32_t>(save->data.stageStars.size())) {
          ShowInformation(i, false);
          return;
        }
        break;
      default: break;
    }
  }
}

// Fills the shared window from one entry and opens it. verCheckRelay chooses which of the two
// click relays answers the positive button.
void MainManager::ShowInformation(size_t index, bool verCheckRelay) {
  if (!informationDialog) {
    Debug::LogWarning("MainManager: no information dialog in the scene");
    return;
  }
  attributeIndex = static_cast<int32_t>(index);
  const IncentiveFlag::Attribute& e = incentiveFlag.incentive_list[index];
  if (informationDialogTitle) informationDialogTitle->SetText(e.title);
  informationDialog->SetText(e.message);
  engine::GameObject* positive = informationDialogPositiveObject.get();
  engine::GameObject* negative = informationDialogNegativeObject.get();
  // An earlier entry may have centred a button, so both go back to their scene positions before
  // the layout is worked out again.
  if (positive) positive->transform().SetLocalPosition(positivePos);
  if (negative) negative->transform().SetLocalPosition(negativePos);
  // A button is hidden when its text is empty or textCode rules it out. With both texts and
  // textCode 1, just the positive button shows, moved to x 0.
  const bool positiveHidden = e.textOk.empty() || e.textCode == 2;
  const bool negativeHidden = e.textNg.empty() || e.textCode == 1;
  if (positive) positive->SetActive(!positiveHidden);
  if (positiveHidden && negative) SetX(negative, 0);
  if (!positiveHidden && informationDialogPositiveLabel) informationDialogPositiveLabel->SetText(e.textOk);
  if (negative) negative->SetActive(!negativeHidden);
  if (negativeHidden && positive) SetX(positive, 0);
  if (!negativeHidden && informationDialogNegativeLabel) informationDialogNegativeLabel->SetText(e.textNg);
  // While the close button is active, as for news, it takes the place of both answer buttons.
  if (informationDialogCloseObject && informationDialogCloseObject->activeSelf()) {
    if (positive) positive->SetActive(false);
    if (negative) negative->SetActive(false);
  }
  // The two relays are switched in opposite directions, so one click doesn't run both handlers.
  for (auto [relay, on] :
       {std::pair{positiveMessage.get(), !verCheckRelay}, std::pair{positiveMessageVerCheck.get(), verCheckRelay}}) {
    if (relay == nullptr) continue;
    relay->SetEnabled(on);
    relay->onClickFlag = on;
  }
  // An entry with neither answer stays closed, even if the close button is active.
  if (positiveHidden && negativeHidden) return;
  informationDialog->Open();
}

// Runs for the entry ShowInformation picked: marks it answered, pays its reward, saves, then opens
// its link.
void MainManager::InformationDialogPositive() {
  if (attributeIndex < 0 || static_cast<size_t>(attributeIndex) >= incentiveFlag.incentive_list.size()) return;
  const IncentiveFlag::Attribute& e = incentiveFlag.incentive_list[static_cast<size_t>(attributeIndex)];
  SaveData* save = SaveData::instance.get();
  if (save) {
    // These two marks are what LoadIncentiveFlagSuccess reads to leave out a one-time entry next
    // time.
    if (e.isOneTimeOnly == -1) save->SaveDialogOkIdList(e.id, true);
    SaveData::SetIncentiveParam(e.id - 1);
    SaveData::Data& d = save->data;
    switch (e.incentiveType) {
      case 1: d.continuePoint += e.incentiveVolume; break;
      case 2: d.hammerPoint += e.incentiveVolume; break;
      case 3: d.chancePoint += e.incentiveVolume; break;
      case 21: d.diamondPoint += e.incentiveVolume; break;
      // An unknown reward type pays nothing, but the answer is still saved.
      default: break;
    }
    // Saved with the grant, so a reward already paid is never lost to a crash before the next save.
    save->Save();
  }
  if (!e.url.empty()) engine::Application::OpenURL(e.url);
  SetNewsLater(e.dispType);
}

// Notes the refusal of a one-time entry and pays nothing; a repeating entry leaves no mark and can
// come back.
void MainManager::InformationDialogNegative() {
  if (attributeIndex < 0 || static_cast<size_t>(attributeIndex) >= incentiveFlag.incentive_list.size()) return;
  const IncentiveFlag::Attribute& e = incentiveFlag.incentive_list[static_cast<size_t>(attributeIndex)];
  if (e.isOneTimeOnly == -1 && SaveData::instance) SaveData::instance->SaveDialogNoIdList(e.id);
  SetNewsLater(e.dispType);
}

// Flips the tick and its picture alone; the delay is stored when the dialog is answered, through
// SetNewsLater.
void MainManager::CheckNewsLater() {
  newsLater = !newsLater;
  if (informationCheckSprite) informationCheckSprite->SetAlpha(newsLater ? 1.0f : 0.0f);
}

void MainManager::SetNewsLater(int32_t dispType) {
  if (Is(dispType, Type::TitleNews) && newsLater) SetNewsLaterDay(kNewsLaterDays);
}

// Must run before the first ShowInformation, while the buttons and heights are still as laid out
// in the scene; later it would take changed values for the originals.
void MainManager::InitInformationDailog() {
  if (informationDialogPositiveObject) positivePos = informationDialogPositiveObject->transform().localPosition();
  if (informationDialogNegativeObject) negativePos = informationDialogNegativeObject->transform().localPosition();
  if (informationBackground) informationBackgroundHeight = informationBackground->height();
  if (informationFrame) informationFrameHeight = informationFrame->height();
}

// ---------------------------------------------------------------- ad status, banner, rewarded video

void MainManager::InitAdvertisement() {
  engine::Ref<MainManager> self(this);
  auto op = Quillmarsh::Json::JsonManager::Create(
      Quillmarsh::Json::URL::LoadAdStatus(),
      [self](Quillmarsh::Json::JsonOperation& jo) {
        const auto reply = jo.GetJson<AdList>();
        // A reply that can't be read leaves the earlier list in place.
        if (self && reply) self->adList = *reply;
      },
      nullptr, nullptr,
      {Quillmarsh::Json::Post::DeviceID, Global::deviceId, Quillmarsh::Json::Post::CountryCode, Global::country});
  if (op) op->Start();
}

// Null means either that no list has arrived or that the id isn't in it. The pointer reaches into
// adList, so don't keep it across a new reply.
const MainManager::AdList::Ad* MainManager::GetAdFlag(int32_t id) const {
  if (!adList) return nullptr;
  for (const auto& ad : adList->adList) {
    if (ad.id == id) return &ad;
  }
  return nullptr;
}
