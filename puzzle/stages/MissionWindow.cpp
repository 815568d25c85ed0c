/*
 * Lists the goals of a stage in a window that closes by itself. Open decides whether the window is
 * wanted, takes the lines from GoalText, and shows them; Update counts the time and closes it. The
 * goals are read from the board's totals and the stage record as they stand at that moment, so
 * both must be set up before Open is called.
 */
#include "puzzle/stages/MissionWindow.h"

#include <algorithm>
#include <numeric>

#include "engine/Time.h"
#include "map/WorldManager.h"
#include "playerdata/SaveData.h"
#include "puzzle/board/BlockManager.h"
#include "puzzle/stages/StageData.h"
#include "puzzle/stages/StageModeManager.h"
#include "puzzle/stages/TimeGauge.h"
#include "shell/LocalizationCustom.h"

namespace {

bool Listed(const std::vector<int32_t>& list, int32_t stage) {
  return std::find(list.begin(), list.end(), stage) != list.end();
}

// A missing list counts as no stars.
size_t Stars(const std::vector<int32_t>* list) { return list != nullptr ? list->size() : 0; }

}  // namespace

std::string MissionWindow::GoalText() const {
  const BlockManager* board = blockManager.get();
  const StageModeManager* stage = stageModeManager.get();
  // Starts from the text already in the window, so a heading placed there stays on top. The result
  // can therefore be non-empty even when no goal was added.
  std::string text = window && window->textMesh ? window->textMesh->text() : "";
  const auto add = [&text](const std::string& line) {
    if (!text.empty()) text += "\n";
    text += line;
  };
  const auto key = [](const char* k) { return LocalizationCustom::Get(k, LocalizationCustom::LocalizeType::Normal); };
  if (board != nullptr) {
    // A total of zero means the stage has no goal of that kind, and its line is left out.
    if (board->plateTotal > 0) add(key("366"));
    if (board->clearBlockExist > 0) add(key("367"));
    if (board->enemyTotal > 0) add(key("368"));
    if (board->flowerNeed > 0) add(key(stage != nullptr && stage->ColorFlower ? "670" : "369"));
    if (board->ribbonTotal > 0) add(key("370"));
    if (board->loopPlateTotal > 0) add(key("371"));
    if (board->cloverNeed > 0) add(key("667"));
  }
  if (stage != nullptr) {
    // The colour counts are summed, so several colours still give a single line.
    if (std::accumulate(stage->colorRestTotals.begin(), stage->colorRestTotals.end(), 0) > 0) add(key("372"));
    if (stage->scoreStar1 > 0) add(key("373"));
    // The colour code is not closed, which works because this is the last line; a goal added after
    // it would turn red as well.
    if (const TimeGauge* gauge = stage->timeGauge.get(); gauge != nullptr && gauge->maxTime > 0)
      add("[FF0000]" + key("374"));
  }
  return text;
}

void MissionWindow::Open() {
  if (StageData::EndlessEventFlag()) return;
  // The first play of a lesson stage shows its lesson instead (both star lists, whatever the world).
  const int32_t n = WorldManager::GetStageNumber();
  const SaveData* save = SaveData::instance.get();
  // Without a save both counts matter as zero would: a lesson stage is treated as not yet played.
  const size_t normal = save != nullptr ? save->data.stageStars.size() : 0;
  const size_t difficult = Stars(WorldManager::StageStarsOf(static_cast<int32_t>(WorldManager::Mode::Difficult)));
  // The star list grows with the stages played: for stage 10, nine entries mean a first play and
  // the window stays away, while ten let it open. Stage 1 is in both lesson lists, so it needs an
  // entry in both star lists.
  if (Listed(TutorialStageList, n) && normal < static_cast<size_t>(n)) return;
  if (Listed(TutorialDifficultStageList, n) && difficult < static_cast<size_t>(n)) return;
  const std::string text = GoalText();
  MessageWindow* shown = window.get();
  if (text.empty() || shown == nullptr) return;
  shown->SetText(text);
  shown->Open();
}

void MissionWindow::Update() {
  // The timer runs whether or not the window is open, and Open does not reset it. A window opened
  // 0.5 seconds in stays for about 1.5 seconds.
  timer += engine::Time::deltaTime();
  if (MessageWindow* shown = window.get(); shown != nullptr && shown->openFlag() && timer >= closeTime) shown->Close();
}

const engine::MessageTable& MissionWindow::Messages() const {
  static const engine::MessageTable table({{"Open", &MissionWindow::Open}}, engine::Component::Messages());
  return table;
}
