#pragma once
// The Friday world's stage table, current stage and map page.

#include "puzzle/stages/WeekdayEventStageData.h"

class FridayEventStageData : public WeekdayEventStageData<WeekdayWorld::Friday> {};
