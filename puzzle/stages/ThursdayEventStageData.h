#pragma once
// The Thursday world's stage table, current stage and map page.

#include "puzzle/stages/WeekdayEventStageData.h"

class ThursdayEventStageData : public WeekdayEventStageData<WeekdayWorld::Thursday> {};
