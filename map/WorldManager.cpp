#include "map/WorldManager.h"

void WorldManager::SetDebugDeviceIdList(std::vector<std::string> ids) {
  debugDeviceIdList = std::move(ids);
  normalStageTotal = &StageData::stageTotal;
}
