/*
 * Ties the board, score, time gauge and result panel of a stage together. Init builds the board
 * and registers a hook on it; the board calls that hook after a release wave, which adds to the
 * score, shows the combo text and may open score doors. Stop and StopFinish form a pair around a
 * pause and share the saved gauge flag. References are checked before use, so a scene may leave
 * parts out.
 */
#include "puzzle/stages/GameManager.h"

#include <algorithm>
#include <string>

#include "engine/Input.h"
#include "map/WorldManager.h"
#include "puzzle/board/BlockManager.h"
#include "puzzle/board/LockDoor.h"
#include "puzzle/stages/Effect.h"
#include "puzzle/stages/ResultWindow.h"
#include "puzzle/stages/Score.h"
#include "puzzle/stages/StageData.h"
#include "puzzle/stages/StageModeManager.h"
#include "puzzle/stages/TimeGauge.h"
#include "shell/MainManager.h"

namespace {

// The board's end-of-wave hook of one controller; found again by its owner so that it is
// registered exactly once however often the board is built.
struct ReleaseBonusHook {
  // A named type and not a lambda, because std::function::target can only find a callable whose
  // type can be written down. The owner is a plain pointer, so the hook may run only while its
  // controller is alive.
  GameManager* owner;
  void operator()() const { owner->BlockReleaseBonus(); }
};

}  // namespace

// Called from both OnEnable and Start, so each step has to bear being run twice in a row.
void GameManager::Init() {
  InitBlockManager();
  InitWindow();
  InitBlockReleaseBonus();
  // The server's information dialog of kind 1, shown at most once per run by the app manager.
  if (MainManager* manager = MainManager::instance.get()) manager->OpenInformationDialog(1);
}

void GameManager::InitBlockManager() {
  if (BlockManager* board = blockManager.get()) board->Init();
}

void GameManager::InitWindow() {
  if (ResultWindow* panel = resultWindow.get()) panel->InitOpenAnimation();
  if (ui::Sprite* logo = resultLogo.get()) {
    logo->gameObject()->SetActive(true);
    // Active but fully transparent, so showing the logo later is only a matter of raising its
    // alpha.
    logo->SetAlpha(0);
  }
  if (ui::Label* title = stageNoLabel.get()) {
    // Battle and guild play come first and leave the title blank, even when the endless event flag
    // is set too. Otherwise stage 12 reads "stage12".
    if (StageModeManager::BattleFlag || StageModeManager::GuildFlag) title->SetText("");
    else if (StageData::EndlessEventFlag()) title->SetText("Event");
    else title->SetText("stage" + std::to_string(WorldManager::GetStageNumber()));
  }
}

void GameManager::InitBlockReleaseBonus() {
  if (BlockManager* board = blockManager.get()) {
    auto& hooks = board->blockReleaseFuncs;
    // Removes only this controller's hook and leaves those of others in place. Without this, a
    // second Init would register the bonus twice and every wave would count double.
    hooks.erase(std::remove_if(hooks.begin(), hooks.end(),
                               [this](const std::function<void()>& f) {
                                 const auto* hook = f.target<ReleaseBonusHook>();
                                 return hook != nullptr && hook->owner == this;
                               }),
                hooks.end());
    hooks.push_back(ReleaseBonusHook{this});
  }
  if (Score* s = score.get()) s->currentValue = 0;
  // The clock stays stopped after Init until something else clears the flag.
  if (TimeGauge* gauge = timeGauge.get()) gauge->stop = true;
}

// A wave worth 100 at a chain of 3 adds 300. The doors are then checked against the new running
// total, not the wave's share, so the addition has to come first.
void GameManager::BlockReleaseBonus() {
  BlockManager* board = blockManager.get();
  Score* s = score.get();
  if (board == nullptr || s == nullptr) return;
  s->currentValue += board->releaseScore * board->comboCount;
  if (!StageModeManager::BattleFlag) {
    if (Effect* combo = effect.get()) combo->TweenEffect(board->comboCount);
  }
  // Doors that open at a score.
  board->BreakDoor(nullptr, s->currentValue, LockDoor::LockType::Score);
}

void GameManager::UpdateMenuWindow() {
  if (!engine::Input::GetKeyDown(engine::KeyCode::Escape)) return;
  ResultWindow* panel = resultWindow.get();
  // The panel is tested as well as the flag, so the key does nothing while either says that a
  // result is up.
  if ((panel != nullptr && panel->gameObject()->activeInHierarchy()) || resultFlag) return;
  MessageWindow* menu = menuWindow.get();
  if (menu == nullptr) return;
  if (menu->openFlag()) {
    // The menu opens only while the board is running, so the key cannot lay a pause over a stop
    // made for another reason. Closing has no such condition, because the open menu has itself
    // stopped the board.
    menu->Close();
  } else if (BlockManager* board = blockManager.get(); board != nullptr && !board->stopFlag) {
    menu->Open();
    Stop();
  }
}

void GameManager::Stop() {
  // A battle is never paused: neither the board nor the clock is touched.
  if (StageModeManager::BattleFlag) return;
  if (BlockManager* board = blockManager.get()) board->stopFlag = true;
  if (TimeGauge* gauge = timeGauge.get()) {
    // If the clock is running, the first Stop saves false; without this test a second Stop would
    // save the true that the first one had just set.
    if (!pauseHeld_) timeStopTemp = gauge->stop;
    gauge->stop = true;
  }
  pauseHeld_ = true;
}

// One call ends any number of nested Stops. The board always runs again, while the gauge returns
// to its saved state, so a clock that was already stopped before the pause stays stopped.
void GameManager::StopFinish() {
  if (BlockManager* board = blockManager.get()) board->stopFlag = false;
  if (TimeGauge* gauge = timeGauge.get()) gauge->stop = timeStopTemp;
  pauseHeld_ = false;
}

int32_t GameManager::StageScore() const {
  const Score* s = score.get();
  return s != nullptr ? s->currentValue : 0;
}

const engine::MessageTable& GameManager::Messages() const {
  static const engine::MessageTable table({{"Init", &GameManager::Init},
                                           {"InitBlockManager", &GameManager::InitBlockManager},
                                           {"InitWindow", &GameManager::InitWindow},
                                           {"InitBlockReleaseBonus", &GameManager::InitBlockReleaseBonus},
                                           {"BlockReleaseBonus", &GameManager::BlockReleaseBonus},
                                           {"UpdateMenuWindow", &GameManager::UpdateMenuWindow},
                                           {"Stop", &GameManager::Stop},
                                           {"StopFinish", &GameManager::StopFinish}},
                                          engine::Component::Messages());
  return table;
}
