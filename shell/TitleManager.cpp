/*
 * Runs the title screen: it picks the scene a tap leads to, holds the player back while an account
 * deletion is stored, and shows a promotion. Taps arrive by name through the message table. The
 * deletion check goes from the stored status to the server and back into the stored status and the
 * window. The promotion waits in a routine until a static flag is raised; two stored preferences
 * then decide whether it opens by itself.
 */
#include "shell/TitleManager.h"

#include <charconv>

#include "engine/Application.h"
#include "engine/Prefs.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "engine/media/MediaClips.h"
#include "playerdata/SaveData.h"
#include "shell/LocalizationCustom.h"
#include "shell/MainManager.h"
#include "shell/SceneManager2.h"
#include "toolkit/Debug.h"
#include "toolkit/device/Global.h"
#include "toolkit/json/JsonManager.h"
#include "toolkit/json/Post.h"
#include "toolkit/json/URL.h"

bool TitleManager::IsBramblesnug = false;
int32_t TitleManager::BramblesnugPercent = 0;

namespace {
// These values are static and would otherwise carry over into the next world.
ENGINE_STATIC_RESET([] { TitleManager::Reset(); });

// The clip named `path` when the app ships it; "" (no clip) otherwise.
std::string VideoClip(const std::string& path) { return engine::MediaClips::Has(path) ? path : ""; }
}  // namespace

void TitleManager::Reset() {
  IsBramblesnug = false;
  BramblesnugPercent = 0;
  SceneChangeFlag = false;
}

void TitleManager::Awake() {
  if (MainManager::instance) MainManager::instance->SetBGM(MainManager::BgmType::BgmMap);
  // Takeover is offered only while the stored deletion status is exactly 0.
  if (takeoverButtonObj) takeoverButtonObj->SetActive(SaveData::AccountDeleteStatus() == 0);
}

void TitleManager::Start() { StartRoutine(BramblesnugRoutine()); }

void TitleManager::TouchToStart() {
  // Any status above 0 blocks the way into the game. Status 2 opens its window without asking the
  // server. Otherwise the first tap asks, and the reply replaces the -100, so later taps reopen
  // the window with that answer. If the reply is 0, the stored status becomes 0 too and the next
  // tap starts the game.
  const int32_t stored = SaveData::AccountDeleteStatus();
  if (stored > 0) {
    if (stored == 2) OpenDeleteWindow(2);
    else if (deleteStatus == -100) CheckAccountDeleteStatus();
    else OpenDeleteWindow(deleteStatus);
    return;
  }
  const SaveData* save = SaveData::instance.get();
  // Without a save record the stage selection is loaded, just as when the cage has not been
  // started.
  const std::string next = save && save->data.cageStartFlag ? "Cage" : "StageSelect000";
  SceneManager2::Load(next);
  SceneChangeFlag = true;
}

void TitleManager::Positive() {
  if (MainManager::instance) MainManager::instance->Finish();
}

void TitleManager::CheckAccountDeleteStatus() {
  if (deleteAccountProcedureLevel) deleteAccountProcedureLevel->gameObject()->SetActive(true);
  // The window's object is shown even while a request is running, but a second request is not
  // sent.
  if (checkingDeleteStatus) return;
  engine::Ref<TitleManager> self(this);
  auto op = Quillmarsh::Json::JsonManager::Create(
      Quillmarsh::Json::URL::GetDeleteAccountStatus(),
      [self](Quillmarsh::Json::JsonOperation& jo) {
        const auto status = jo.GetJson<AccountStatus>();
        if (!status || !status->delete_account) {
          Debug::LogWarning("TitleManager: the deletion status reply carries no status; the stored one stays");
          return;
        }
        // Stored before the test of self, so the answer is kept even if the player has left the
        // title; only the window needs the living object.
        SaveData::SetAccountDeleteStatus(*status->delete_account);
        if (!self) return;
        self->deleteStatus = *status->delete_account;
        self->OpenDeleteWindow(self->deleteStatus);
      },
      nullptr,
      [self](Quillmarsh::Json::JsonOperation&) {
        if (self) self->checkingDeleteStatus = false;
      },
      {Quillmarsh::Json::Post::DeviceID, Global::deviceId});
  if (!op) return;
  // Set before Start: if the request ended inside Start, setting the flag afterwards would leave
  // it raised and block later checks.
  checkingDeleteStatus = true;
  op->Start();
}

void TitleManager::OpenDeleteWindow(int32_t status) {
  if (!deleteAccountProcedureLevel) {
    Debug::LogWarning("TitleManager: no account deletion window in the scene for status " + std::to_string(status));
    return;
  }
  deleteAccountProcedureLevel->Open(status);
}

