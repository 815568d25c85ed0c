#pragma once
// The Saturday and Sunday world's stage table, current stage and map page.

#include "puzzle/stages/WeekdayEventStageData.h"

class SundayEventStageData : public WeekdayEventStageData<WeekdayWorld::Sunday> {};
