#include "app/AutoPlayer.h"

#include "app/CageStep.h"
#include "app/InputQueue.h"
#include "app/LoginBonusStep.h"
#include "app/MapAutoPlay.h"
#include "app/ScreenPoint.h"
#include "app/StageStep.h"
#include "device/PurchaseService.h"
#include "engine/net/WebRequest.h"
#include "shell/MainManager.h"
#include "shell/SceneManager2.h"
#include "shell/TitleScene.h"

namespace app {

void AutoPlayer::Hands::Tap(engine::Vector2 at) {
  inputs_->Tap(frame_, at);
  Wait(2);
}

bool AutoPlayer::Hands::TapObject(std::string_view nameOrPath) {
  auto at = ScreenPointOf(nameOrPath);
  if (!at) return false;
  Tap(*at);
  return true;
}

bool AutoPlayer::Hands::TapObject(const engine::GameObject& object) {
  auto at = ScreenPointOf(object);
  if (!at) return false;
  Tap(*at);
  return true;
}

void AutoPlayer::Hands::Drag(engine::Vector2 from, engine::Vector2 to, int frames) {
  inputs_->Drag(frame_, from, to, frames);
  Wait(frames + 2);
}

void AutoPlayer::Hands::Key(engine::KeyCode key) {
  inputs_->Key(frame_, key);
  Wait(2);
}

void AutoPlayer::Hands::Wait(int frames) {
  if (frame_ + frames > busyUntil_) busyUntil_ = frame_ + frames;
}

void AutoPlayer::Hands::Report(const std::string& line) {
  if (report_ && *report_) (*report_)(line);
}

void AutoPlayer::SetStep(std::string scene, SceneStep step) { steps_[std::move(scene)].push_back(std::move(step)); }

void AutoPlayer::Frame(int frame, const std::string& scene, InputQueue& inputs,
                       const std::function<void(const std::string&)>& report) {
  if (scene != scene_) {
    scene_ = scene;
    sceneFrames_ = 0;
    state_ = 0;
  } else {
    ++sceneFrames_;
  }
  if (frame < busyUntil_ || inputs.Pending(frame) || SceneChangeUnderWay()) return;
  // The phone's purchase sheet over any scene: the player confirms the purchase it chose.
  if (const std::string product = device::PurchaseService::purchaseSheet(); !product.empty()) {
    report("purchase of " + product + " confirmed");
    inputs.Purchase(frame, true);
    return;
  }
  auto it = steps_.find(scene);
  if (it == steps_.end()) return;
  Hands hands;
  hands.inputs_ = &inputs;
  hands.report_ = &report;
  hands.frame_ = frame;
  hands.framesInScene_ = sceneFrames_;
  hands.state_ = &state_;
  hands.busyUntil_ = busyUntil_;
  for (const SceneStep& step : it->second) {
    step(hands);
    if (hands.busyUntil_ > busyUntil_) break;
  }
  busyUntil_ = hands.busyUntil_;
}

bool SceneChangeUnderWay() {
  SceneManager2* loader = SceneManager2::instance.get();
  return loader && (!loader->nextSceneName.empty() || loader->updateFunc);
}

bool AnswerInformationDialog(AutoPlayer::Hands& hands) {
  MainManager* manager = MainManager::instance.get();
  if (manager == nullptr || !manager->informationDialog || !manager->informationDialog->openFlag()) return false;
  for (const auto& button : {manager->informationDialogPositiveObject, manager->informationDialogNegativeObject,
                             manager->informationDialogCloseObject}) {
    if (button && button->activeInHierarchy()) {
      hands.TapObject(*button);
      hands.Wait(40);  // the window's closing tween
      return true;
    }
  }
  return false;
}

namespace {

// The title: a look at it while the start-up's requests are answered (a headless frame is far
// shorter than a real one, and a player looks at the title for a moment), an answer to the
// server's notice if one shows, then a tap on the screen to start. The state counts the frames
// with no request in flight.
constexpr int kQuietFrames = 20;
constexpr int kTapped = -1;

void TitleStep(AutoPlayer::Hands& hands) {
  int& quiet = hands.state();
  if (quiet == kTapped || hands.framesInScene() < 30) return;
  quiet = engine::WebRequest::Unfinished() == 0 ? quiet + 1 : 0;
  if (quiet < kQuietFrames) return;
  if (AnswerInformationDialog(hands)) return;
  if (hands.TapObject(shell::kTouchToStart)) quiet = kTapped;
}

}  // namespace

void AddGameSteps(AutoPlayer& player, int stagesToPlay) {
  player.SetStep("Title", TitleStep);
  player.SetStep("Cage", CageWelcomeStep);
  player.SetStep("Cage", LoginBonusStep);
  player.SetStep("Cage", CageTutorialStep);
  player.SetStep("StageSelect000", LoginBonusStep);
  player.SetStep("StageSelect000", [stagesToPlay](AutoPlayer::Hands& hands) { StageSelectStep(hands, stagesToPlay); });
  player.SetStep("Stage", StageStep);
}

}  // namespace app