engine::Routine TitleManager::BramblesnugRoutine() {
  while (!IsBramblesnug) co_await engine::NextFrame{};
  // The button appears even for a player who has already followed the promotion; only the
  // automatic opening below is held back.
  if (bramblesnugButton) bramblesnugButton->SetActive(true);
  if (IsWatchBramblesnug()) co_return;
  // The first showing skips the roll. After that a roll must be below the percentage, so 0 never
  // opens it.
  if (!FirstBramblesnug() && engine::Random::Range(0, 100) >= BramblesnugPercent) co_return;
  SetFirstBramblesnug(false);
  OpenBramblesnug(engine::Random::Range(0, 3));
}

void TitleManager::OpenBramblesnug(int32_t type) {
  switch (static_cast<BramblesnugType>(type)) {
    case BramblesnugType::AdWindow:
      if (bramblesnugAdWindowObject) bramblesnugAdWindowObject->SetActive(true);
      break;
    case BramblesnugType::VideoButton:
      SetActive(bramblesnugVideoButtonObjects, true);
      if (bramblesnugVideoButtonPlayer) bramblesnugVideoButtonPlayer->SetClip(VideoClip(VideoButtonClip));
      break;
    case BramblesnugType::VideoWindow: {
      std::string path = VideoWindowClip;
      // Players with another button language get the clip with "_en" added. If that clip is not
      // shipped, the window still opens, with an empty clip name.
      if (!LocalizationCustom::Japanese(LocalizationCustom::LocalizeType::Button)) path += "_en";
      SetActive(bramblesnugVideoWindowObjects, true);
      if (bramblesnugVideoWindowPlayer) bramblesnugVideoWindowPlayer->SetClip(VideoClip(path));
      break;
    }
    default: break;
  }
}

void TitleManager::TapBramblesnug(const std::string& type) {
  int32_t value = 0;
  const auto [end, error] = std::from_chars(type.data(), type.data() + type.size(), value);
  // The whole text has to be a number: "2" passes, while "2a" and an empty text are refused before
  // anything is sent or stored.
  if (error != std::errc{} || end != type.data() + type.size()) {
    Debug::LogWarning("TitleManager: the promotion type \"" + type + "\" is not a number");
    return;
  }
  // The server and the store address count from 1, so type "0" is sent as "1".
  const std::string n = std::to_string(value + 1);
  auto op = Quillmarsh::Json::JsonManager::Create(Quillmarsh::Json::URL::InsertHstBramblesnug(),
                                                  {Quillmarsh::Json::Post::DeviceID, Global::deviceId, "type", n});
  if (op) op->Start();
  // Stored even when no request could be made; from now on the promotion no longer opens by
  // itself.
  SetIsWatchBramblesnug(true);
  engine::Application::OpenURL(std::string(BramblesnugStoreUrl) + n);
  HideBramblesnugViews();
}

// Hides the three views but leaves the promotion button, so it can still be tapped.
void TitleManager::HideBramblesnugViews() {
  SetActive(bramblesnugVideoWindowObjects, false);
  SetActive(bramblesnugVideoButtonObjects, false);
  if (bramblesnugAdWindowObject) bramblesnugAdWindowObject->SetActive(false);
}

void TitleManager::CloseBramblesnugVideoWindow() { SetActive(bramblesnugVideoWindowObjects, false); }
void TitleManager::CloseBramblesnugVideoButton() { SetActive(bramblesnugVideoButtonObjects, false); }
void TitleManager::CloseBramblesnugAdWindow() {
  if (bramblesnugAdWindowObject) bramblesnugAdWindowObject->SetActive(false);
}

void TitleManager::SetActive(const std::vector<engine::Ref<engine::GameObject>>& objects, bool active) {
  for (const auto& object : objects) {
    if (object) object->SetActive(active);
  }
}

// A missing key reads as 1, so a new install counts as the first showing.
bool TitleManager::FirstBramblesnug() { return engine::Prefs::GetInt(FirstBramblesnugKey, 1) == 1; }
void TitleManager::SetFirstBramblesnug(bool value) { engine::Prefs::SetInt(FirstBramblesnugKey, value ? 1 : 0); }
bool TitleManager::IsWatchBramblesnug() { return engine::Prefs::GetInt(IsWatchBramblesnugKey, 0) == 1; }
void TitleManager::SetIsWatchBramblesnug(bool value) { engine::Prefs::SetInt(IsWatchBramblesnugKey, value ? 1 : 0); }

const engine::MessageTable& TitleManager::Messages() const {
  // Built once, on first use. Senders know these methods by the strings alone, so changing a
  // string means changing its senders too.
  static const engine::MessageTable table({
      {"TouchToStart", &TitleManager::TouchToStart},
      {"Positive", &TitleManager::Positive},
      {"TapBramblesnug", &TitleManager::TapBramblesnug},
      {"CloseBramblesnugVideoWindow", &TitleManager::CloseBramblesnugVideoWindow},
      {"CloseBramblesnugVideoButton", &TitleManager::CloseBramblesnugVideoButton},
      {"CloseBramblesnugAdWindow", &TitleManager::CloseBramblesnugAdWindow},
      {"OpenBramblesnug", &TitleManager::OpenBramblesnug},
  });
  return table;
}
