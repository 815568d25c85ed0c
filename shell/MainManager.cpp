/*
 * Carries the app's life cycle from waking to quitting. Awake settles which manager is the live
 * one, and Start, Update and the engine's pause notice then return at once for any other. Init
 * opens a play session by setting startTime and playTimeCountedTo, Update advances the clocks
 * frame by frame, and a pause closes the session through SaveUserLogin. Returning opens a new
 * session with the catch-ups run again, but without the rest of the start-up chain.
 */
#include "shell/MainManager.h"

#include "engine/Application.h"
#include "engine/Prefs.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "map/NoLifeWindow.h"
#include "minigames/GachaTest.h"
#include "minigames/RouletteManager.h"
#include "playerdata/DiamondShop.h"
#include "playerdata/SaveData.h"
#include "shell/TitleManager.h"
#include "shops/BuyDiamondWindow.h"
#include "toolkit/Debug.h"
#include "toolkit/android/ApplicationQuit.h"
#include "toolkit/device/Global.h"
#include "toolkit/json/JsonManager.h"
#include "toolkit/json/Post.h"
#include "toolkit/json/URL.h"

namespace {

ENGINE_STATIC_RESET([] { MainManager::ResetStatics(); });

// The fraction is cut off, but differences between readings still add up: 40.9 then 41.2 reads 40
// then 41, and the lost part falls into a later count.
int32_t SecondsSinceProcessStart() { return static_cast<int32_t>(engine::Time::realtimeSinceStartup()); }

// Gates both the start-up chain and the pause handling; a status of zero or below lets them run.
bool DeletionPending() { return SaveData::AccountDeleteStatus() > 0; }

}  // namespace

void MainManager::ResetStatics() {
  FirstUserFlag = false;
  FirstHamsterGetFlag = false;
}

void MainManager::Awake() {
  engine::Time::SetTargetFrameRate(60);
  // A second manager switches itself off and leaves before it can replace the quit handler or pick
  // the language again.
  if (instance && instance.get() != this) {
    gameObject()->SetActive(false);
    engine::GameObject::Destroy(gameObject());
    return;
  }
  instance = this;
  // The handler outlives this call, so it holds a reference it can test instead of a bare this.
  engine::Ref<MainManager> self(this);
  toolkit::ApplicationQuit::SetHandler([self] {
    if (self) self->ApplicationQuit();
  });
  InitLanguage();
}

void MainManager::Start() {
  if (instance.get() != this) return;
  InitBGM();
  // Music already plays at this point. As Init is skipped, playTimeCountedTo stays empty and
  // CountPlayTime adds nothing.
  if (DeletionPending()) {
    Debug::Log("MainManager: an account deletion is pending; the start-up chain does not run");
    return;
  }
  Init();
  InitPurchase(nullptr);
}

void MainManager::Init() {
  InitChancePoint();
  playTimeTotal = SaveData::instance ? SaveData::instance->data.playTime : 0.0;
  InitTrainingStamina();
  InitDust();
  InitCollectionGachaTimer();
  InitStagePlayLockTimer();
  InitUserStatus();
  InitAdvertisement();
  InitInformationDailog();
  OpenInformationDialog(static_cast<int32_t>(IncentiveParamsType::TitleVerCheck));
  NoLifeWindow::SetNoLifeFlag(false);
  if (SaveData* save = SaveData::instance.get()) ++save->data.loginTotal;
  startTime = SecondsSinceProcessStart();
  playTimeCountedTo = startTime;
  DiamondShop::LoadProductInfo();
  InitHamsterIdentity();
  InitRouletTimer();
  GachaTest::LoadCollectionRoulette();
}

void MainManager::Update() {
  if (instance.get() != this) return;
  const float dt = engine::Time::deltaTime();
  // This running total grows by frame time, while the record's playTime grows by whole seconds in
  // CountPlayTime; each resume sets the total back to the record's value.
  playTimeTotal += dt;
  if (SaveData* save = SaveData::instance.get()) save->minusTime += dt;
  UpdateClocks(dt);
  UpdateTrainingStamina();
  UpdateCollectionGachaTimer();
  UpdateStagePlayLockTimer();
  UpdateDisplayFillter();
  UpdateRouletTimer();
  UpdateVidoraManager();
  UpdateFirstHamsterGift();
}

// Waits until the title scene is active and not being left. CheckHaveCat keeps a player who
// already owns the hamster from getting it twice, and the flag ends the checks for this run.
void MainManager::UpdateFirstHamsterGift() {
  if (!FirstUserFlag || FirstHamsterGetFlag) return;
  if (engine::SceneManager::GetActiveScene().name != "Title" || TitleManager::SceneChangeFlag) return;
  if (SaveData* save = SaveData::instance.get()) {
    save->data.cageStartFlag = true;
    if (!save->CheckHaveCat(1)) BuyDiamondWindow::GetItem(shops::Category::Cat, 1, 1, 0, false);
  }
  FirstHamsterGetFlag = true;
}

void MainManager::DisplayFillter(bool value) {
  MainManager* manager = instance.get();
  if (manager == nullptr || !manager->displayFillter) return;
  manager->displayFillter->SetActive(value);
  manager->displayFillterTimer = value ? DisplayFillterTime : 0.0f;
}

