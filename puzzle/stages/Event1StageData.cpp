/*
 * Picks the event map's table from EventDataNo, and puts that number and the map position back to
 * their starting values on a static reset.
 */
#include "puzzle/stages/Event1StageData.h"

#include "engine/World.h"

ENGINE_STATIC_RESET(&Event1StageData::ResetStatics);

const std::vector<std::string>& Event1StageData::GetEventData() {
  switch (TableNumber()) {
    case 1: return data1;
    case 2: return data2;
    case 3: return data3;
    case 4: return data4;
    default: return data0;
  }
}

void Event1StageData::ResetStatics() {
  EventDataNo = 0;
  stageNumber = -1;
  worldNumber = -1;
}
