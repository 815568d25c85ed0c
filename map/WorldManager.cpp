/*
 * Switches worlds, stores star results and names the current world's assets, all on the static
 * state of the class. SetWorld changes the mode before it loads the map scene, so later lookups of
 * stage number, table and stars go to the new world.
 */
#include "map/WorldManager.h"

#include "engine/World.h"
#include "shell/SceneManager2.h"

namespace {
// The app starts in the normal world; the world chosen lasts only while it runs.
ENGINE_STATIC_RESET([] { WorldManager::worldMode = WorldManager::prevWorldMode = WorldManager::Mode::Normal; });
}  // namespace

void WorldManager::SetWorld(Mode mode) {
  // The event flags are set while worldMode still holds the old world.
  StageData::SetOldMapEventFlag(mode == Mode::Event1);
  // Keeping the old mode here lets SetPrevWorld go back; calling that twice returns to the world
  // it began in.
  prevWorldMode = worldMode;
  worldMode = mode;
  SceneManager2::Load("StageSelect000");
}

void WorldManager::SetDebugDeviceIdList(std::vector<std::string> ids) {
  debugDeviceIdList = std::move(ids);
  // InitDebugDevice counts the normal stages through this pointer and takes 0 while it is null, so
  // call this before the save record loads.
  normalStageTotal = &StageData::stageTotal;
}

bool WorldManager::SaveStarData(std::vector<int32_t> starList, int32_t stageNumber, int32_t starTotal) {
  if (NotKeptPlay()) return true;
  const int32_t mode = static_cast<int32_t>(worldMode);
  std::vector<int32_t>* stars = StageStarsOf(mode);
  if (stars == nullptr) return false;
  *stars = std::move(starList);
  // The list in memory is replaced whole before the row is written; starTotal is not checked
  // against it.
  if (SaveData* save = SaveData::instance.get()) save->StageSave(mode, stageNumber, starTotal);
  return true;
}

std::string WorldManager::GetStageName() {
  switch (worldMode) {
    case Mode::Normal: return "Stage";
    case Mode::Difficult: return "DifficultStage";
    case Mode::Event1: return "EventStage";
    case Mode::Saturday_Sunday: return "SundayEventStage";
    case Mode::Monday: return "MondayEventStage";
    case Mode::Tuesday: return "TuesdayEventStage";
    case Mode::Wednesday: return "WednesdayEventStage";
    case Mode::Thursday: return "ThursdayEventStage";
    case Mode::Friday: return "FridayEventStage";
  }
  return "error";
}

std::string WorldManager::GetBackgroundSpriteName() {
  const int32_t mode = static_cast<int32_t>(worldMode);
  return mode >= 0 && mode < kModeCount ? "bg_3" : "";
}

void WorldManager::SetStageSelect() {
  for (Mode mode : {Mode::Normal, Mode::Difficult, Mode::Event1}) {
    const std::vector<int32_t>* stars = StageStarsOf(static_cast<int32_t>(mode));
    if (stars == nullptr) continue;
    // A list of 12 results gives 11, an empty one -1. The weekday and weekend worlds keep their
    // numbers.
    if (int32_t* number = StageNumberOf(mode)) *number = static_cast<int32_t>(stars->size()) - 1;
  }
}