// Zero means idle. At 60 frames a second the 3 seconds last about 180 frames, then the filter is
// hidden through DisplayFillter, which also puts the timer back to exactly 0.
void MainManager::UpdateDisplayFillter() {
  if (displayFillterTimer <= 0) return;
  displayFillterTimer -= engine::Time::deltaTime();
  if (displayFillterTimer <= 0) DisplayFillter(false);
}

// ---------------------------------------------------------------- play lock

void MainManager::InitStagePlayLockTimer() {
  const int64_t ticks = ElapsedTicks();
  // Short absences are dropped, and so is a negative span, which a device clock set back would
  // give.
  if (ticks <= 9'999'999 || !SaveData::instance) return;
  SaveData::instance->UpdatePlayLockTimer(WholeSeconds(ticks));
}

void MainManager::UpdateStagePlayLockTimer() {
  if (SaveData::instance) SaveData::instance->UpdatePlayLockTimer(engine::Time::deltaTime());
}

// ---------------------------------------------------------------- pause, resume and quit

void MainManager::OnApplicationPause(bool paused) {
  if (instance.get() != this) return;
  ApplicationPause(paused);
}

void MainManager::ApplicationPause(bool pause) {
  if (DeletionPending()) return;
  if (pause) {
    engine::Prefs::SetFloat(RouletteTimerKey, RouletteManager::RouletteTimer);
    // The login save goes before the upload, so playTime is already counted up to this moment when
    // the upload starts.
    SaveUserLogin();
    UploadStatusOnPause();
    return;
  }
  ResumeCatchUp();
}

void MainManager::ResumeCatchUp() {
  // Both marks move to now, so the time away counts as play nowhere: paused at second 100 and back
  // at 400, counting goes on from 400.
  startTime = SecondsSinceProcessStart();
  playTimeCountedTo = startTime;
  playTimeTotal = SaveData::instance ? SaveData::instance->data.playTime : 0.0;
  InitChancePoint();
  InitTrainingStamina();
  InitDust();
  InitCollectionGachaTimer();
  InitStagePlayLockTimer();
  InitRouletTimer();  // the roulette wait last
}

// Adds only what is new since the last call, so it may be called at any time. Counted to 40 and
// called at 65, it adds 25 and moves the mark to 65; another call in that second adds 0.
void MainManager::CountPlayTime() {
  SaveData* save = SaveData::instance.get();
  if (save == nullptr || !playTimeCountedTo) return;
  const int32_t now = SecondsSinceProcessStart();
  save->data.playTime += static_cast<double>(now - *playTimeCountedTo);
  playTimeCountedTo = now;
}

void MainManager::SaveUserLogin() {
  SaveData* save = SaveData::instance.get();
  if (save == nullptr) {
    Debug::LogWarning("MainManager: no save record; the login record is not saved");
    return;
  }
  CountPlayTime();
  // Has to follow CountPlayTime, which needs the mark; once it is empty, further saves during the
  // absence add nothing.
  playTimeCountedTo.reset();  // away until the return
  // Stamping before the catch-up has run would overwrite the old logout time and lose the absence
  // still to be credited.
  if (initChancePoint) save->data.logoutTime = engine::Clocks::LocalNow().ticks;
  save->SaveCouplingCat();
  save->SaveSkillCoolTimeCat();
  save->SaveFeelingTimeCat();
  save->SaveSaleRestTimeAll();
  save->Save();
  // The arguments alternate between field name and value. The play time sent is that of this
  // session, measured from startTime, not the record's total.
  auto op = Quillmarsh::Json::JsonManager::Create(
      Quillmarsh::Json::URL::InsertUserLogin(),
      {Quillmarsh::Json::Post::DeviceID, Global::deviceId, Quillmarsh::Json::Post::TotalPlaytime,
       std::to_string(SecondsSinceProcessStart() - startTime), Quillmarsh::Json::Post::UserValue01,
       std::to_string(save->loginStrokeNum), Quillmarsh::Json::Post::UserValue2, std::to_string(save->loginEatNum),
       Quillmarsh::Json::Post::AppVerStr, Quillmarsh::Json::Post::AppVer});
  if (op) op->Start();
  // The counters start over without waiting for the reply, so the next post holds only newer
  // strokes and feedings.
  save->loginStrokeNum = 0;
  save->loginEatNum = 0;
}

void MainManager::ApplicationQuit() {
  // Set before saving, so that an upload reply arriving from here on is already ignored.
  appEnd = true;
  SaveUserLogin();
  UploadStatusOnQuit();
  engine::Application::Quit();
}

void MainManager::AndroidBackButtonNeutral() { engine::Application::OpenURL(backButtonNeutralUrl); }

void MainManager::InitFirstLogin() { NoLifeWindow::SetNoLifeFlag(false); }

// Pairs message names with methods. The table is built on the first call and shared afterwards;
// the names are plain strings, so renaming a method does not change the message it answers to.
const engine::MessageTable& MainManager::Messages() const {
  static const engine::MessageTable table({
      {"ApplicationQuit", &MainManager::ApplicationQuit},
      {"Finish", &MainManager::Finish},
      {"AndroidBackButtonNeutral", &MainManager::AndroidBackButtonNeutral},
      {"InformationDialogPositive", &MainManager::InformationDialogPositive},
      {"InformationDialogNegative", &MainManager::InformationDialogNegative},
      {"InformationDialogNeutral", &MainManager::InformationDialogNeutral},
      {"CheckNewsLater", &MainManager::CheckNewsLater},
      {"SetNewsLater", &MainManager::SetNewsLater},
  });
  return table;
}
