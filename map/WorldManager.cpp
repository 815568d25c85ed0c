#include "map/WorldManager.h"

#include "shell/SceneManager2.h"

void WorldManager::SetWorld(Mode mode) {
  // The event flags are set while worldMode still holds the old world.
  StageData::SetOldMapEventFlag(mode == Mode::Event1);
  prevWorldMode = worldMode;
  worldMode = mode;
  SceneManager2::Load("StageSelect000");
}

void WorldManager::SetDebugDeviceIdList(std::vector<std::string> ids) {
  debugDeviceIdList = std::move(ids);
  normalStageTotal = &StageData::stageTotal;
}
